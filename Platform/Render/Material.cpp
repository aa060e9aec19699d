/*
 * Named floats sit in a plain list searched from the front by exact name; setting an existing name
 * overwrites its entry, so names stay unique.
 */
#include "Platform/Render/Material.h"

namespace Platform {

float Material::GetFloat(std::string_view name, float fallback) const {
    for (const auto& p : _floats)
        if (p.name == name) return p.value;
    return fallback;
}

void Material::SetFloat(std::string_view name, float value) {
    for (auto& p : _floats) {
        if (p.name == name) {
            p.value = value;
            return;
        }
    }
    _floats.push_back({std::string(name), value});
}

} // namespace Platform
