// SeeThroughController: keeps the player in sight behind a piece of scenery (a stall's roof and
// counter). Late in each frame it looks along the lines from the main camera to the player's feet, middle
// and head; while any of them passes through one of its meshes, all its meshes ease to a see-through
// alpha, and back to solid once the lines are clear. It changes only how the meshes draw. The scenery
// stands still: where its meshes are is taken once, when the scene starts.
// Depends on the camera and the mesh renderers.
#pragma once

#include "Platform/Core/Component.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <vector>

namespace Harvest {

class SeeThroughController : public Platform::Component {
public:
    /// Whom the scenery must not hide (the player).
    Platform::Ref<Platform::Transform> target;
    /// The alpha the meshes fade to while they stand in the way, and how fast.
    SeeThroughTuning tuning;

    void Start() override;
    void LateUpdate() override;

    /// The alpha the meshes draw with now; 1 when solid.
    float Alpha() const { return _alpha; }
    /// Whether the line from `eye` to `point` passes through one of the meshes.
    bool Blocks(Platform::Vector3 eye, Platform::Vector3 point) const;

private:
    struct Piece {
        Platform::Ref<Platform::MeshRenderer> renderer;
        /// From the world into the mesh's own space, where it fills the unit box about the origin.
        Platform::Matrix4 worldToMesh;
    };
    void Apply();

    std::vector<Piece> _pieces;
    float _alpha = 1.f;
};

} // namespace Harvest
