/*
 * Keeps the tally of plays per clip and the journal of the silent device. A playback sounds from
 * its start until start plus clip length in game time; PlayOneShot writes both records and
 * IsPlaying answers from the journal alone.
 */
#include "Platform/Audio/AudioDevice.h"

#include "Platform/Core/Engine.h"

#include <algorithm>

namespace Platform {

namespace {
double Now() {
    return Engine::Exists() ? Engine::Current().GameTimePrecise() : 0.0;
}
} // namespace

void ClipPlayCounts::Count(const std::string& clip) {
    for (Entry& entry : _entries)
        if (entry.clip == clip) {
            ++entry.count;
            return;
        }
    _entries.push_back({clip, 1});
}

std::int64_t ClipPlayCounts::Of(std::string_view clip) const {
    for (const Entry& entry : _entries)
        if (entry.clip == clip) return entry.count;
    return 0;
}

void HeadlessAudioDevice::PlayOneShot(int channel, const AudioClip& clip, float) {
    CountPlay(clip);
    double now = Now();
    // A long run keeps only the playbacks that may still sound once the journal is full.
    if (_journal.size() >= MaxJournal)
        std::erase_if(_journal, [now](const Playback& p) { return p.endTime <= now; });
    // Reached when pruning freed nothing: a full journal of 1024 live playbacks grows to room for
    // 2112.
    if (_journal.size() == _journal.capacity()) _journal.reserve(_journal.size() * 2 + 64);
    _journal.push_back({channel, clip.name, now, now + clip.Length()});
}

bool HeadlessAudioDevice::IsPlaying(int channel) const {
    double now = Now();
    // Newest first, as recent playbacks are likeliest to sound still. The end is exclusive, so a
    // clip without samples is over at once.
    for (auto it = _journal.rbegin(); it != _journal.rend(); ++it)
        if (it->channel == channel && now < it->endTime) return true;
    return false;
}

} // namespace Platform
