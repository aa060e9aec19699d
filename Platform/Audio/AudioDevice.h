// AudioDevice: what a sound backend offers: channels (one per audio source), one-shot playback on a
// channel, the busy test of a channel, and how many times each clip has been played. The headless
// device plays nothing and keeps a journal.
#pragma once

#include "Platform/Audio/AudioClip.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Times each clip has been played, by clip name, in the order the clips were first played. Counting a
/// clip already seen never allocates; a clip heard for the first time takes one entry.
class ClipPlayCounts {
public:
    struct Entry {
        std::string clip;
        std::int64_t count = 0;
    };

    /// Room for every clip a game is likely to have, so counting a first play does not allocate.
    ClipPlayCounts() { _entries.reserve(32); }

    void Count(const std::string& clip);
    /// Times the clip was played; 0 for a clip never played.
    std::int64_t Of(std::string_view clip) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    /// A new channel id for an audio source; -1 when none is free.
    virtual int OpenChannel() = 0;
    /// Plays the clip once to its end on the channel; one-shots on one channel may overlap.
    virtual void PlayOneShot(int channel, const AudioClip& clip, float volume) = 0;
    /// True while any one-shot on the channel is still sounding.
    virtual bool IsPlaying(int channel) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    /// Times each clip has been played on this device since it was made.
    const ClipPlayCounts& PlayCounts() const { return _playCounts; }

protected:
    /// Implementations call this for every one-shot they are asked to play.
    void CountPlay(const AudioClip& clip) { _playCounts.Count(clip.name); }

private:
    ClipPlayCounts _playCounts;
};

/// Plays nothing; a clip counts as sounding for its length in game time. Records every playback.
class HeadlessAudioDevice final : public IAudioDevice {
public:
    struct Playback {
        int channel;
        std::string clip;
        double startTime;
        double endTime;
    };

    HeadlessAudioDevice() { _journal.reserve(MaxJournal); }

    int OpenChannel() override { return _channels++; }
    void PlayOneShot(int channel, const AudioClip& clip, float volume) override;
    bool IsPlaying(int channel) const override;
    void SetMasterVolume(float volume) override { _masterVolume = volume; }

    /// Every playback so far; past MaxJournal entries, those that have ended are dropped.
    const std::vector<Playback>& Journal() const { return _journal; }
    static constexpr std::size_t MaxJournal = 1024;
    float MasterVolume() const { return _masterVolume; }

private:
    int _channels = 0;
    float _masterVolume = 1.f;
    std::vector<Playback> _journal;
};

} // namespace Platform
