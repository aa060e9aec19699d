#include "Scripts/Core/FeedbackEffects.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Tween/Tween.h"
#include "Scripts/Core/SoundManager.h"

#include <optional>

namespace Harvest {

using namespace Platform;

namespace {

using Voice = SoundManager::Voice;

// Which voice each event plays, its own clip or a borrowed one. Events whose own component already plays a
// clip (a cut's drop sound, a pickup's collect sound) have none here.
struct Wiring {
    // Names the event's burst object in the scene and is what NameOf returns.
    const char* name;
    // Empty means the event answers with its burst alone.
    std::optional<Voice> voice;
};

const std::array<Wiring, FeedbackCount>& Wirings() {
    using S = SoundManager;
    static const std::array<Wiring, FeedbackCount> wirings = [] {
        std::array<Wiring, FeedbackCount> w{};
        auto at = [&w](Feedback event) -> Wiring& { return w[static_cast<std::size_t>(event)]; };
        at(Feedback::CropHit) = {"crop hit", Voice{&S::hitAudioSource, &S::hitSound, 1.f, true}};
        at(Feedback::Cut) = {"cut", std::nullopt};
        at(Feedback::Pickup) = {"pickup", std::nullopt};
        at(Feedback::SaleCoins) = {"sale coins", std::nullopt};
        at(Feedback::Payment) = {"payment", Voice{&S::feedbackAudioSource, &S::paymentSound, 1.f, false}};
        at(Feedback::LandOpened) = {"land opened",
                                    Voice{&S::feedbackAudioSource, &S::landOpenedSound, 1.f, false}};
        at(Feedback::Loot) = {"loot", Voice{&S::feedbackAudioSource, &S::collectSound, 1.f, false}};
        at(Feedback::LevelUp) = {"level-up", std::nullopt};
        at(Feedback::PlayerHit) = {"player hit", Voice{&S::hitAudioSource, &S::hitSound, 1.f, true}};
        at(Feedback::Death) = {"death", Voice{&S::feedbackAudioSource, &S::dropSound, 1.f, false}};
        at(Feedback::Respawn) = {"respawn", Voice{&S::feedbackAudioSource, &S::upgradeSound, 1.f, false}};
        at(Feedback::Purchase) = {"purchase", Voice{&S::feedbackAudioSource, &S::upgradeSound, 1.f, false}};
        // No clip of ours sounds like water: the splash only shows.
        at(Feedback::Splash) = {"splash", std::nullopt};
        return w;
    }();
    return wirings;
}

// Translates a tuned look into particle settings; settings not named here keep their defaults. A
// look with a count of 12 gets room for 48 particles, which is four full bursts.
ParticleSettings BurstOf(const BurstLook& look) {
    ParticleSettings s;
    s.burstCount = look.count;
    s.duration = look.lifetime;
    s.lifetime = look.lifetime;
    s.startSpeed = look.speed;
    s.startSize = look.size;
    s.startColor = look.from;
    s.endColor = look.to;
    s.gravity = look.gravity;
    s.emitRadius = look.emitRadius;
    s.verticalSpread = look.verticalSpread;
    // Room for a few bursts at once: ten crops cut by one swing still puff (some with fewer leaves).
    s.maxParticles = look.count * 4;
    return s;
}

} // namespace

FeedbackEffects& FeedbackEffects::AddTo(GameObject& object, const FeedbackTuning& looks) {
    auto& effects = object.AddComponent<FeedbackEffects>();
    for (std::size_t i = 0; i < FeedbackCount; ++i) {
        const Wiring& wiring = Wirings()[i];
        const FeedbackLook& look = looks.events[i];
        Answer& answer = effects._answers[i];
        answer.voice = wiring.voice;
        // Sets the volume on this event's copy, so events that share a clip and source can still
        // differ in loudness.
        if (answer.voice) answer.voice->volume = look.volume;
        answer.height = look.burst.height;
        GameObject& holder = object.engine().CreateObject(wiring.name, &object.transform());
        auto& particles = holder.AddComponent<ParticleSystem>();
        particles.settings = BurstOf(look.burst);
        // Made to the new size now: the settings were set after the component's creation.
        particles.Awake();
        effects.bursts[i] = &particles;
    }
    // Copied, so Wobble does not depend on `looks` outliving this call.
    effects._wobble = looks.wobble;
    return effects;
}

void FeedbackEffects::Play(Feedback event, Vector3 at) {
    if (FeedbackEffects* effects = I.Get()) effects->Respond(event, at);
}

// The voice comes first and does not depend on the position or the burst; likewise a scene without
// a sound manager still shows the burst.
void FeedbackEffects::Respond(Feedback event, Vector3 at) {
    const Answer& answer = _answers[static_cast<std::size_t>(event)];
    if (answer.voice)
        if (SoundManager* sound = SoundManager::I.Get()) sound->PlayVoice(*answer.voice);
    ParticleSystem* burst = bursts[static_cast<std::size_t>(event)].Get();
    // A position that is no number would put the particles nowhere; the voice alone answers then.
    if (!burst || !Math::IsFinite(at)) return;
    // Lifts the burst by the tuned height: an event at (4, 0, 2) with a height of 0.5 bursts from
    // (4, 0.5, 2).
    burst->transform().SetPosition(at + Vector3{0, answer.height, 0});
    burst->Play();
}

// `rest` must be the upright pose, not the rotation of the moment: passing a half-leaned rotation
// would make repeated hits add up to a lasting tilt.
TweenHandle FeedbackEffects::Wobble(Transform& target, Quaternion rest) {
    const FeedbackEffects* effects = I.Get();
    if (!effects) return {};
    const WobbleLook look = effects->_wobble;
    // The target can be gone by the time the lean completes, so the callback holds a Ref and
    // checks it instead of keeping a raw reference.
    Ref<Transform> leaning = &target;
    // The lean is applied on top of `rest`: with leanDegrees at 10 it is 10 degrees in x and 5 in
    // z.
    return Tween::LocalRotate(target, rest * Math::Euler(look.leanDegrees, 0, look.leanDegrees * 0.5f),
                              look.leanTime)
        .OnComplete([leaning, rest, settle = look.settleTime] {
            if (Transform* t = leaning.Get()) Tween::LocalRotate(*t, rest, settle);
        });
}

const ParticleSystem* FeedbackEffects::Burst(Feedback event) const {
    return bursts[static_cast<std::size_t>(event)].Get();
}

// Reads the fixed table, so it works without any effects in the scene.
const char* FeedbackEffects::NameOf(Feedback event) {
    return Wirings()[static_cast<std::size_t>(event)].name;
}

} // namespace Harvest
