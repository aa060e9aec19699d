/*
 * Composes the game's clips once per sample rate, then gives one object a SoundManager, whose
 * sources sit on child objects, and the feedback effects. The manager keeps plain pointers into
 * the cached clips, so the cache has to outlive the scenes and its vectors must not change once
 * made.
 */
#include "Scripts/Core/FeedbackSetup.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameClips.h"

#include <map>
#include <vector>

namespace Harvest {

using namespace Platform;

namespace {

// The synthesised clips the sound manager plays, made once per sample rate and kept for the whole run:
// composing them takes milliseconds, too long to repeat at every level switch.
const std::vector<AudioClip>& ClipsAt(int sampleRate) {
    static std::map<int, std::vector<AudioClip>> made;
    auto found = made.find(sampleRate);
    // A map's nodes stay put when another rate is added, so references and clip pointers handed
    // out earlier remain valid.
    if (found == made.end()) found = made.emplace(sampleRate, GameClips::MakeGameClips(sampleRate)).first;
    return found->second;
}

// Returns a pointer into `clips` itself, not a copy. A name that matches no clip gives nullptr,
// which the caller stores in the sound's field without a check.
const AudioClip* Find(const std::vector<AudioClip>& clips, const char* name) {
    for (const AudioClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

} // namespace

SoundManager& AddSoundAndFeedback(GameObject& managers, const FeedbackTuning& looks, int sampleRate) {
    const std::vector<AudioClip>& clips = ClipsAt(sampleRate);
    auto& sound = managers.AddComponent<SoundManager>();
    auto source = [&](const char* name) {
        return &managers.engine().CreateObject(name, &managers.transform()).AddComponent<AudioSource>();
    };
    sound.hitAudioSource = source("Hit Audio");
    sound.swingAudioSource = source("Swing Audio");
    sound.feedbackAudioSource = source("Feedback Audio");
    sound.walkAudioSource = source("Walk Audio");
    sound.dropAudioSource = source("Drop Audio");
    sound.hitSound = Find(clips, GameClips::Hit);
    sound.swingSound = Find(clips, GameClips::Swing);
    sound.levelUpSound = Find(clips, GameClips::LevelUp);
    sound.upgradeSound = Find(clips, GameClips::Upgrade);
    sound.collectSound = Find(clips, GameClips::Collect);
    sound.dropSound = Find(clips, GameClips::Drop);
    sound.paymentSound = Find(clips, GameClips::Payment);
    sound.landOpenedSound = Find(clips, GameClips::LandOpened);
    FeedbackEffects::AddTo(managers, looks);
    return sound;
}

} // namespace Harvest
