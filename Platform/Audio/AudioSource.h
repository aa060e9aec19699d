// AudioSource: a component that owns one channel of the audio device and plays clips on it.
// AudioSystem: the engine system holding the device; with no device installed sources stay silent.
#pragma once

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"

#include <memory>

namespace Platform {

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<IAudioDevice> device) : _device(std::move(device)) {}
    IAudioDevice& Device() { return *_device; }

private:
    std::unique_ptr<IAudioDevice> _device;
};

class AudioSource : public Component {
public:
    float volume = 1.f;

    void Awake() override;
    /// Plays the clip once on this source's channel; nothing for a null clip.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.f);
    /// True while this source's channel is sounding.
    bool IsPlaying() const;

private:
    IAudioDevice* Device() const;
    int _channel = -1;
};

} // namespace Platform
