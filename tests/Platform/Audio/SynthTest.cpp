// The synth's envelopes and voices follow their settings and refuse nonsense.
#include "Platform/Audio/Synth.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Platform;

TEST(Synth, EnvelopeAndSweepFollowTheirSettings) {
    Synth::Envelope env{0.01f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float time, expected;
    } cases[] = {{-1.f, 0.f},  {0.005f, 0.5f}, {0.01f, 1.f},   {0.11f, 0.5f},
                 {0.3f, 0.5f}, {0.4f, 0.5f},   {0.5f, 0.125f}, {0.6f, 0.f}};
    for (const Case& c : cases)
        EXPECT_NEAR(env.Level(c.time, 0.4f), c.expected, 1e-4f) << "t = " << c.time;

    // A sine sweeping 200 -> 800 Hz: the zero crossings of its second half come faster than the first.
    Synth::Voice v;
    v.startHz = 200;
    v.endHz = 800;
    v.length = 0.5f;
    v.envelope = {0.f, 0.f, 1.f, 0.f};
    std::vector<float> samples;
    Synth::AddVoice(samples, 44100, v);
    ASSERT_EQ(samples.size(), 22050u);
    auto crossings = [&](std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            n += (samples[i - 1] < 0) != (samples[i] < 0);
        return n;
    };
    EXPECT_GT(crossings(11025, 22050), crossings(0, 11025) * 3 / 2);
    // Nonsense settings add nothing rather than filling the buffer with NaN.
    v.startHz = std::nanf("");
    std::vector<float> none;
    Synth::AddVoice(none, 44100, v);
    EXPECT_TRUE(none.empty());
}
