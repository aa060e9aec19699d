/*
 * Assembles the scene's sound and feedback on one managers object. The clips are synthesised into
 * a ClipLibrary component first, the SoundManager then gets its child audio sources and pointers
 * into that library, and the feedback effects are added last.
 */
#include "Scripts/Core/FeedbackSetup.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Core/Engine.h"
#include "Scripts/Core/FeedbackEffects.h"
#include "Scripts/Core/GameClips.h"

#include <vector>

namespace Harvest {

using namespace Platform;

namespace {

// Owns the synthesised clips that the sound manager plays, for as long as the scene lives.
class ClipLibrary : public Component {
public:
    // The sound manager points at these elements, so the vector must not grow, shrink or be
    // replaced once Find has handed out pointers.
    std::vector<AudioClip> clips;
    const AudioClip* Find(const char* name) const {
        for (const AudioClip& clip : clips)
            if (clip.name == name) return &clip;
        // An unknown name gives nullptr, which the setup below stores as it is.
        return nullptr;
    }
};

} // namespace

SoundManager& AddSoundAndFeedback(GameObject& managers, const FeedbackTuning& looks, int sampleRate) {
    auto& library = managers.AddComponent<ClipLibrary>();
    // Must be filled before the Find calls below, which would otherwise all return nullptr.
    library.clips = GameClips::MakeGameClips(sampleRate);
    auto& sound = managers.AddComponent<SoundManager>();
    auto source = [&](const char* name) {
        return &managers.engine().CreateObject(name, &managers.transform()).AddComponent<AudioSource>();
    };
    sound.hitAudioSource = source("Hit Audio");
    sound.swingAudioSource = source("Swing Audio");
    sound.feedbackAudioSource = source("Feedback Audio");
    sound.walkAudioSource = source("Walk Audio");
    sound.dropAudioSource = source("Drop Audio");
    sound.hitSound = library.Find(GameClips::Hit);
    sound.swingSound = library.Find(GameClips::Swing);
    sound.levelUpSound = library.Find(GameClips::LevelUp);
    sound.upgradeSound = library.Find(GameClips::Upgrade);
    sound.collectSound = library.Find(GameClips::Collect);
    sound.dropSound = library.Find(GameClips::Drop);
    FeedbackEffects::AddTo(managers, looks);
    return sound;
}

} // namespace Harvest
