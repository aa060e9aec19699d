/*
 * Hands out the renderer's materials by index and keeps the renderer tracked while it is enabled.
 */
#include "Platform/Render/MeshRenderer.h"

#include "Platform/Core/Engine.h"

namespace Platform {

Material& MeshRenderer::GetMaterial(std::size_t index) {
    // Callers can empty the list through Materials(), and back() below needs at least one element.
    if (_materials.empty()) _materials.emplace_back();
    return index < _materials.size() ? _materials[index] : _materials.back();
}

void MeshRenderer::SetMaterial(Material material, std::size_t index) {
    // Gaps are filled with default materials: setting index 3 in a list of one also creates 1 and
    // 2.
    if (index >= _materials.size()) _materials.resize(index + 1);
    _materials[index] = std::move(material);
}

void MeshRenderer::OnEnable() {
    gameObject().engine().Track(*this);
}

void MeshRenderer::OnDisable() {
    gameObject().engine().Untrack(*this);
}

} // namespace Platform
