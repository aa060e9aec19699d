/*
 * Start stores, for each mesh under this object, the matrix that takes world points into the
 * mesh's unit box. LateUpdate carries both ends of three sight lines through those matrices and
 * tests them against that box. The answer sets the goal that _alpha moves towards, and Apply
 * writes to the materials only when _alpha has changed. A mesh moved after Start is still tested
 * where it stood then.
 */
#include "Scripts/Game/SeeThroughController.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

namespace {

// Heights on the player, from his position, that must stay in sight: feet, middle and head.
constexpr float SightHeights[] = {0.3f, 1.1f, 1.9f};

// Whether the segment from `a` to `b` meets the box from -0.5 to 0.5 on every axis (slab test).
bool SegmentMeetsUnitBox(Vector3 a, Vector3 b) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        float from = a[axis], along = b[axis] - a[axis];
        // Nearly parallel to this slab, the segment would divide by almost zero; it is either
        // outside the slab for its whole length or not limited by it.
        if (std::abs(along) < 1e-6f) {
            if (std::abs(from) > 0.5f) return false;
            continue;
        }
        float t0 = (-0.5f - from) / along, t1 = (0.5f - from) / along;
        if (t0 > t1) std::swap(t0, t1);
        // Fractions of the segment that lie inside every slab so far: from -2 to 2 on one axis
        // gives 0.375 to 0.625. Starting at 0 to 1 ignores boxes beyond either end.
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

} // namespace

void SeeThroughController::Start() {
    std::vector<MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers);
    _pieces.clear();
    _pieces.reserve(renderers.size());
    for (MeshRenderer* renderer : renderers)
        _pieces.push_back({renderer, glm::inverse(renderer->transform().LocalToWorldMatrix())});
}

bool SeeThroughController::Blocks(Vector3 eye, Vector3 point) const {
    for (const Piece& piece : _pieces) {
        if (!piece.renderer) continue;
        Vector3 a(piece.worldToMesh * Vector4(eye, 1)), b(piece.worldToMesh * Vector4(point, 1));
        if (SegmentMeetsUnitBox(a, b)) return true;
    }
    return false;
}

void SeeThroughController::LateUpdate() {
    const Camera* camera = Camera::Main();
    const Transform* followed = target.Get();
    bool inTheWay = false;
    if (camera && followed) {
        const Vector3 eye = camera->transform().Position(), feet = followed->Position();
        for (float height : SightHeights)
            inTheWay |= Blocks(eye, feet + Vector3{0, height, 0});
    }
    const float goal = inTheWay ? Math::Clamp01(tuning.alpha) : 1.f;
    const float step = (tuning.speed > 0 ? tuning.speed : 0.f) * Time::DeltaTime();
    // Stops exactly on the goal, so the comparison below ends the fade: from 1 to 0.4 with steps
    // of 0.25 it takes 0.75, 0.5, 0.4.
    const float alpha = goal > _alpha ? std::min(goal, _alpha + step) : std::max(goal, _alpha - step);
    if (alpha == _alpha) return;
    _alpha = alpha;
    Apply();
}

void SeeThroughController::Apply() {
    const BlendMode blend = _alpha < 1 ? BlendMode::Transparent : BlendMode::Opaque;
    for (Piece& piece : _pieces) {
        MeshRenderer* renderer = piece.renderer.Get();
        if (!renderer) continue;
        for (Material& material : renderer->Materials()) {
            Color color = material.GetColor();
            color.a = _alpha;
            material.SetColor(color);
            material.SetBlend(blend);
        }
    }
}

} // namespace Harvest
