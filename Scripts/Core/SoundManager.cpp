/*
 * Plays sound effects as one-shots through PlayOnce, which does nothing when the source is
 * missing. The hit, drop and optional voice checks ask whether the source is busy, not which clip
 * it plays. Volume is set for the whole device, on Awake and whenever ApplyVolume is called.
 */
#include "Scripts/Core/SoundManager.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Scripts/Core/SaveLoadManager.h"

namespace Harvest {

void SoundManager::Awake() {
    Singleton::Awake();
    ApplyVolume();
}

void SoundManager::ApplyVolume() {
    // Without an engine or an audio system the volume is left alone.
    if (!Platform::Engine::Exists()) return;
    if (auto* audio = Platform::Engine::Current().GetSystem<Platform::AudioSystem>())
        audio->Device().SetMasterVolume(SaveLoadManager::GetEffectiveVolume());
}

void SoundManager::PlayOnce(Platform::AudioSource* source, const Platform::AudioClip* clip, float volume) {
    if (source) source->PlayOneShot(clip, volume);
}

void SoundManager::PlayHitSound() {
    if (auto* source = hitAudioSource.Get(); source && !source->IsPlaying()) PlayOnce(source, hitSound);
}

void SoundManager::PlayLevelUpSound() {
    PlayOnce(feedbackAudioSource.Get(), levelUpSound);
}
void SoundManager::PlayUpgradeSound() {
    PlayOnce(feedbackAudioSource.Get(), upgradeSound);
}
void SoundManager::PlaySwingSound() {
    PlayOnce(swingAudioSource.Get(), swingSound);
}
void SoundManager::PlayCollectSound() {
    PlayOnce(walkAudioSource.Get(), collectSound);
}

void SoundManager::PlayDropSound() {
    if (auto* source = dropAudioSource.Get(); source && !source->IsPlaying()) PlayOnce(source, dropSound);
}

void SoundManager::PlayVoice(const Voice& voice) {
    // The voice holds pointers to members, so source and clip are looked up on this manager at
    // play time.
    Platform::AudioSource* source = (this->*voice.source).Get();
    if (source && !(voice.skipWhileBusy && source->IsPlaying()))
        PlayOnce(source, this->*voice.clip, voice.volume);
}

} // namespace Harvest
