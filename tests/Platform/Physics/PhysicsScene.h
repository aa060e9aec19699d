// Test fixture for physics: an engine with a PhysicsWorld, helpers that place bodies and colliders, and
// a component that writes down every contact callback it receives.
#pragma once

#include "Platform/Core/Core.h"
#include "Platform/Physics/Physics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PhysicsTest {

using namespace Platform;

enum class Contact { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

/// Writes down each contact callback with the step it came in and the other object's name.
struct ContactLog : Component {
    struct Entry {
        std::uint64_t frame;
        Contact kind;
        std::string other;
        Collision collision;
    };
    std::vector<Entry> entries;

    int Count(Contact kind, const std::string& other = "") const {
        int n = 0;
        for (const Entry& e : entries)
            if (e.kind == kind && (other.empty() || e.other == other)) ++n;
        return n;
    }
    std::vector<std::uint64_t> Frames(Contact kind) const {
        std::vector<std::uint64_t> frames;
        for (const Entry& e : entries)
            if (e.kind == kind) frames.push_back(e.frame);
        return frames;
    }
    void Note(Contact kind, Collider& other, const Collision& collision = {}) {
        entries.push_back({Time::FrameCount(), kind, other.gameObject().Name(), collision});
    }
    void OnTriggerEnter(Collider& other) override { Note(Contact::TriggerEnter, other); }
    void OnTriggerStay(Collider& other) override { Note(Contact::TriggerStay, other); }
    void OnTriggerExit(Collider& other) override { Note(Contact::TriggerExit, other); }
    void OnCollisionEnter(const Collision& c) override { Note(Contact::CollisionEnter, *c.collider, c); }
    void OnCollisionStay(const Collision& c) override { Note(Contact::CollisionStay, *c.collider, c); }
    void OnCollisionExit(const Collision& c) override { Note(Contact::CollisionExit, *c.collider, c); }
};

/// Counts the warnings logged while it lives.
struct WarningCounter {
    int count = 0;
    int id;
    WarningCounter() {
        id = Log::Subscribe([this](const std::string&, const std::string&, LogType type) {
            if (type == LogType::Warning) ++count;
        });
    }
    ~WarningCounter() { Log::Unsubscribe(id); }
};

class PhysicsScene {
public:
    static constexpr float Step = Engine::FixedDeltaTime;

    Engine engine;
    PhysicsWorld& world;

    PhysicsScene() : world(engine.AddSystem<PhysicsWorld>()) {}

    /// Runs `count` frames of exactly one fixed step each.
    void Run(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.Frame(Step);
    }

    GameObject& Make(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject& object = engine.CreateObject(name, parent);
        object.transform().SetPosition(position);
        return object;
    }
    BoxCollider& Box(GameObject& object, Vector3 size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return box;
    }
    SphereCollider& Sphere(GameObject& object, float radius, bool trigger = false) {
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetIsTrigger(trigger);
        return sphere;
    }
    Rigidbody& Body(GameObject& object, bool gravity = false) {
        auto& body = object.AddComponent<Rigidbody>();
        body.SetUseGravity(gravity);
        return body;
    }
    ContactLog& Log(GameObject& object) { return object.AddComponent<ContactLog>(); }

    /// A flat static floor whose top is at y = 0.
    GameObject& Ground() {
        GameObject& ground = Make("Ground", {0, -0.5f, 0});
        Box(ground, {200, 1, 200});
        return ground;
    }
};

} // namespace PhysicsTest
