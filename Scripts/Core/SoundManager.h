// SoundManager: plays the game's sound effects, each on a fixed audio source. The hit and drop sounds
// are not restarted while their source is still busy, so many hits or many plants cut at once do not
// pile up. The loop's other events play a clip as a voice: their own (a payment, a land opening) or one
// they borrow, on a chosen source, at a volume of their own.
#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Scripts/Helpers/Singleton.h"

namespace Harvest {

class SoundManager : public Singleton<SoundManager> {
public:
    /// One of the clips played on one of the five sources at a volume scale.
    struct Voice {
        Platform::Ref<Platform::AudioSource> SoundManager::*source;
        const Platform::AudioClip* SoundManager::*clip;
        float volume = 1.f;
        /// Skipped while its source still sounds, as the hit and drop sounds are.
        bool skipWhileBusy = false;
    };

    Platform::Ref<Platform::AudioSource> hitAudioSource;
    Platform::Ref<Platform::AudioSource> swingAudioSource;
    Platform::Ref<Platform::AudioSource> feedbackAudioSource;
    Platform::Ref<Platform::AudioSource> walkAudioSource;
    Platform::Ref<Platform::AudioSource> dropAudioSource;
    /// The clips; owned by the scene's clip library, which outlives this component.
    const Platform::AudioClip* hitSound = nullptr;
    const Platform::AudioClip* levelUpSound = nullptr;
    const Platform::AudioClip* upgradeSound = nullptr;
    const Platform::AudioClip* swingSound = nullptr;
    const Platform::AudioClip* collectSound = nullptr;
    const Platform::AudioClip* dropSound = nullptr;
    const Platform::AudioClip* paymentSound = nullptr;
    const Platform::AudioClip* landOpenedSound = nullptr;

    /// Applies the stored master volume to the audio device.
    void Awake() override;
    /// Sets the audio device's loudness from the stored volume and mute switch.
    static void ApplyVolume();

    /// An enemy is hit by the sickle; skipped while the hit source is busy.
    void PlayHitSound();
    /// The tool upgrade screen opens at a level-up.
    void PlayLevelUpSound();
    /// The tool upgrade screen closes.
    void PlayUpgradeSound();
    /// The sickle's swing becomes active.
    void PlaySwingSound();
    /// A produce drop reaches the player or the sell shop.
    void PlayCollectSound();
    /// A plant is cut down or a sale starts; skipped while the drop source is busy.
    void PlayDropSound();
    /// An event's borrowed voice.
    void PlayVoice(const Voice& voice);

private:
    static void PlayOnce(Platform::AudioSource* source, const Platform::AudioClip* clip, float volume = 1.f);
};

} // namespace Harvest
