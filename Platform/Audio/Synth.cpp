/*
 * Renders notes into a float buffer. MakeClip adds each voice through AddVoice, which multiplies
 * an oscillator or filtered noise by the envelope, and then scales the sum to the wanted peak.
 * Voices add onto what is already there, so the mix may pass 1 until Normalize runs.
 */
#include "Platform/Audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace Platform::Synth {

namespace {

constexpr float TwoPi = 6.2831853f;

// Decays and releases follow a square curve: they sound rounder than straight lines.
float Ease(float x) {
    // Falls from 1 at x = 0 to 0 at x = 1; halfway it is already down to 0.25.
    x = std::clamp(x, 0.f, 1.f);
    return (1.f - x) * (1.f - x);
}

float HeldLevel(const Envelope& e, float time) {
    if (time < e.attack) return e.attack > 0 ? time / e.attack : 1.f;
    float d = time - e.attack;
    // With the default envelope at 0.055 s, d is 0.05, half the decay, so the level is 0.25.
    if (d < e.decay) return e.sustain + (1.f - e.sustain) * Ease(d / e.decay);
    return e.sustain;
}

// Xorshift: a state of zero would stay zero for good, which is why AddVoice replaces a zero seed.
std::uint32_t NextNoise(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

} // namespace

float Envelope::Level(float time, float noteLength) const {
    if (time < 0) return 0;
    if (time < noteLength) return HeldLevel(*this, time);
    float r = time - noteLength;
    if (release <= 0 || r >= release) return 0;
    // The release starts from the level reached at noteLength, even in mid-attack or mid-decay, so
    // a short note fades without a jump.
    return HeldLevel(*this, noteLength) * Ease(r / release);
}

float Oscillator(Wave wave, float phase, std::uint32_t& noiseState) {
    phase -= std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(TwoPi * phase);
    case Wave::Square:
        return phase < 0.5f ? 1.f : -1.f;
    case Wave::Triangle:
        return phase < 0.5f ? 4.f * phase - 1.f : 3.f - 4.f * phase;
    case Wave::Saw:
        return 2.f * phase - 1.f;
    case Wave::Noise:
        return static_cast<float>(NextNoise(noiseState)) / 2147483648.f - 1.f;
    }
    return 0;
}

void AddVoice(std::vector<float>& samples, int sampleRate, const Voice& voice) {
    // The negated comparisons also turn away NaN, which a plain `< 0` test would let through.
    if (sampleRate <= 0 || !(voice.length >= 0) || !(voice.delay >= 0) || !(voice.startHz > 0) ||
        !(voice.endHz > 0))
        return;
    const float rate = static_cast<float>(sampleRate);
    const float total = voice.length + std::max(voice.envelope.release, 0.f);
    const auto first = static_cast<std::size_t>(voice.delay * rate);
    const auto count = static_cast<std::size_t>(total * rate);
    if (samples.size() < first + count) samples.resize(first + count, 0.f);

    std::uint32_t noise = voice.seed ? voice.seed : 1u;
    float phase = 0;
    // Chamberlin state-variable filter: the band output turns white noise into a pitched whoosh.
    float low = 0, band = 0;
    const float damping = std::clamp(voice.bandwidth, 0.05f, 1.9f);
    // The sweep is linear in log frequency: from 440 to 880 Hz, the halfway point is about 622 Hz,
    // not 660.
    const float sweep = std::log(voice.endHz / voice.startHz);
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float progress = voice.length > 0 ? std::min(t / voice.length, 1.f) : 1.f;
        float hz = voice.startHz * std::exp(sweep * progress);
        float value;
        if (voice.wave == Wave::Noise) {
            // Capping hz at a sixth of the rate keeps f at or below 1, since 2 sin(pi / 6) = 1.
            float f = 2.f * std::sin(3.1415927f * std::min(hz, rate / 6.f) / rate);
            float in = Oscillator(Wave::Noise, 0, noise);
            low += f * band;
            float high = in - low - damping * band;
            band += f * high;
            value = band;
        } else {
            value = Oscillator(voice.wave, phase, noise);
            // Phase is accumulated step by step, so the wave stays continuous while hz changes.
            phase += hz / rate;
            phase -= std::floor(phase);
        }
        samples[first + i] += value * voice.gain * voice.envelope.Level(t, voice.length);
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // Near silence, dividing by the loudest sample would blow up noise or divide by zero.
    if (loudest <= 1e-6f) return;
    float scale = peak / loudest;
    for (float& s : samples)
        s *= scale;
}

AudioClip MakeClip(const char* name, const std::vector<Voice>& voices, float peak, int sampleRate) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = sampleRate;
    for (const Voice& v : voices)
        AddVoice(clip.samples, sampleRate, v);
    Normalize(clip.samples, peak);
    return clip;
}

} // namespace Platform::Synth
