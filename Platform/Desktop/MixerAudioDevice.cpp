/*
 * Plays clips through SDL_mixer, with a source number standing for a block of consecutive mixer
 * channels. PlayOneShot gets the converted clip from ChunkFor, then picks a channel within the
 * source's block. The cached chunks point into byte buffers owned by _chunks, so playback has to
 * stop before an entry is released.
 */
#include "Platform/Desktop/MixerAudioDevice.h"

#include "Platform/Core/Log.h"
#include "Platform/Desktop/SoundGate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace Platform {

namespace {
int MixVolume(float volume) {
    // Clamping would let NaN through to the rounding, so non-finite volumes become silence. With
    // SDL_mixer's maximum of 128, a volume of 0.5 gives 64.
    if (!std::isfinite(volume)) return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}
} // namespace

MixerAudioDevice::MixerAudioDevice(std::shared_ptr<const void> session) : _session(std::move(session)) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // If the query fails, the member defaults stay in force.
    if (Mix_QuerySpec(&frequency, &format, &channels)) {
        _frequency = frequency;
        _format = format;
        _outputChannels = channels;
    }
    // Drops the mixer's default channels, so that OpenChannel can hand them out in blocks from
    // channel 0.
    Mix_AllocateChannels(0);
}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback must end before the chunks and their bytes go. The session is still held here, so
    // the mixer is open for these calls.
    Mix_HaltChannel(-1);
    for (Converted& c : _chunks)
        Mix_FreeChunk(c.chunk);
}

int MixerAudioDevice::OpenChannel() {
    // With two sources open, the next one gets channels 8 to 11 and group 2.
    const int first = _sources * ChannelsPerSource;
    const int wanted = first + ChannelsPerSource;
    if (Mix_AllocateChannels(wanted) < wanted) {
        Log::Warning("The sound mixer has no more channels; an audio source stays silent");
        // Gives back a partly granted block. _sources has not moved, so a later call starts from
        // the same place.
        Mix_AllocateChannels(first);
        return -1;
    }
    Mix_GroupChannels(first, wanted - 1, _sources);
    return _sources++;
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
    for (Converted& c : _chunks) {
        if (c.clip != &clip) continue;
        if (c.data == clip.samples.data() && c.size == clip.samples.size()) return c.chunk;
        Mix_HaltChannel(-1); // the clip's samples changed: nothing may still play the old bytes
        Mix_FreeChunk(c.chunk);
        std::swap(c, _chunks.back()); // moves keep each byte buffer where its chunk points
        _chunks.pop_back();
        break;
    }
    if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, _format,
                          static_cast<Uint8>(_outputChannels), _frequency) < 0) {
        Log::Warning("Cannot convert the sound '" + clip.name + "': " + SDL_GetError());
        return nullptr;
    }
    Converted converted{&clip, clip.samples.data(), clip.samples.size(), {}, nullptr};
    const std::size_t inputBytes = clip.samples.size() * sizeof(float);
    // SDL converts in place, so the buffer must hold the largest intermediate form, len_mult times
    // the input.
    converted.bytes.resize(inputBytes * static_cast<std::size_t>(cvt.len_mult) + 16);
    std::memcpy(converted.bytes.data(), clip.samples.data(), inputBytes);
    cvt.buf = converted.bytes.data();
    cvt.len = static_cast<int>(inputBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Warning("Cannot convert the sound '" + clip.name + "': " + SDL_GetError());
        return nullptr;
    }
    const Uint32 length = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
    // The chunk refers to these bytes without copying them. Moving the entry into _chunks keeps
    // the vector's heap buffer, and so the pointer stays valid.
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), length);
    if (!converted.chunk) {
        Log::Warning("Cannot load the sound '" + clip.name + "': " + Mix_GetError());
        return nullptr;
    }
    _chunks.push_back(std::move(converted));
    return _chunks.back().chunk;
}

void MixerAudioDevice::PlayOneShot(int channel, const AudioClip& clip, float volume) {
    if (channel < 0 || channel >= _sources) return;
    // Counted before the gate, so a play that SoundAllowed refuses still counts.
    CountPlay(clip);
    if (!SoundAllowed()) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // Prefers a free channel, then the one playing longest. A sound can end between the two calls,
    // leaving no oldest one, and then the first channel of the block is used.
    int target = Mix_GroupAvailable(channel);
    if (target < 0) target = Mix_GroupOldest(channel);
    if (target < 0) target = channel * ChannelsPerSource;
    // Volume is set on the channel, not on the chunk, which overlapping plays share.
    Mix_Volume(target, MixVolume(volume));
    if (Mix_PlayChannel(target, chunk, 0) < 0)
        Log::Warning(std::string("Cannot play a sound: ") + Mix_GetError());
}

bool MixerAudioDevice::IsPlaying(int channel) const {
    if (channel < 0 || channel >= _sources) return false;
    for (int c = channel * ChannelsPerSource; c < (channel + 1) * ChannelsPerSource; ++c)
        if (Mix_Playing(c)) return true;
    return false;
}

void MixerAudioDevice::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixVolume(volume));
}

} // namespace Platform
