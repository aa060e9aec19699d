#include "Platform/Audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace Platform::Synth {

namespace {

constexpr float TwoPi = 6.2831853f;

// Decays and releases follow a square curve: they sound rounder than straight lines.
float Ease(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return (1.f - x) * (1.f - x);
}

float HeldLevel(const Envelope& e, float time) {
    if (time < e.attack) return e.attack > 0 ? time / e.attack : 1.f;
    float d = time - e.attack;
    if (d < e.decay) return e.sustain + (1.f - e.sustain) * Ease(d / e.decay);
    return e.sustain;
}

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
    const float sweep = std::log(voice.endHz / voice.startHz);
    for (std::size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float progress = voice.length > 0 ? std::min(t / voice.length, 1.f) : 1.f;
        float hz = voice.startHz * std::exp(sweep * progress);
        float value;
        if (voice.wave == Wave::Noise) {
            float f = 2.f * std::sin(3.1415927f * std::min(hz, rate / 6.f) / rate);
            float in = Oscillator(Wave::Noise, 0, noise);
            low += f * band;
            float high = in - low - damping * band;
            band += f * high;
            value = band;
        } else {
            value = Oscillator(voice.wave, phase, noise);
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

std::vector<AudioClip> MakeGameClips(int sampleRate) {
    auto note = [](Wave wave, float hz, float delay, float length, Envelope env, float gain) {
        Voice v;
        v.wave = wave;
        v.startHz = v.endHz = hz;
        v.delay = delay;
        v.length = length;
        v.envelope = env;
        v.gain = gain;
        return v;
    };
    auto sweep = [](Wave wave, float fromHz, float toHz, float length, Envelope env, float gain) {
        Voice v;
        v.wave = wave;
        v.startHz = fromHz;
        v.endHz = toHz;
        v.length = length;
        v.envelope = env;
        v.gain = gain;
        return v;
    };

    std::vector<AudioClip> clips;

    // hit: a soft thud, a low falling sine with a short muffled knock of noise on top.
    Voice knock = sweep(Wave::Noise, 900.f, 250.f, 0.03f, {0.001f, 0.03f, 0.f, 0.02f}, 0.5f);
    knock.seed = 7;
    clips.push_back(
        MakeClip("hit",
                 {sweep(Wave::Sine, 150.f, 55.f, 0.14f, {0.002f, 0.14f, 0.f, 0.04f}, 1.f),
                  sweep(Wave::Triangle, 110.f, 60.f, 0.08f, {0.002f, 0.08f, 0.f, 0.02f}, 0.3f), knock},
                 0.8f, sampleRate));

    // swing: filtered noise whose band rises and falls, like air cut by a blade.
    Voice rise = sweep(Wave::Noise, 500.f, 2600.f, 0.14f, {0.07f, 0.07f, 0.6f, 0.f}, 1.f);
    rise.bandwidth = 0.5f;
    rise.seed = 11;
    Voice fall = sweep(Wave::Noise, 2600.f, 700.f, 0.14f, {0.001f, 0.f, 1.f, 0.02f}, 0.6f);
    fall.delay = 0.14f;
    fall.bandwidth = 0.5f;
    fall.seed = 13;
    fall.envelope = {0.001f, 0.14f, 0.f, 0.02f};
    clips.push_back(MakeClip("swing", {rise, fall}, 0.6f, sampleRate));

    // level-up: a rising major arpeggio (C5 E5 G5 C6) of soft triangles with a sine an octave up.
    {
        std::vector<Voice> voices;
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        for (int i = 0; i < 4; ++i) {
            float delay = 0.09f * static_cast<float>(i);
            float length = i == 3 ? 0.3f : 0.1f;
            Envelope env{0.005f, 0.12f, 0.35f, 0.15f};
            voices.push_back(note(Wave::Triangle, notes[i], delay, length, env, 0.7f));
            voices.push_back(note(Wave::Sine, notes[i] * 2.f, delay, length, env, 0.2f));
        }
        clips.push_back(MakeClip("level-up", voices, 0.7f, sampleRate));
    }

    // upgrade: a bright bell-like chime, two struck notes with inharmonic partials ringing out.
    {
        std::vector<Voice> voices;
        const float strikes[] = {1318.5f, 1975.5f};
        for (int i = 0; i < 2; ++i) {
            float delay = 0.07f * static_cast<float>(i);
            Envelope ring{0.002f, 0.5f, 0.f, 0.05f};
            voices.push_back(note(Wave::Sine, strikes[i], delay, 0.5f, ring, 0.6f));
            voices.push_back(
                note(Wave::Sine, strikes[i] * 2.76f, delay, 0.2f, {0.002f, 0.2f, 0.f, 0.02f}, 0.2f));
            voices.push_back(
                note(Wave::Sine, strikes[i] * 5.4f, delay, 0.08f, {0.001f, 0.08f, 0.f, 0.01f}, 0.08f));
        }
        clips.push_back(MakeClip("upgrade", voices, 0.6f, sampleRate));
    }

    // collect: a short bright pop, a quick upward blip.
    clips.push_back(MakeClip("collect",
                             {sweep(Wave::Sine, 700.f, 1400.f, 0.07f, {0.002f, 0.09f, 0.f, 0.05f}, 0.8f),
                              sweep(Wave::Square, 1400.f, 2100.f, 0.03f, {0.001f, 0.03f, 0.f, 0.01f}, 0.08f)},
                             0.6f, sampleRate));

    // drop: a low plop, a sine that falls quickly from mid to low pitch.
    clips.push_back(MakeClip("drop",
                             {sweep(Wave::Sine, 480.f, 130.f, 0.1f, {0.004f, 0.1f, 0.f, 0.06f}, 1.f),
                              sweep(Wave::Triangle, 240.f, 90.f, 0.08f, {0.004f, 0.08f, 0.f, 0.04f}, 0.25f)},
                             0.7f, sampleRate));
    return clips;
}

} // namespace Platform::Synth
