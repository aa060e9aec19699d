/*
 * Tests when a source counts as playing on the headless audio device, which follows game time and
 * keeps a journal of the start and end of the clips played. The scene hands the device to the
 * engine's audio system and keeps a plain pointer to read the journal. Time passes only through
 * Advance, so no test waits for real sound.
 */
#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Core.h"

#include <gtest/gtest.h>
#include <memory>

using namespace Platform;

namespace {

AudioClip Clip(const char* name, float seconds) {
    AudioClip clip;
    clip.name = name;
    // The samples are silent because only their number matters: it sets the clip's length.
    clip.samples.assign(static_cast<std::size_t>(seconds * clip.sampleRate), 0.f);
    return clip;
}

struct AudioScene {
    AudioScene() {
        auto owned = std::make_unique<HeadlessAudioDevice>();
        // Taken before the move, which leaves the unique_ptr null; the audio system owns the
        // device from then on.
        device = owned.get();
        engine.AddSystem<AudioSystem>(std::move(owned));
    }
    void Advance(float seconds) {
        // Adding 0.5 rounds to whole 0.1 s frames, so 0.4 s gives 4 steps even if the float
        // quotient falls just below 4.
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i)
            engine.Frame(0.1f);
    }
    Engine engine;
    HeadlessAudioDevice* device = nullptr;
};

} // namespace

TEST(HeadlessAudio, SourceIsBusyForTheClipsLengthInGameTime) {
    AudioScene scene;
    auto& source = scene.engine.CreateObject("Sound").AddComponent<AudioSource>();
    AudioClip pop = Clip("pop", 0.5f);

    EXPECT_FALSE(source.IsPlaying());
    scene.Advance(1.0f);
    source.PlayOneShot(&pop);
    EXPECT_TRUE(source.IsPlaying());
    scene.Advance(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    scene.Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    ASSERT_EQ(scene.device->Journal().size(), 1u);
    EXPECT_EQ(scene.device->Journal()[0].clip, "pop");
    EXPECT_NEAR(scene.device->Journal()[0].startTime, 1.0, 1e-5);
    EXPECT_NEAR(scene.device->Journal()[0].endTime, 1.5, 1e-5);
}

TEST(HeadlessAudio, OverlappingOneShotsKeepTheSourceBusyUntilTheLastEnds) {
    AudioScene scene;
    auto& source = scene.engine.CreateObject("Sound").AddComponent<AudioSource>();
    auto& other = scene.engine.CreateObject("Other").AddComponent<AudioSource>();
    AudioClip longClip = Clip("long", 1.0f);
    AudioClip shortClip = Clip("short", 0.2f);

    source.PlayOneShot(&longClip);
    scene.Advance(0.1f);
    source.PlayOneShot(&shortClip); // ends at 0.3 s, the long one at 1.0 s
    EXPECT_FALSE(other.IsPlaying());
    // Now at 0.6 s the short clip is over but the long one is not; the next advance reaches 1.1 s,
    // past both.
    scene.Advance(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    scene.Advance(0.5f);
    EXPECT_FALSE(source.IsPlaying());

    // A null clip is ignored: the source stays idle and the journal keeps its two entries.
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(scene.device->Journal().size(), 2u);
}

TEST(HeadlessAudio, SourceWithoutAnAudioSystemStaysSilent) {
    Engine engine;
    auto& source = engine.CreateObject("Sound").AddComponent<AudioSource>();
    AudioClip pop = Clip("pop", 0.5f);
    source.PlayOneShot(&pop);
    EXPECT_FALSE(source.IsPlaying());
}
