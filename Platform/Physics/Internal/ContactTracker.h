// ContactTracker: turns the touching collider pairs of each step into enter, stay and exit events by
// comparing them with the pairs of the step before. Colliders are named by slot and switch-on serial, so
// a collider switched off (or destroyed) and on again is a new partner, and a pair whose collider went
// away can be recognised as stale instead of dereferenced. No Bullet here; buffers are reused, so a
// steady step allocates nothing.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Physics/Collision.h"

#include <cstdint>
#include <vector>

namespace Platform::PhysicsDetail {

/// A collider as the tracker knows it: its slot in the world and the serial of its current switch-on.
struct ColliderRef {
    std::int32_t slot = -1;
    std::uint32_t serial = 0;
};

enum class ContactPhase : std::uint8_t { Exit, Enter, Stay };

/// Two colliders touching during one step. `lo` has the smaller serial.
struct ContactPair {
    ColliderRef lo;
    ColliderRef hi;
    bool trigger = false;
    /// Solid pairs: up to Collision::MaxContacts points, deepest first (ContactTracker::ContactsOf); their
    /// normals point from `hi` toward `lo`.
    int contactCount = 0;
    std::int32_t firstContact = 0;
    Vector3 velocityLo{0};
    Vector3 velocityHi{0};
};

struct ContactEvent {
    ContactPhase phase;
    /// Index into the current pairs (enter, stay) or the previous ones (exit).
    std::int32_t pair;
};

class ContactTracker {
public:
    /// Room for `touches` touches and as many pairs up front.
    explicit ContactTracker(std::size_t touches);

    /// Starts gathering the touches of a new step.
    void BeginStep();
    /// One touching point between `a` and `b`; `normal` points from `b` toward `a`.
    void AddTouch(ColliderRef a, ColliderRef b, bool trigger, Vector3 point, Vector3 normal, float separation,
                  Vector3 velocityA, Vector3 velocityB);
    /// Merges the touches into pairs and compares them with the previous step's: exits first, then
    /// enters, then stays, each in serial order.
    void EndStep();
    const std::vector<ContactEvent>& Events() const { return _events; }
    const ContactPair& PairOf(const ContactEvent& event) const {
        return event.phase == ContactPhase::Exit ? _previous[event.pair] : _current[event.pair];
    }
    /// The contact points of one of this step's pairs (an enter or a stay), kept apart from the pairs so the
    /// many trigger pairs stay small.
    const ContactPoint* ContactsOf(const ContactPair& pair) const {
        return _contacts.data() + pair.firstContact;
    }
    /// After the events were delivered: this step's pairs become the previous ones.
    void Advance();

private:
    struct Touch {
        ColliderRef lo;
        ColliderRef hi;
        bool trigger;
        ContactPoint contact;
        Vector3 velocityLo;
        Vector3 velocityHi;
    };

    /// What a touch is sorted by, small so that sorting moves little: the pair's serials, the depth.
    struct TouchKey {
        std::uint64_t pair;
        float separation;
        std::uint32_t touch;
    };

    std::vector<Touch> _touches;
    std::vector<TouchKey> _order;
    std::vector<ContactPair> _current;
    std::vector<ContactPoint> _contacts;
    std::vector<ContactPair> _previous;
    std::vector<ContactEvent> _events;
    std::vector<ContactEvent> _walk;
};

} // namespace Platform::PhysicsDetail
