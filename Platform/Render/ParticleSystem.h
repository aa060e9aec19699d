// ParticleSystem: a small CPU particle effect drawn as camera-facing quads: one-shot bursts (a sale,
// a level-up) and loops (the sickle's trail, the shoes). Particles live in a fixed pool made when the
// component is created, so playing an effect never allocates.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"

#include <vector>

namespace Platform {

struct ParticleSettings {
    /// Particles made at once by Play (bursts) and per second while playing (loops).
    int burstCount = 20;
    float ratePerSecond = 0.f;
    bool loop = false;
    /// Seconds a burst-only effect counts as playing; loops play until Stop.
    float duration = 1.f;
    float lifetime = 0.8f;
    float startSpeed = 4.f;
    float startSize = 0.3f;
    float endSize = 0.f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    /// Downward acceleration in units per second squared.
    float gravity = 4.f;
    /// Particles leave from a sphere of this radius around the object.
    float emitRadius = 0.2f;
    /// Scales the upward part of each particle's direction: 1 bursts in every direction, 0 in a flat
    /// ring around the object.
    float verticalSpread = 1.f;
    /// Capacity of the particle pool.
    int maxParticles = 64;
};

struct Particle {
    Vector3 position{0};
    Vector3 velocity{0};
    float age = 0;
    float lifetime = 0;
};

class ParticleSystem : public Component {
public:
    ParticleSettings settings;

    void Awake() override;
    void Update() override;
    /// While on, the system is in the engine's registry of particle systems, which the renderer reads.
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    /// Stops emitting; live particles fade out on their own.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// How many times Play was called (for tests and headless checks).
    int PlayCount() const { return _playCount; }

    /// Live particles in world space, for drawing.
    const std::vector<Particle>& Particles() const { return _particles; }
    std::size_t LiveCount() const { return _live; }

private:
    void Emit(int count);

    std::vector<Particle> _particles;
    std::size_t _live = 0;
    bool _playing = false;
    float _playTime = 0;
    float _emitDebt = 0;
    int _playCount = 0;
};

} // namespace Platform
