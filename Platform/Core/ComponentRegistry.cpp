#include "Platform/Core/ComponentRegistry.h"

#include <algorithm>

namespace Platform {

namespace {
// Room for a scene's worth up front, so switching renderers on and off in play allocates nothing.
constexpr std::size_t ReservedComponents = 1024;
} // namespace

void ComponentRegistry::File(Component& component, std::uint64_t creation) {
    if (_components.capacity() == 0) {
        _components.reserve(ReservedComponents);
        _creations.reserve(ReservedComponents);
    }
    auto at = std::lower_bound(_creations.begin(), _creations.end(), creation);
    auto index = at - _creations.begin();
    if (at != _creations.end() && *at == creation) {
        // Switched on again before its hole was closed: it takes its old place.
        if (_components[static_cast<std::size_t>(index)] == nullptr) {
            _components[static_cast<std::size_t>(index)] = &component;
            --_holes;
        }
        return;
    }
    // Holes left by components that are gone for good would pile up where nobody reads the list.
    if (_holes > _components.size() / 2) {
        CloseHoles();
        at = std::lower_bound(_creations.begin(), _creations.end(), creation);
        index = at - _creations.begin();
    }
    _creations.insert(at, creation);
    _components.insert(_components.begin() + index, &component);
}

void ComponentRegistry::Unfile(const Component& component, std::uint64_t creation) {
    auto at = std::lower_bound(_creations.begin(), _creations.end(), creation);
    if (at == _creations.end() || *at != creation) return;
    Component*& slot = _components[static_cast<std::size_t>(at - _creations.begin())];
    if (slot != &component) return;
    slot = nullptr;
    ++_holes;
}

const std::vector<Component*>& ComponentRegistry::Components() const {
    if (_holes > 0) CloseHoles();
    return _components;
}

void ComponentRegistry::CloseHoles() const {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i]) {
            _components[kept] = _components[i];
            _creations[kept] = _creations[i];
            ++kept;
        }
    _components.resize(kept);
    _creations.resize(kept);
    _holes = 0;
}

} // namespace Platform
