#include "Scripts/Core/SoundManager.h"

#include "Platform/Core/GameObject.h"
#include "Scripts/Core/SaveLoadManager.h"

namespace Harvest {

void SoundManager::Awake() {
    Singleton::Awake();
    if (auto* audio = gameObject().engine().GetSystem<Platform::AudioSystem>())
        audio->Device().SetMasterVolume(SaveLoadManager::GetMasterVolume());
}

void SoundManager::PlayOnce(Platform::AudioSource* source, const Platform::AudioClip* clip) {
    if (source) source->PlayOneShot(clip);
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

} // namespace Harvest
