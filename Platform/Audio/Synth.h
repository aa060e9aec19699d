// Synth: small sound-synthesis primitives (oscillators, an ADSR envelope, pitch sweeps, a swept
// band-pass for noise, mixing) from which a game composes its sound effects at start-up.
// Pure code on float samples; shared by the desktop mixer and headless runs. Depends on AudioClip only.
#pragma once

#include "Platform/Audio/AudioClip.h"

#include <cstdint>
#include <vector>

namespace Platform::Synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

/// Attack, decay and release in seconds; sustain is a level in 0..1 held until the note's release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.f;
    float release = 0.05f;
    /// Envelope level at `time` seconds into a note that is released at `noteLength` seconds.
    float Level(float time, float noteLength) const;
};

/// One note: a wave whose pitch sweeps exponentially from startHz to endHz over its length. For noise
/// the two frequencies are the centre of a band-pass filter swept the same way.
struct Voice {
    Wave wave = Wave::Sine;
    float startHz = 440.f;
    float endHz = 440.f;
    /// Seconds from the start of the clip to the note's start.
    float delay = 0.f;
    /// Seconds from the note's start to its release; the release tail follows.
    float length = 0.1f;
    Envelope envelope;
    float gain = 0.5f;
    /// Band-pass width for noise, as a fraction of the centre frequency (smaller is narrower).
    float bandwidth = 0.6f;
    /// Seed of the noise generator, so a clip is the same every run.
    std::uint32_t seed = 1;
};

/// One sample in -1..1 of a wave at `phase` (cycles, 0..1); noise ignores the phase.
float Oscillator(Wave wave, float phase, std::uint32_t& noiseState);

/// Adds a voice into `samples` (grown as needed) at `sampleRate`.
void AddVoice(std::vector<float>& samples, int sampleRate, const Voice& voice);

/// Scales the samples so that the loudest one is `peak` (nothing for silence).
void Normalize(std::vector<float>& samples, float peak);

/// A named clip made of the voices, mixed and normalised to `peak`.
AudioClip MakeClip(const char* name, const std::vector<Voice>& voices, float peak = 0.8f,
                   int sampleRate = 44100);

} // namespace Platform::Synth
