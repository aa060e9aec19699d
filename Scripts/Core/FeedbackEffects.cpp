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

// What one event sounds and shows. Events whose own component already plays a clip (a cut's drop
// sound, a pickup's collect sound) have no voice here.
struct Response {
    const char* name;
    std::optional<Voice> voice;
    ParticleSettings burst;
    /// Height above the event's position at which the burst starts.
    float height = 1.f;
};

ParticleSettings Puff(int count, float speed, float size, Color from, Color to, float gravity,
                      float lifetime) {
    ParticleSettings s;
    s.burstCount = count;
    s.duration = lifetime;
    s.lifetime = lifetime;
    s.startSpeed = speed;
    s.startSize = size;
    s.startColor = from;
    s.endColor = to;
    s.gravity = gravity;
    // Room for a few bursts at once: ten crops cut by one swing still puff (some with fewer leaves).
    s.maxParticles = count * 4;
    return s;
}

const std::array<Response, FeedbackCount>& Responses() {
    using S = SoundManager;
    static const std::array<Response, FeedbackCount> answers = [] {
        std::array<Response, FeedbackCount> a{};
        auto at = [&a](Feedback event) -> Response& { return a[static_cast<std::size_t>(event)]; };
        const Color leaf = Color::Hex(0x7ccf4a), gold = Color::Hex(0xffd34d);

        at(Feedback::CropHit) = {"crop hit", Voice{&S::hitAudioSource, &S::hitSound, 0.45f, true},
                                 Puff(6, 2.5f, 0.16f, leaf, Color::Hex(0xd8f08a, 0), 5, 0.4f), 1.f};
        at(Feedback::Cut) = {"cut", std::nullopt,
                             Puff(16, 3.5f, 0.26f, leaf, Color::Hex(0x4f9a2c, 0), 4, 0.7f), 0.8f};
        at(Feedback::Pickup) = {"pickup", std::nullopt,
                                Puff(10, 2.f, 0.2f, Color::Hex(0xfffbe0), Color::Hex(0x9ff3ff, 0), -2, 0.5f),
                                1.2f};
        at(Feedback::SaleCoins) = {"sale coins", std::nullopt,
                                   Puff(8, 3.f, 0.22f, gold, Color::Hex(0xffb100, 0), 7, 0.6f), 1.5f};
        at(Feedback::Payment) = {"payment", Voice{&S::feedbackAudioSource, &S::collectSound, 0.7f, false},
                                 Puff(20, 5.f, 0.28f, gold, Color::Hex(0xffb100, 0), 9, 0.8f), 1.5f};
        ParticleSettings ring = Puff(36, 8.f, 0.34f, Color::Hex(0xfff4b0), Color::Hex(0x7ccf4a, 0), 0, 0.9f);
        ring.verticalSpread = 0;
        ring.emitRadius = 0.8f;
        at(Feedback::LandOpened) = {
            "land opened", Voice{&S::feedbackAudioSource, &S::levelUpSound, 0.9f, false}, ring, 0.3f};
        at(Feedback::Loot) = {"loot", Voice{&S::feedbackAudioSource, &S::collectSound, 1.f, false},
                              Puff(28, 6.f, 0.3f, gold, Color::Hex(0xff8fab, 0), 9, 0.9f), 0.8f};
        at(Feedback::LevelUp) = {
            "level-up", std::nullopt,
            Puff(30, 6.f, 0.36f, Color::Hex(0xffffff), Color::Hex(0xffe066, 0), -1, 0.5f), 1.2f};
        at(Feedback::PlayerHit) = {
            "player hit", Voice{&S::hitAudioSource, &S::hitSound, 0.8f, true},
            Puff(8, 3.5f, 0.18f, Color::Hex(0xff6a5a), Color::Hex(0xffd0c0, 0), 6, 0.35f), 1.2f};
        const Color dust = Color::Hex(0xf2efe6);
        at(Feedback::Death) = {"death", Voice{&S::feedbackAudioSource, &S::dropSound, 1.f, false},
                               Puff(24, 3.f, 0.45f, dust, Color::Hex(0xb8b4aa, 0), -1.5f, 0.8f), 1.f};
        at(Feedback::Respawn) = {"respawn", Voice{&S::feedbackAudioSource, &S::upgradeSound, 0.6f, false},
                                 Puff(24, 3.f, 0.45f, dust, Color::Hex(0x9ff3ff, 0), -1.5f, 0.8f), 1.f};
        at(Feedback::Purchase) = {
            "purchase", Voice{&S::feedbackAudioSource, &S::upgradeSound, 1.f, false},
            Puff(24, 4.f, 0.3f, Color::Hex(0xfffbe0), Color::Hex(0xffd34d, 0), -3, 0.9f), 1.4f};
        return a;
    }();
    return answers;
}

const Response& ResponseTo(Feedback event) {
    return Responses()[static_cast<std::size_t>(event)];
}

} // namespace

FeedbackEffects& FeedbackEffects::AddTo(GameObject& object) {
    auto& effects = object.AddComponent<FeedbackEffects>();
    for (std::size_t i = 0; i < FeedbackCount; ++i) {
        const Response& answer = Responses()[i];
        GameObject& holder = object.engine().CreateObject(answer.name, &object.transform());
        auto& particles = holder.AddComponent<ParticleSystem>();
        particles.settings = answer.burst;
        // Made to the new size now: the settings were set after the component's creation.
        particles.Awake();
        effects.bursts[i] = &particles;
    }
    return effects;
}

void FeedbackEffects::Play(Feedback event, Vector3 at) {
    if (FeedbackEffects* effects = I.Get()) effects->Answer(event, at);
}

void FeedbackEffects::Answer(Feedback event, Vector3 at) {
    const Response& answer = ResponseTo(event);
    if (answer.voice)
        if (SoundManager* sound = SoundManager::I.Get()) sound->PlayVoice(*answer.voice);
    ParticleSystem* burst = bursts[static_cast<std::size_t>(event)].Get();
    // A position that is no number would put the particles nowhere; the voice alone answers then.
    if (!burst || !Math::IsFinite(at)) return;
    burst->transform().SetPosition(at + Vector3{0, answer.height, 0});
    burst->Play();
}

TweenHandle FeedbackEffects::Wobble(Transform& target, Quaternion rest) {
    constexpr float LeanDegrees = 12.f, LeanTime = 0.06f, SettleTime = 0.14f;
    Ref<Transform> leaning = &target;
    return Tween::LocalRotate(target, rest * Math::Euler(LeanDegrees, 0, LeanDegrees * 0.5f), LeanTime)
        .OnComplete([leaning, rest] {
            if (Transform* t = leaning.Get()) Tween::LocalRotate(*t, rest, SettleTime);
        });
}

const ParticleSystem* FeedbackEffects::Burst(Feedback event) const {
    return bursts[static_cast<std::size_t>(event)].Get();
}

const char* FeedbackEffects::NameOf(Feedback event) {
    return ResponseTo(event).name;
}

} // namespace Harvest
