// The game's synthesised sound effects: all of them exist, sound, fit their length and differ from each
// other.
#include "Scripts/Core/GameClips.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Platform;
using Harvest::GameClips::MakeGameClips;

namespace {

// Energy in log-spaced bands from 60 Hz to 8 kHz (Goertzel at each band's centre), normalised.
std::vector<double> Spectrum(const AudioClip& clip) {
    std::vector<double> bands;
    // Each band is a quarter higher than the one before: 60, 75, 93.75 and so on up to about 6505
    // Hz, 22 bands in all.
    for (double hz = 60; hz < 8000; hz *= 1.25) {
        double k = 2 * std::cos(2 * 3.14159265358979 * hz / clip.sampleRate), s1 = 0, s2 = 0;
        for (float x : clip.samples) {
            double s = x + k * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        // Rounding can push the power slightly below zero, and the square root of that would be
        // NaN, so it is held at 0.
        bands.push_back(std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - k * s1 * s2)));
    }
    double norm = 0;
    for (double b : bands)
        norm += b * b;
    // Scales the bands to unit length, which takes loudness out of the comparison. The tiny addend
    // avoids dividing by zero for a silent clip.
    for (double& b : bands)
        b /= std::sqrt(norm) + 1e-12;
    return bands;
}

double Rms(const AudioClip& clip) {
    double sum = 0;
    for (float x : clip.samples)
        sum += double(x) * x;
    return clip.samples.empty() ? 0 : std::sqrt(sum / clip.samples.size());
}

} // namespace

TEST(GameClips, GameClipsAreNamedAudibleShortAndWithinRange) {
    std::vector<AudioClip> clips = MakeGameClips();
    std::vector<std::string> names;
    for (const AudioClip& c : clips)
        names.push_back(c.name);
    // The comparison covers order as well as names, so reordering the clips fails too.
    EXPECT_EQ(names, (std::vector<std::string>{"hit", "swing", "level-up", "upgrade", "collect", "drop",
                                               "payment", "land-opened"}));
    for (const AudioClip& c : clips) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sampleRate, 44100);
        EXPECT_GE(c.Length(), 0.1f);
        EXPECT_LE(c.Length(), 0.8f);
        EXPECT_GT(Rms(c), 0.05) << "audible";
        float peak = 0;
        for (float x : c.samples)
            peak = std::max(peak, std::fabs(x));
        EXPECT_LE(peak, 1.f) << "no clipping";
        EXPECT_LT(std::fabs(c.samples.back()), 0.02f) << "ends quietly, without a click";
    }
}

TEST(GameClips, GameClipsSoundClearlyDifferent) {
    std::vector<AudioClip> clips = MakeGameClips();
    std::vector<std::vector<double>> spectra;
    for (const AudioClip& c : clips)
        spectra.push_back(Spectrum(c));
    for (std::size_t a = 0; a < clips.size(); ++a) {
        // Starting at a + 1 skips comparing a clip with itself and visits each pair once: 28 pairs
        // for the 8 clips.
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            // The dot product of two unit spectra is their cosine: 1 for the same mix of bands, 0
            // for none in common. Timing plays no direct part, so two clips with the same pitches
            // in another rhythm can still come out alike.
            double similarity = 0;
            for (std::size_t i = 0; i < spectra[a].size(); ++i)
                similarity += spectra[a][i] * spectra[b][i];
            EXPECT_LT(similarity, 0.8) << clips[a].name << " and " << clips[b].name << " sound alike";
        }
    }
}
