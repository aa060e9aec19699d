#include "Platform/Physics/Internal/ContactTracker.h"

#include <algorithm>

namespace Platform::PhysicsDetail {

namespace {

constexpr std::size_t InitialCapacity = 1024;

bool KeyLess(const ContactPair& a, const ContactPair& b) {
    if (a.lo.serial != b.lo.serial) return a.lo.serial < b.lo.serial;
    return a.hi.serial < b.hi.serial;
}

} // namespace

ContactTracker::ContactTracker() {
    _touches.reserve(InitialCapacity);
    _current.reserve(InitialCapacity);
    _previous.reserve(InitialCapacity);
    _events.reserve(InitialCapacity);
}

void ContactTracker::BeginStep() {
    _touches.clear();
}

void ContactTracker::AddTouch(ColliderRef a, ColliderRef b, bool trigger, Vector3 point, Vector3 normal,
                              float separation, Vector3 velocityA, Vector3 velocityB) {
    if (a.serial > b.serial) {
        std::swap(a, b);
        std::swap(velocityA, velocityB);
        normal = -normal;
    }
    _touches.push_back({a, b, trigger, {point, normal, separation}, velocityA, velocityB});
}

void ContactTracker::EndStep() {
    std::sort(_touches.begin(), _touches.end(), [](const Touch& a, const Touch& b) {
        if (a.lo.serial != b.lo.serial) return a.lo.serial < b.lo.serial;
        if (a.hi.serial != b.hi.serial) return a.hi.serial < b.hi.serial;
        // Deepest points first, so the ones kept are the ones that matter.
        return a.contact.separation < b.contact.separation;
    });
    _current.clear();
    for (const Touch& touch : _touches) {
        if (_current.empty() || _current.back().lo.serial != touch.lo.serial ||
            _current.back().hi.serial != touch.hi.serial) {
            ContactPair pair;
            pair.lo = touch.lo;
            pair.hi = touch.hi;
            pair.trigger = touch.trigger;
            pair.velocityLo = touch.velocityLo;
            pair.velocityHi = touch.velocityHi;
            _current.push_back(pair);
        }
        ContactPair& pair = _current.back();
        if (pair.contactCount < Collision::MaxContacts) pair.contacts[pair.contactCount++] = touch.contact;
    }

    _events.clear();
    std::size_t p = 0, c = 0;
    while (p < _previous.size() || c < _current.size()) {
        if (c == _current.size() || (p < _previous.size() && KeyLess(_previous[p], _current[c]))) {
            _events.push_back({ContactPhase::Exit, static_cast<std::int32_t>(p++)});
        } else if (p == _previous.size() || KeyLess(_current[c], _previous[p])) {
            _events.push_back({ContactPhase::Enter, static_cast<std::int32_t>(c++)});
        } else {
            _events.push_back({ContactPhase::Stay, static_cast<std::int32_t>(c++)});
            ++p;
        }
    }
    // The walk is in serial order already; bring the phases together without disturbing it.
    std::sort(_events.begin(), _events.end(), [this](const ContactEvent& a, const ContactEvent& b) {
        if (a.phase != b.phase) return a.phase < b.phase;
        return KeyLess(PairOf(a), PairOf(b));
    });
}

void ContactTracker::Advance() {
    _previous.swap(_current);
    _current.clear();
    _events.clear();
}

} // namespace Platform::PhysicsDetail
