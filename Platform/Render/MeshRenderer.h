// MeshRenderer: draws one of the engine's built-in meshes, made in code, with the object's transform
// and the renderer's own materials. The desktop backend draws it; headless runs only keep the state.
// Enabled renderers are tracked by the engine (Engine::Tracked), so drawing visits only them.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Render/Material.h"
#include "Platform/Tween/TweenTargets.h"

#include <vector>

namespace Platform {

/// The meshes made in code. Each is centred on its origin and one unit across (a unit cube, a cylinder
/// of diameter 1 and height 1, ...); scale the transform for other sizes.
enum class MeshShape { Box, BevelledBox, Cylinder, Cone, Sphere, Capsule, Disc, Plane };

class MeshRenderer : public Component, public IMaterialTweenTarget {
public:
    MeshShape shape = MeshShape::Box;
    bool castShadows = true;
    bool receiveShadows = true;

    /// The renderer's own material instances; index 0 is the main one.
    std::vector<Material>& Materials() { return _materials; }
    const std::vector<Material>& Materials() const { return _materials; }
    Material& GetMaterial(std::size_t index = 0);
    /// Replaces a material (grows the list when needed).
    void SetMaterial(Material material, std::size_t index = 0);

    void OnEnable() override;
    void OnDisable() override;

private:
    Object& TweenOwner() override { return *this; }
    std::size_t TweenMaterialCount() const override { return _materials.size(); }
    Color TweenMaterialColor(std::size_t index) const override { return _materials[index].GetColor(); }
    void SetTweenMaterialColor(std::size_t index, Color color) override { _materials[index].SetColor(color); }
    float TweenMaterialFloat(std::size_t index, std::string_view name) const override {
        return _materials[index].GetFloat(name);
    }
    void SetTweenMaterialFloat(std::size_t index, std::string_view name, float value) override {
        _materials[index].SetFloat(name, value);
    }

    std::vector<Material> _materials{Material{}};
};

} // namespace Platform
