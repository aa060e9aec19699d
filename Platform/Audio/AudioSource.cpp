/*
 * Forwards one-shots and busy queries to the installed device on the channel opened in Awake;
 * without a device or a channel, playing does nothing and IsPlaying answers false.
 */
#include "Platform/Audio/AudioSource.h"

namespace Platform {

IAudioDevice* AudioSource::Device() const {
    auto* system = gameObject().engine().GetSystem<AudioSystem>();
    return system ? &system->Device() : nullptr;
}

void AudioSource::Awake() {
    // A device that appears later is not picked up here: the channel stays -1.
    if (auto* device = Device()) _channel = device->OpenChannel();
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    auto* device = Device();
    if (!clip || !device || _channel < 0) return;
    device->PlayOneShot(_channel, *clip, volume * volumeScale);
}

bool AudioSource::IsPlaying() const {
    auto* device = Device();
    return device && _channel >= 0 && device->IsPlaying(_channel);
}

} // namespace Platform
