// FeedbackEffects: the part of the loop's answers that the events' own components do not give. One call
// per event plays its voice (its own clip, or a borrowed one told apart by source and volume) and its
// burst of particles where it happened: leaves on a crop hit, a leafy puff on a cut, a sparkle on a pickup,
// coins on a sold drop, a payment and a loot pile, a flat ring on a land opening, a flash at a level-up, red
// sparks when the farmer is hit, a poof at a death and at a respawn, a shine on a purchase. Which clip
// and source each event plays is fixed here; volumes and the bursts' looks come from the tuning. Each
// kind of burst is one particle system made with the scene, with room for several bursts at once, so an
// event never allocates. Without the effects in the scene a call does nothing.
// Depends on Core, Render, Tween and the sound manager.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Tween/TweenHandle.h"
#include "Scripts/Core/Content/FeedbackTuning.h"
#include "Scripts/Core/SoundManager.h"
#include "Scripts/Helpers/Singleton.h"

#include <array>
#include <optional>

namespace Harvest {

class FeedbackEffects : public Singleton<FeedbackEffects> {
public:
    /// The burst of each event, by Feedback.
    std::array<Platform::Ref<Platform::ParticleSystem>, FeedbackCount> bursts;

    /// Adds the effects to `object` with one burst object per kind under it, looking as `looks` says.
    static FeedbackEffects& AddTo(Platform::GameObject& object, const FeedbackTuning& looks);

    /// Plays the event's voice and its burst at `at` (world position of the event, on the ground).
    static void Play(Feedback event, Platform::Vector3 at);
    /// A quick lean of `target` and back to `rest`: a crop answering a hit. Returns the tween so the
    /// caller can stop it when something else takes the transform over; without the effects in the
    /// scene nothing leans.
    static Platform::TweenHandle Wobble(Platform::Transform& target, Platform::Quaternion rest);

    /// The event's burst; nullptr before the effects are built.
    const Platform::ParticleSystem* Burst(Feedback event) const;
    /// The name of an event, for logs and tests.
    static const char* NameOf(Feedback event);

private:
    /// What one event sounds (its voice at its volume) and how high its burst starts.
    struct Answer {
        std::optional<SoundManager::Voice> voice;
        float height = 0;
    };

    void Respond(Feedback event, Platform::Vector3 at);

    std::array<Answer, FeedbackCount> _answers{};
    WobbleLook _wobble;
};

} // namespace Harvest
