// MixerAudioDevice: the audio device on SDL_mixer. Each audio source gets a small group of mixer
// channels of its own, so one-shots on one source can overlap; the source is busy while any channel
// of its group is playing, which keeps the busy test about that source alone. Clips are converted to
// the output format once, on their first playback, and kept.
#pragma once

#include "Platform/Audio/AudioDevice.h"

#include <SDL2/SDL_mixer.h>
#include <memory>
#include <vector>

namespace Platform {

class MixerAudioDevice final : public IAudioDevice {
public:
    /// Channels per source: how many one-shots of one source may sound at once; a further one-shot
    /// restarts the oldest.
    static constexpr int ChannelsPerSource = 4;

    /// Needs an opened mixer; `session` keeps it open for as long as the device lives.
    explicit MixerAudioDevice(std::shared_ptr<const void> session);
    ~MixerAudioDevice() override;

    int OpenChannel() override;
    void PlayOneShot(int channel, const AudioClip& clip, float volume) override;
    bool IsPlaying(int channel) const override;
    void SetMasterVolume(float volume) override;

private:
    struct Converted {
        const AudioClip* clip;
        const float* data; // the samples it was made from, to notice a clip that changed
        std::size_t size;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);

    std::shared_ptr<const void> _session;
    std::vector<Converted> _chunks;
    int _sources = 0;
    int _frequency = 44100;
    Uint16 _format = AUDIO_S16SYS;
    int _outputChannels = 2;
};

} // namespace Platform
