/*
 * Keeps one process-wide table of 32 names, where the index is the layer number and an empty
 * string marks a free slot. Lookups scan it in order, and Define fills the lowest free slot from 3
 * up.
 */
#include "Platform/Core/Layers.h"

#include <array>
#include <string>

namespace Platform {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
} // namespace

int Layers::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so an empty name would otherwise match one.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

int Layers::Define(std::string_view name) {
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = 3; i < 32; ++i) {
        if (names[i].empty()) {
            names[i] = name;
            return i;
        }
    }
    return -1;
}

std::uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    // "Default" and "UI" give bits 0 and 5, a mask of 33.
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

} // namespace Platform
