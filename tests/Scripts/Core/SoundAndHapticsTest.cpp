/*
 * Checks when sounds start and when haptics play, using the journals of the fixture's audio and
 * haptic devices. The sound fixture wires a manager to five sources and to clips of known length,
 * so stepping time decides which source is still busy. The haptics tests run on the plain game
 * fixture and cover the stored switch and the single handler that lives across scene loads.
 */
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Core/VibrationHandler.h"
#include "Support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Harvest;
using namespace Platform;

namespace {

AudioClip Clip(const char* name, float seconds) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = 1000;
    // At 1000 samples a second the clip's length follows directly from the sample count: 0.2 s is
    // about 200 samples.
    clip.samples.assign(static_cast<std::size_t>(seconds * 1000), 0.1f);
    return clip;
}

class Sound : public GameFixture {
protected:
    // The manager receives pointers to the clip members below. Their initializers run before this
    // body, so the clips are complete when their addresses are taken, and they must live as long
    // as the manager plays them.
    Sound() {
        GameObject& object = engine->CreateObject("Sound");
        sound = &object.AddComponent<SoundManager>();
        auto source = [&](const char* name) {
            return &engine->CreateObject(name, &object.transform()).AddComponent<AudioSource>();
        };
        sound->hitAudioSource = source("hit");
        sound->swingAudioSource = source("swing");
        sound->feedbackAudioSource = source("feedback");
        sound->walkAudioSource = source("walk");
        sound->dropAudioSource = source("drop");
        sound->hitSound = &hit;
        sound->dropSound = &drop;
        sound->levelUpSound = &levelUp;
        sound->upgradeSound = &upgrade;
        sound->swingSound = &swing;
        sound->collectSound = &collect;
        Step();
    }
    // Counts how often a clip was started, whether or not it is still sounding.
    int Plays(const std::string& clip) const {
        int count = 0;
        for (const auto& p : const_cast<Sound*>(this)->Audio().Journal())
            count += p.clip == clip;
        return count;
    }
    AudioClip hit = Clip("hit", 0.2f), drop = Clip("drop", 0.3f), levelUp = Clip("level-up", 0.8f),
              upgrade = Clip("upgrade", 0.5f), swing = Clip("swing", 0.3f), collect = Clip("collect", 0.1f);
    SoundManager* sound;
};

} // namespace

TEST_F(Sound, DropAndHitAreNotRestartedWhileTheirSourceIsBusy) {
    // No time passes inside the loop, so of ten requests for each sound just the first finds its
    // source free.
    for (int i = 0; i < 10; ++i) {
        sound->PlayDropSound();
        sound->PlayHitSound();
    }
    EXPECT_EQ(Plays("drop"), 1);
    EXPECT_EQ(Plays("hit"), 1);
    // 0.25 s lies between the two lengths: the 0.2 s hit has ended, the 0.3 s drop has not.
    StepSeconds(0.25f);
    sound->PlayDropSound();
    sound->PlayHitSound();
    EXPECT_EQ(Plays("drop"), 1); // 0.3 s clip still sounding
    EXPECT_EQ(Plays("hit"), 2);
    StepSeconds(0.1f);
    sound->PlayDropSound();
    EXPECT_EQ(Plays("drop"), 2);
}

TEST_F(Sound, FeedbackSoundsOverlapWithoutABusyTest) {
    sound->PlayLevelUpSound();
    Step();
    // The 0.8 s clip is still sounding after one frame, and the second request starts it again all
    // the same.
    sound->PlayLevelUpSound();
    sound->PlayUpgradeSound();
    sound->PlaySwingSound();
    sound->PlaySwingSound();
    sound->PlayCollectSound();
    EXPECT_EQ(Plays("level-up"), 2);
    EXPECT_EQ(Plays("upgrade"), 1);
    EXPECT_EQ(Plays("swing"), 2);
    EXPECT_EQ(Plays("collect"), 1);
}

using HapticsSwitch = GameFixture;

TEST_F(HapticsSwitch, TheStoredSwitchIsAppliedAtOnce) {
    engine->CreateObject("Haptics").AddComponent<VibrationHandler>();
    VibrationHandler::Haptic(HapticType::LightImpact);
    EXPECT_EQ(HapticDevice().Played().size(), 1u);
    VibrationHandler::ChangeVibrationStatus();
    EXPECT_FALSE(SaveLoadManager::HasVibration());
    VibrationHandler::Haptic(HapticType::LightImpact);
    // The count stays at 1 because the toggle takes effect without a reload or a frame step.
    EXPECT_EQ(HapticDevice().Played().size(), 1u);
    VibrationHandler::ChangeVibrationStatus();
    VibrationHandler::Haptic(HapticType::MediumImpact);
    // An assertion rather than an expectation, since back() on an empty list would be undefined.
    ASSERT_EQ(HapticDevice().Played().size(), 2u);
    EXPECT_EQ(HapticDevice().Played().back(), HapticType::MediumImpact);
}

TEST_F(HapticsSwitch, ASecondHandlerRemovesItselfAndTheFirstSurvivesReloads) {
    engine->RegisterScene("Game",
                          [](Engine& e) { e.CreateObject("Haptics").AddComponent<VibrationHandler>(); });
    engine->LoadScene("Game");
    VibrationHandler* first = VibrationHandler::I.Get();
    ASSERT_NE(first, nullptr);
    // The scene builder adds another handler on this load, while the first has survived it. The
    // following step lets the surplus one disappear before the handlers are counted.
    engine->LoadScene("Game");
    Step();
    EXPECT_EQ(VibrationHandler::I.Get(), first);
    std::vector<VibrationHandler*> handlers;
    engine->FindObjectsOfType(handlers);
    EXPECT_EQ(handlers.size(), 1u);
    VibrationHandler::EnableVibration(false);
    VibrationHandler::Haptic(HapticType::LightImpact);
    EXPECT_TRUE(HapticDevice().Played().empty());
}

TEST_F(Sound, TheStoredMasterVolumeIsAppliedWhenTheSoundManagerIsCreated) {
    // Stored before the second manager exists, because the volume is applied when a manager is
    // created.
    SaveLoadManager::SetMasterVolume(0.25f);
    engine->CreateObject("Second Sound").AddComponent<SoundManager>();
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), 0.25f);
    // A volume above the range is limited, so 7 reads back as 1.
    SaveLoadManager::SetMasterVolume(7.f);
    EXPECT_FLOAT_EQ(SaveLoadManager::GetMasterVolume(), 1.f);
}
