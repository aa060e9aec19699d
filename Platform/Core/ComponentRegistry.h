// ComponentRegistry: the components of one kind that are switched on, in creation order, for the engine
// to hand to whoever asks every frame (renderers, cameras, lights). Filing and unfiling cost a binary
// search, and a component taken out leaves a hole that the next reading closes, so switching a scene's
// worth of components off (a land shut at build, a whole scene at quit) costs one pass, not one per
// component. Depends on Component only.
#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

class Component;

class ComponentRegistry {
public:
    /// Files `component`, numbered `creation` (its place in creation order), unless it is filed already.
    void File(Component& component, std::uint64_t creation);
    /// Takes `component`, numbered `creation`, out, if it is filed.
    void Unfile(const Component& component, std::uint64_t creation);
    /// The filed components in creation order.
    const std::vector<Component*>& Components() const;

private:
    void CloseHoles() const;

    // Side by side: each filed component with its creation number; a component taken out leaves a null
    // beside its number until the holes are closed, so the numbers stay sorted for the search.
    mutable std::vector<Component*> _components;
    mutable std::vector<std::uint64_t> _creations;
    mutable std::size_t _holes = 0;
};

} // namespace Platform
