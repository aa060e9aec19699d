/*
 * Throws the pieces of a fence outward and fades them out over one tween. TakePieces must run
 * first, as Burst works on the list it fills. Burst fixes each piece's start, flight, spin and
 * colour once, and Place then computes the pose from those values and the share of time passed, so
 * no error builds up from frame to frame.
 */
#include "Scripts/Game/FenceBurst.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace Harvest {

using namespace Platform;

namespace {

// A spread in 0..1 from a piece's place in the fence: evenly scattered, the same every run.
float Spread(std::size_t index, float step) {
    // Keeps the fraction of a multiple: with step 0.618034, index 0 gives about 0.618 and index 1
    // about 0.236.
    float value = static_cast<float>(index + 1) * step;
    return value - std::floor(value);
}

} // namespace

void FenceBurst::TakePieces() {
    std::vector<MeshRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers);
    _pieces.clear();
    _pieces.reserve(renderers.size());
    for (MeshRenderer* renderer : renderers) {
        Piece piece;
        piece.renderer = renderer;
        _pieces.push_back(piece);
    }
}

void FenceBurst::Burst(Vector3 from) {
    // A second run would take positions in mid-flight as new starts.
    if (_burst) return;
    _burst = true;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        Piece& piece = _pieces[i];
        MeshRenderer* renderer = piece.renderer.Get();
        if (!renderer) continue;
        Transform& t = renderer->transform();
        piece.start = t.Position();
        Vector3 away{piece.start.x - from.x, 0, piece.start.z - from.z};
        const float length = glm::length(away);
        // A piece right at the burst point has no direction of its own, and dividing by its length
        // would give no usable one, so it flies along +z.
        away = length > 1e-3f && std::isfinite(length) ? away / length : Vector3{0, 0, 1};
        // The factor runs from 0.7 up to 1.3 of the tuned distance.
        piece.flight = away * (look.distance * (0.7f + 0.6f * Spread(i, 0.618034f)));
        piece.rest = t.Rotation();
        piece.spinAxis = Math::Normalize(Vector3{1.f, Spread(i, 0.371f) - 0.5f, Spread(i, 0.733f) - 0.5f});
        // A rail many units long turns slowly; a post spins.
        const Vector3 size = t.LossyScale();
        // The floor of 1 keeps small pieces from spinning faster than tuned; a rail scaled to 4
        // turns a quarter as far.
        const float reach = std::max({size.x, size.y, size.z, 1.f});
        piece.spinDegrees = look.spinDegrees * (0.6f + 0.8f * Spread(i, 0.4142f)) / reach;
        if (!renderer->Materials().empty()) {
            Material& material = renderer->GetMaterial();
            piece.color = material.GetColor();
            material.SetBlend(BlendMode::Transparent);
        }
    }
    Tween::Float(
        0.f, 1.f, look.time,
        [self = Ref<FenceBurst>(this)](float share) {
            if (FenceBurst* burst = self.Get()) burst->Place(share);
        },
        this)
        .SetEase(Ease::Linear);
}

void FenceBurst::Place(float share) {
    _flight = share;
    // A parabola that is zero at both ends and reaches look.height at share 0.5.
    const float arc = 4.f * look.height * share * (1.f - share);
    for (const Piece& piece : _pieces) {
        MeshRenderer* renderer = piece.renderer.Get();
        if (!renderer) continue;
        Transform& t = renderer->transform();
        t.SetPosition(piece.start + piece.flight * share + Vector3{0, arc, 0});
        // With the spin on the right of the rest rotation, the axis is in the piece's own space.
        t.SetRotation(piece.rest * glm::angleAxis(piece.spinDegrees * share * Math::Deg2Rad, piece.spinAxis));
        Color color = piece.color;
        // Fades from the stored colour; scaling the current one would compound each frame.
        color.a *= 1.f - share;
        if (!renderer->Materials().empty()) renderer->GetMaterial().SetColor(color);
        if (share >= 1.f) renderer->gameObject().SetActive(false);
    }
}

} // namespace Harvest
