// FarmScenario: a field of crop triggers on flat ground with walkers (capsule bodies) and flying drops
// (small trigger balls without gravity) moving over it, as the game's busiest moments look to physics.
// Shared by the steady-state test and the physics benchmark, so both measure the same thing.
#pragma once

#include "Platform/Core/Core.h"
#include "Platform/Physics/Physics.h"

#include <cmath>
#include <cstdint>

namespace PhysicsTest {

using namespace Platform;

/// Moves its body at a steady speed, turning now and then, and heads back when it leaves the field.
struct Wanderer : Component {
    float speed = 4;
    float halfField = 10;
    int stepsPerTurn = 50;
    int _steps = 0;
    Vector3 _heading{1, 0, 0};
    Rigidbody* _body = nullptr;

    // The body is looked up once, as a game script keeps its own components.
    void Awake() override { _body = GetComponent<Rigidbody>(); }

    void FixedUpdate() override {
        Vector3 position = transform().Position();
        if (std::abs(position.x) > halfField || std::abs(position.z) > halfField)
            _heading = Math::Normalize(Vector3{-position.x, 0, -position.z});
        else if (++_steps % stepsPerTurn == 0) {
            Vector2 turn = Random::InsideUnitCircle();
            if (Math::Normalize(turn) != Vector2{0})
                _heading = Vector3{turn.x, 0, turn.y} / glm::length(turn);
        }
        if (!_body) return;
        Vector3 velocity = _heading * speed;
        velocity.y = _body->Velocity().y;
        _body->SetVelocity(velocity);
    }
};

struct FarmScenario {
    int crops = 2000;
    int walkers = 200;
    int drops = 300;
    /// Crop spacing in units; the field grows with the crop count at the same density.
    float spacing = 2;

    static FarmScenario Scaled(int scale) { return {2000 * scale, 200 * scale, 300 * scale}; }

    float HalfField() const { return std::ceil(std::sqrt(static_cast<float>(crops))) * spacing * 0.5f; }

    void Build(Engine& engine) const {
        Random::Seed(7);
        float half = HalfField();
        int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(crops))));

        GameObject& ground = engine.CreateObject("Ground");
        ground.SetLayer(Layers::Define("Ground"));
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().SetSize({half * 2 + 20, 1, half * 2 + 20});

        int plantLayer = Layers::Define("Plant");
        for (int i = 0; i < crops; ++i) {
            GameObject& crop = engine.CreateObject("Crop");
            crop.SetLayer(plantLayer);
            crop.SetTag("PlantBlock");
            float x = (static_cast<float>(i % columns) + 0.5f) * spacing - half;
            float z = (static_cast<float>(i / columns) + 0.5f) * spacing - half;
            crop.transform().SetPosition({x, 0.5f, z});
            auto& box = crop.AddComponent<BoxCollider>();
            box.SetSize({1.6f, 1, 1.6f});
            box.SetIsTrigger(true);
        }

        int playerLayer = Layers::Define("Player");
        for (int i = 0; i < walkers; ++i) {
            GameObject& walker = engine.CreateObject("Walker");
            walker.SetLayer(playerLayer);
            walker.SetTag("Player");
            walker.transform().SetPosition({Random::Range(-half, half), 0.9f, Random::Range(-half, half)});
            walker.AddComponent<Rigidbody>();
            auto& capsule = walker.AddComponent<CapsuleCollider>();
            capsule.SetRadius(0.4f);
            capsule.SetHeight(1.8f);
            auto& wanderer = walker.AddComponent<Wanderer>();
            wanderer.halfField = half;
        }

        int dropLayer = Layers::Define("Drop");
        for (int i = 0; i < drops; ++i) {
            GameObject& drop = engine.CreateObject("Drop");
            drop.SetLayer(dropLayer);
            drop.SetTag("PlantDrop");
            drop.transform().SetPosition({Random::Range(-half, half), 0.8f, Random::Range(-half, half)});
            drop.AddComponent<Rigidbody>().SetUseGravity(false);
            auto& sphere = drop.AddComponent<SphereCollider>();
            sphere.SetRadius(0.25f);
            sphere.SetIsTrigger(true);
            auto& wanderer = drop.AddComponent<Wanderer>();
            wanderer.speed = 8;
            wanderer.halfField = half;
            wanderer.stepsPerTurn = 25;
        }
    }
};

} // namespace PhysicsTest
