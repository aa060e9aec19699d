/*
 * Gives each object a slot in a shared generation table and reuses the slots of retired ones.
 * Construction and Retire each move the generation on by one: the first life of a slot has 1,
 * Retire makes it 2, and the next object there gets 3, so a handle holding 1 no longer matches.
 */
#include "Platform/Core/Object.h"

#include <vector>

namespace Platform {

namespace {
// Generation per slot; odd while a live object holds the slot. Slot 0 is never used.
std::vector<std::uint32_t>& Generations() {
    static std::vector<std::uint32_t> generations(1, 0);
    return generations;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
} // namespace

Object::Object() {
    auto& generations = Generations();
    auto& free = FreeSlots();
    if (free.empty()) {
        _handle.slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(1);
    } else {
        _handle.slot = free.back();
        free.pop_back();
        ++generations[_handle.slot];
    }
    _handle.generation = generations[_handle.slot];
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // The destructor calls this again after an early Retire; a second pass would free the slot
    // twice.
    if (_destroyed) return;
    _destroyed = true;
    auto& generations = Generations();
    ++generations[_handle.slot];
    FreeSlots().push_back(_handle.slot);
}

bool Object::IsLive(Handle handle) {
    const auto& generations = Generations();
    // A default Handle would otherwise match entry 0, whose generation is also 0.
    return handle.slot != 0 && handle.slot < generations.size() &&
           generations[handle.slot] == handle.generation;
}

} // namespace Platform
