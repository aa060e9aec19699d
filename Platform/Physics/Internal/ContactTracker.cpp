/*
 * Gathers one step's touch points, merges them into one record per collider pair and compares
 * those pairs with the previous step's to produce enter, stay and exit events. A step runs
 * BeginStep, any number of AddTouch calls, EndStep, reading of the events, then Advance. Both pair
 * lists are sorted by serials, so a single merge walk finds the differences. Events hold indices
 * into those lists, so they must be read before Advance swaps them.
 */
#include "Platform/Physics/Internal/ContactTracker.h"

#include <algorithm>

namespace Platform::PhysicsDetail {

namespace {

bool KeyLess(const ContactPair& a, const ContactPair& b) {
    if (a.lo.serial != b.lo.serial) return a.lo.serial < b.lo.serial;
    return a.hi.serial < b.hi.serial;
}

} // namespace

// These are starting capacities, not limits; a busier step still grows the vectors.
ContactTracker::ContactTracker(std::size_t touches) {
    _touches.reserve(touches);
    _order.reserve(touches);
    _current.reserve(touches);
    _contacts.reserve(touches);
    _previous.reserve(touches);
    _events.reserve(touches);
    _walk.reserve(touches);
}

void ContactTracker::BeginStep() {
    _touches.clear();
}

void ContactTracker::AddTouch(ColliderRef a, ColliderRef b, bool trigger, Vector3 point, Vector3 normal,
                              float separation, Vector3 velocityA, Vector3 velocityB) {
    // Ordering by serial gives a pair one key whichever way round it is reported. With serials 9
    // and 4 the sides swap, so the normal must flip to keep pointing from `hi` toward `lo`.
    if (a.serial > b.serial) {
        std::swap(a, b);
        std::swap(velocityA, velocityB);
        normal = -normal;
    }
    _touches.push_back({a, b, trigger, {point, normal, separation}, velocityA, velocityB});
}

void ContactTracker::EndStep() {
    // Sort small keys rather than the touches themselves: by pair, deepest points first within a pair,
    // so the ones kept are the ones that matter.
    _order.clear();
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        const Touch& touch = _touches[i];
        // With `lo` in the high half, pair (2, 7) sorts before (3, 4), the same order as KeyLess,
        // which the walk below relies on.
        std::uint64_t pair = (static_cast<std::uint64_t>(touch.lo.serial) << 32) | touch.hi.serial;
        _order.push_back({pair, touch.contact.separation, static_cast<std::uint32_t>(i)});
    }
    std::sort(_order.begin(), _order.end(), [](const TouchKey& a, const TouchKey& b) {
        if (a.pair != b.pair) return a.pair < b.pair;
        return a.separation < b.separation;
    });
    _current.clear();
    _contacts.clear();
    for (const TouchKey& key : _order) {
        const Touch& touch = _touches[key.touch];
        if (_current.empty() || _current.back().lo.serial != touch.lo.serial ||
            _current.back().hi.serial != touch.hi.serial) {
            ContactPair pair;
            pair.lo = touch.lo;
            pair.hi = touch.hi;
            pair.trigger = touch.trigger;
            pair.velocityLo = touch.velocityLo;
            pair.velocityHi = touch.velocityHi;
            pair.firstContact = static_cast<std::int32_t>(_contacts.size());
            _current.push_back(pair);
        }
        // A pair's touches come one after another, so its points lie together.
        ContactPair& pair = _current.back();
        // Trigger pairs keep no points, and a solid pair's fifth and shallower ones are dropped.
        if (!pair.trigger && pair.contactCount < Collision::MaxContacts) {
            _contacts.push_back(touch.contact);
            ++pair.contactCount;
        }
    }

    // One walk over both steps' pairs, in serial order.
    _walk.clear();
    std::size_t p = 0, c = 0;
    while (p < _previous.size() || c < _current.size()) {
        // Previous (1,2), (1,5) against current (1,5), (3,4) gives exit 0, stay 0, enter 1. The
        // size tests come first so neither list is read past its end.
        if (c == _current.size() || (p < _previous.size() && KeyLess(_previous[p], _current[c]))) {
            _walk.push_back({ContactPhase::Exit, static_cast<std::int32_t>(p++)});
        } else if (p == _previous.size() || KeyLess(_current[c], _previous[p])) {
            _walk.push_back({ContactPhase::Enter, static_cast<std::int32_t>(c++)});
        } else {
            _walk.push_back({ContactPhase::Stay, static_cast<std::int32_t>(c++)});
            ++p;
        }
    }
    // Exits, then enters, then stays, each keeping the walk's serial order.
    _events.clear();
    for (ContactPhase phase : {ContactPhase::Exit, ContactPhase::Enter, ContactPhase::Stay})
        for (const ContactEvent& event : _walk)
            if (event.phase == phase) _events.push_back(event);
}

void ContactTracker::Advance() {
    // Swapping keeps both buffers' capacity for reuse.
    _previous.swap(_current);
    _current.clear();
    _events.clear();
}

} // namespace Platform::PhysicsDetail
