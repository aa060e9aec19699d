// SceneParts: the builders every template uses for its look: an empty part placed under a parent, and
// a block: a part drawn with one of the built-in meshes in one colour; and the two pose helpers their
// code-made animation clips share.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Render/MeshRenderer.h"

namespace Harvest::SceneParts {

/// An empty object at `position` in `parent`'s space.
Platform::GameObject& Part(Platform::GameObject& parent, const char* name, Platform::Vector3 position);
/// A mesh object at `position`, scaled, turned by `euler` (degrees) and tinted `color`.
Platform::MeshRenderer& Block(Platform::GameObject& parent, const char* name, Platform::MeshShape shape,
                              Platform::Vector3 position, Platform::Vector3 scale, Platform::Color color,
                              Platform::Vector3 euler = {0, 0, 0}, bool castShadows = true);

// Pose helpers for code-made animation clips; a limb that was destroyed is skipped.
/// Sets `limb`'s local rotation from Euler angles (degrees).
void Pose(const Platform::Ref<Platform::Transform>& limb, Platform::Vector3 euler);
/// Sets `part`'s local height to `restY + offset`, keeping its x and z.
void Lift(const Platform::Ref<Platform::Transform>& part, float restY, float offset);

} // namespace Harvest::SceneParts
