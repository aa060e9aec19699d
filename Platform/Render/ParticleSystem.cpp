/*
 * Runs a particle effect in a pool whose first _live entries are the live particles. Play resets
 * the timers and emits the burst; each Update then emits for a loop, or ends a one-shot whose
 * duration has passed, before it ages and moves the particles. Emit takes the slot at _live and a
 * death gives one back, so particles do not keep their order.
 */
#include "Platform/Render/ParticleSystem.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Transform.h"

#include <algorithm>

namespace Platform {

namespace {
// Particles use their own generator so that effects never shift the game's random sequence.
std::uint32_t NextParticleRandom() {
    // The seed must not be zero: xorshift maps zero to itself and any other state to a non-zero
    // one.
    static std::uint32_t state = 0x9e3779b9u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}
float ParticleRandom(float min, float max) {
    return min + (max - min) * (NextParticleRandom() / 4294967295.f);
}
Vector3 RandomDirection() {
    for (;;) {
        Vector3 v{ParticleRandom(-1, 1), ParticleRandom(-1, 1), ParticleRandom(-1, 1)};
        float lengthSquared = glm::dot(v, v);
        // Points outside the unit ball are drawn again, which keeps directions even instead of
        // favouring the cube's corners. The lower bound avoids dividing by a length near zero.
        if (lengthSquared > 0.0001f && lengthSquared <= 1.f) return v / std::sqrt(lengthSquared);
    }
}
// A direction squashed toward the horizontal plane by `spread` (0 flat, 1 unchanged), still of length 1.
Vector3 Spread(Vector3 direction, float spread) {
    if (spread == 1.f) return direction;
    direction.y *= std::clamp(spread, 0.f, 1.f);
    float length = glm::length(direction);
    // A nearly vertical direction squashed flat has almost no length left to normalize, so +x
    // stands in.
    return length > 1e-3f ? direction / length : Vector3{1, 0, 0};
}
} // namespace

void ParticleSystem::Awake() {
    // At least one slot is made, so an empty pool in Play means that Awake has not run.
    _particles.resize(static_cast<std::size_t>(std::max(settings.maxParticles, 1)));
    _live = 0;
}

void ParticleSystem::OnEnable() {
    gameObject().engine().Track(*this);
}

void ParticleSystem::OnDisable() {
    gameObject().engine().Untrack(*this);
}

void ParticleSystem::Play() {
    if (_particles.empty()) Awake();
    ++_playCount;
    _playing = true;
    _playTime = 0;
    _emitDebt = 0;
    Emit(settings.burstCount);
}

void ParticleSystem::Stop() {
    _playing = false;
}

void ParticleSystem::Emit(int count) {
    Vector3 origin = transform().Position();
    // A full pool ends the loop early, and the particles that do not fit are dropped.
    for (int i = 0; i < count && _live < _particles.size(); ++i) {
        Particle& p = _particles[_live++];
        Vector3 direction = Spread(RandomDirection(), settings.verticalSpread);
        p.position = origin + direction * settings.emitRadius;
        p.velocity = direction * settings.startSpeed * ParticleRandom(0.5f, 1.f);
        p.age = 0;
        p.lifetime = settings.lifetime * ParticleRandom(0.7f, 1.f);
    }
}

void ParticleSystem::Update() {
    float dt = Time::DeltaTime();
    if (_playing) {
        _playTime += dt;
        if (settings.loop) {
            // The debt carries fractions between frames: 30 per second at 0.05 s adds 1.5, so one
            // particle is emitted and 0.5 kept; the next frame reaches 2 and emits two.
            _emitDebt += settings.ratePerSecond * dt;
            int whole = static_cast<int>(_emitDebt);
            _emitDebt -= static_cast<float>(whole);
            Emit(whole);
        } else if (_playTime >= settings.duration) {
            _playing = false;
        }
    }
    // Age the particles; dead ones swap with the last live one.
    for (std::size_t i = 0; i < _live;) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put, because the particle moved into this slot has not been aged yet
            // in this frame.
            p = _particles[--_live];
            continue;
        }
        p.velocity.y -= settings.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

} // namespace Platform
