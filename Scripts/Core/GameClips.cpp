#include "Scripts/Core/GameClips.h"

#include "Platform/Audio/Synth.h"

namespace Harvest::GameClips {

using Platform::AudioClip;

std::vector<AudioClip> MakeGameClips(int sampleRate) {
    using namespace Platform::Synth;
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
        MakeClip(Hit,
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
    clips.push_back(MakeClip(Swing, {rise, fall}, 0.6f, sampleRate));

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
        clips.push_back(MakeClip(LevelUp, voices, 0.7f, sampleRate));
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
        clips.push_back(MakeClip(Upgrade, voices, 0.6f, sampleRate));
    }

    // collect: a short bright pop, a quick upward blip.
    clips.push_back(MakeClip(Collect,
                             {sweep(Wave::Sine, 700.f, 1400.f, 0.07f, {0.002f, 0.09f, 0.f, 0.05f}, 0.8f),
                              sweep(Wave::Square, 1400.f, 2100.f, 0.03f, {0.001f, 0.03f, 0.f, 0.01f}, 0.08f)},
                             0.6f, sampleRate));

    // drop: a low plop, a sine that falls quickly from mid to low pitch.
    clips.push_back(MakeClip(Drop,
                             {sweep(Wave::Sine, 480.f, 130.f, 0.1f, {0.004f, 0.1f, 0.f, 0.06f}, 1.f),
                              sweep(Wave::Triangle, 240.f, 90.f, 0.08f, {0.004f, 0.08f, 0.f, 0.04f}, 0.25f)},
                             0.7f, sampleRate));

    // payment: a coin's clink, a short square blip answered by a higher one that rings out.
    clips.push_back(MakeClip(Payment,
                             {note(Wave::Square, 1975.5f, 0.f, 0.05f, {0.001f, 0.05f, 0.3f, 0.01f}, 0.35f),
                              note(Wave::Square, 2637.f, 0.06f, 0.08f, {0.001f, 0.2f, 0.2f, 0.12f}, 0.35f),
                              note(Wave::Sine, 5274.f, 0.06f, 0.06f, {0.001f, 0.12f, 0.f, 0.05f}, 0.2f)},
                             0.6f, sampleRate));

    // land-opened: a fanfare, two quick pick-up notes and a held major chord in saw and square, lower
    // and fuller than the level-up's arpeggio.
    {
        std::vector<Voice> voices;
        const Envelope pickUp{0.004f, 0.06f, 0.5f, 0.03f};
        voices.push_back(note(Wave::Saw, 392.f, 0.f, 0.08f, pickUp, 0.35f));
        voices.push_back(note(Wave::Saw, 392.f, 0.11f, 0.08f, pickUp, 0.35f));
        const float chord[] = {261.63f, 329.63f, 392.f, 523.25f};
        const Envelope held{0.01f, 0.2f, 0.6f, 0.25f};
        for (float hz : chord) {
            voices.push_back(note(Wave::Saw, hz, 0.22f, 0.3f, held, 0.25f));
            voices.push_back(note(Wave::Square, hz * 0.5f, 0.22f, 0.3f, held, 0.08f));
        }
        clips.push_back(MakeClip(LandOpened, voices, 0.7f, sampleRate));
    }
    return clips;
}

} // namespace Harvest::GameClips
