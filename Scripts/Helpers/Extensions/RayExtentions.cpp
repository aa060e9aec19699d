/*
 * Casts rays from a camera and reports what they hit, or where the pointer meets a plane. Each
 * public function picks a ray (through the pointer, along the camera's forward axis or towards a
 * target), a reach, a layer mask and a Filter, then hands them to NearestHit or AllHits. The
 * values of the Ray argument take no part in the result. The plane functions use arithmetic alone
 * and need no collider. Without a camera the ray is empty, which the queries treat as a miss.
 */
#include "Scripts/Helpers/Extensions/RayExtentions.h"

#include "Platform/Core/Layers.h"
#include "Platform/Core/Log.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Physics.h"
#include "Scripts/Helpers/GameLayers.h"

#include <cmath>
#include <optional>
#include <string>

namespace Harvest::RayExtentions {

using Platform::Physics;
using Platform::RaycastHit;
using Platform::Vector2;

namespace {

// Below this |direction · normal| the ray counts as parallel to the plane; both are unit vectors.
constexpr float ParallelEpsilon = 1e-6f;

// Filled by position in the braces below, so the order of the fields matters. It owns neither the
// tag's text nor the object; both need to outlive the query only.
struct Filter {
    std::string_view tag;
    // True where an empty tag switches the tag test off; false where the tag is required.
    bool emptyTagPasses = true;
    // When set, the hit object must be `object` (a null one matches nothing).
    bool matchObject = false;
    const GameObject* object = nullptr;
};

bool Passes(const GameObject& hit, const Filter& filter) {
    if (!(filter.emptyTagPasses && filter.tag.empty()) && !hit.CompareTag(filter.tag)) return false;
    // Objects are compared by address, so another object with the same tag and name does not
    // match.
    return !filter.matchObject || &hit == filter.object;
}

Platform::Ray PointerRayOf(const Camera& camera) {
    return camera.ScreenPointToRay(Vector2(Platform::Input::PointerPosition()));
}

std::optional<Platform::Ray> PointerRay() {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return PointerRayOf(*camera);
}

// The direction is normalised, so the reach counts in world units. The target sets only the
// direction: the ray does not stop there, and the hit may be something in front of the target or
// beyond it.
std::optional<Platform::Ray> CameraToTargetRay(const Transform& target) {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    Vector3 origin = camera->transform().Position();
    return Platform::Ray{origin, Platform::Math::Normalize(target.Position() - origin)};
}

std::optional<Platform::Ray> CameraForwardRay(const Camera* camera) {
    // A null camera means the main one; the ray is empty only when that is missing too.
    if (!camera) camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Platform::Ray{camera->transform().Position(), camera->transform().Forward()};
}

// The cast yields a single hit and the filter is applied to it afterwards. An object that fails
// the filter therefore blocks the ray: with a crate in front of the tagged object, the result is a
// miss and the search does not go on behind the crate.
HitInfo NearestHit(const std::optional<Platform::Ray>& ray, float reach, std::uint32_t mask,
                   const Filter& filter) {
    HitInfo info;
    RaycastHit hit;
    // The ray is tested first because the cast dereferences it. A miss returns the HitInfo as
    // constructed, so callers that pass on only `hitPoint` return its default value then.
    if (!ray || !Physics::Raycast(ray->origin, ray->direction, reach, mask, hit) || !hit.collider)
        return info;
    GameObject& go = hit.collider->gameObject();
    if (!Passes(go, filter)) return info;
    info.isHit = true;
    info.hitPoint = hit.point;
    info.go = &go;
    return info;
}

// The objects of every hit that carries the tag. Reused so that repeated queries allocate nothing once
// the buffers have grown.
std::span<GameObject* const> AllHits(const std::optional<Platform::Ray>& ray, std::string_view tag,
                                     std::uint32_t mask) {
    // The returned span looks into `objects`, so the next call overwrites what an earlier caller
    // still holds. Copy the pointers to keep them, and run these queries from one thread. The
    // pointers do not own the objects.
    static std::vector<RaycastHit> hits;
    static std::vector<GameObject*> objects;
    hits.clear();
    objects.clear();
    if (!ray) return objects;
    Physics::RaycastAll(ray->origin, ray->direction, ShortReach, mask, hits);
    const Filter filter{tag, false};
    // Here each hit is filtered on its own, so an untagged object in front does not hide a tagged
    // one behind it. Duplicates are not removed: an object reported through two colliders is
    // listed twice.
    for (const RaycastHit& hit : hits)
        if (hit.collider && Passes(hit.collider->gameObject(), filter))
            objects.push_back(&hit.collider->gameObject());
    return objects;
}

// Filters of GetRayHitPoint and IsMouseOverObject: an empty tag lets any hit pass, and the forms with an
// object also require the hit to be that object.
Filter AnyObject(std::string_view tag) {
    return Filter{tag, true};
}
Filter OnlyObject(std::string_view tag, const GameObject* go) {
    return Filter{tag, true, true, go};
}

Vector3 ForwardHitPoint(const Camera* camera, const Filter& filter) {
    // Uses LongReach, while PointerOver below uses ShortReach, so the two can disagree about a
    // distant object.
    return NearestHit(CameraForwardRay(camera), LongReach, DefaultLayerMask(), filter).hitPoint;
}

bool PointerOver(const Filter& filter) {
    return NearestHit(PointerRay(), ShortReach, DefaultLayerMask(), filter).isHit;
}

// Intersects the pointer ray with a plane; `axis` is 0, 1 or 2 for x, y or z. For a ray from (0,
// 10, 0) along (0.6, -0.8, 0), axis 1 and value 2, the plane point is (0, 2, 0), so the distance
// is -8 / -0.8 = 10 and the result (6, 2, 0).
Vector3 PointerOnPlane(int axis, float value, bool cameraNormal) {
    const Camera* camera = Camera::Main();
    if (!camera) return Vector3{0};
    const Transform& eye = camera->transform();
    Platform::Ray ray = PointerRayOf(*camera);
    Vector3 point = eye.Position();
    // Any point of the plane will do; the camera's position with one coordinate replaced is at
    // hand.
    point[axis] = value;
    Vector3 normal{0};
    normal[axis] = 1;
    // Tilts the plane with the camera. It still passes through `point`, but elsewhere its
    // coordinate on `axis` generally differs from `value`.
    if (cameraNormal) normal = eye.Rotation() * normal;
    float facing = glm::dot(ray.direction, normal);
    // A parallel ray gets distance 0, which returns the ray's origin and avoids dividing by almost
    // nothing. A negative distance is kept: in the example above, value 12 gives 2 / -0.8 = -2.5
    // and the point (-1.5, 12, 0), behind the ray's start.
    float distance = std::abs(facing) < ParallelEpsilon ? 0.f : glm::dot(point - ray.origin, normal) / facing;
    return ray.origin + ray.direction * distance;
}

} // namespace

std::uint32_t DefaultLayerMask() {
    // No layer is named "Everything", so the mask starts from every bit set. The slimes' detection zones
    // stand in for "Ignore Raycast" in the game.
    return Physics::AllLayers & ~Platform::Layers::GetMask({"Ignore Raycast"}) &
           ~GameLayers::Mask({GameLayers::Detection});
}

Vector3 GetRayHitPointToObject(const Ray&, std::string_view _tag, const Transform& target) {
    return NearestHit(CameraToTargetRay(target), LongReach, DefaultLayerMask(), Filter{_tag, false}).hitPoint;
}

// Makes its own cast instead of using NearestHit, so that each way of failing logs its own
// message. Each failure returns the zero vector, which a caller cannot tell from a hit at the
// world's origin.
Vector3 GetRayHitPointOfMouse(const Ray&, std::string_view _tag) {
    std::optional<Platform::Ray> ray = PointerRay();
    RaycastHit hit;
    if (!ray || !Physics::Raycast(ray->origin, ray->direction, LongReach, DefaultLayerMask(), hit)) {
        Platform::Log::Info("No Hit Collision 2");
        return Vector3{0};
    }
    if (!hit.collider) {
        Platform::Log::Info("No Hit Collision");
        return Vector3{0};
    }
    const GameObject& go = hit.collider->gameObject();
    if (!go.CompareTag(_tag)) {
        Platform::Log::Info("Tag Not Matched");
        return Vector3{0};
    }
    Platform::Log::Info("HIT FOUND :" + go.Name() + " ====> " + Platform::Math::ToString(hit.point));
    return hit.point;
}

Vector3 GetRayHitPoint(const Ray&, std::string_view _tag, const GameObject* go, const Camera* cam) {
    return ForwardHitPoint(cam, OnlyObject(_tag, go));
}
Vector3 GetRayHitPoint(const Ray&, std::string_view _tag) {
    return ForwardHitPoint(nullptr, AnyObject(_tag));
}
Vector3 GetRayHitPoint(const Ray&, std::string_view _tag, const GameObject* go) {
    return ForwardHitPoint(nullptr, OnlyObject(_tag, go));
}
Vector3 GetRayHitPoint(const Ray&, std::string_view _tag, const Camera* cam) {
    return ForwardHitPoint(cam, AnyObject(_tag));
}
Vector3 GetRayHitPoint(const Ray&, const GameObject* go) {
    // The empty tag switches the tag test off, leaving the object alone to decide.
    return ForwardHitPoint(nullptr, OnlyObject({}, go));
}
Vector3 GetRayHitPoint(const Ray&, const GameObject* go, const Camera* cam) {
    return ForwardHitPoint(cam, OnlyObject({}, go));
}

// In all these forms the pointer ray comes from the main camera.
bool IsMouseOverObject(const Ray&, std::string_view _tag, const GameObject* go, const Camera*) {
    return PointerOver(OnlyObject(_tag, go));
}
bool IsMouseOverObject(const Ray&, std::string_view _tag) {
    return PointerOver(AnyObject(_tag));
}
bool IsMouseOverObject(const Ray&, std::string_view _tag, const GameObject* go) {
    return PointerOver(OnlyObject(_tag, go));
}
bool IsMouseOverObject(const Ray&, std::string_view _tag, const Camera*) {
    return PointerOver(AnyObject(_tag));
}
bool IsMouseOverObject(const Ray&, const GameObject* go) {
    return PointerOver(OnlyObject({}, go));
}
bool IsMouseOverObject(const Ray&, const GameObject* go, const Camera*) {
    return PointerOver(OnlyObject({}, go));
}

// `layer` is used as a bit mask, not as a layer number. An empty tag accepts any object here,
// whereas GetRayHitPointToObject requires the tag to match.
HitInfo GetRayInfoToObject(const Ray&, std::string_view _tag, const Transform& target, std::uint32_t layer) {
    return NearestHit(CameraToTargetRay(target), LongReach, layer, Filter{_tag, true});
}
HitInfo GetRayInfoToObject(const Ray& ray, std::string_view _tag, const Transform& target) {
    return GetRayInfoToObject(ray, _tag, target, DefaultLayerMask());
}
HitInfo GetRayInfoToObject(const Ray& ray, const Transform& target) {
    return GetRayInfoToObject(ray, {}, target, DefaultLayerMask());
}
HitInfo GetRayInfoToObject(const Ray& ray, const Transform& target, std::uint32_t layer) {
    return GetRayInfoToObject(ray, {}, target, layer);
}

// The shorter forms below fill in an empty tag, which accepts any hit, and the default mask.
HitInfo GetRayHitInfo(const Ray&, std::string_view _tag, std::uint32_t mask) {
    return NearestHit(PointerRay(), LongReach, mask, Filter{_tag, true});
}
HitInfo GetRayHitInfo(const Ray& ray) {
    return GetRayHitInfo(ray, {}, DefaultLayerMask());
}
HitInfo GetRayHitInfo(const Ray& ray, std::string_view _tag) {
    return GetRayHitInfo(ray, _tag, DefaultLayerMask());
}

namespace Detail {

GameObject* MouseRayObject(std::string_view tag, std::uint32_t mask, bool logNoCamera) {
    std::optional<Platform::Ray> ray = PointerRay();
    // NearestHit would treat the empty ray as a miss as well; the early test exists to log the
    // missing camera when asked. Either way the caller gets nullptr.
    if (!ray) {
        if (logNoCamera) Platform::Log::Info("ITS NULL");
        return nullptr;
    }
    return NearestHit(ray, LongReach, mask, Filter{tag, false}).go.Get();
}

GameObject* RayToObjectObject(std::string_view tag, const Transform& target, std::uint32_t mask) {
    return NearestHit(CameraToTargetRay(target), LongReach, mask, Filter{tag, false}).go.Get();
}

// Shares its result buffer with RayToObjectObjects, so calling either one changes the span the
// other returned.
std::span<GameObject* const> MouseRayObjects(std::string_view tag, std::uint32_t mask) {
    return AllHits(PointerRay(), tag, mask);
}

std::span<GameObject* const> RayToObjectObjects(std::string_view tag, const Transform& target,
                                                std::uint32_t mask) {
    return AllHits(CameraToTargetRay(target), tag, mask);
}

} // namespace Detail

Vector3 GetWorldPositionOnPlaneX(const Ray&, float x) {
    return PointerOnPlane(0, x, false);
}
// Only the transform's coordinate on the plane's axis is used; its rotation and other coordinates
// have no effect.
Vector3 GetWorldPositionOnPlaneX(const Ray&, const Transform& t) {
    return PointerOnPlane(0, t.Position().x, false);
}
Vector3 GetWorldPositionOnPlaneY(const Ray&, float y) {
    return PointerOnPlane(1, y, false);
}
Vector3 GetWorldPositionOnPlaneY(const Ray&, const Transform& t) {
    return PointerOnPlane(1, t.Position().y, false);
}
Vector3 GetWorldPositionOnPlaneZ(const Ray&, float z) {
    return PointerOnPlane(2, z, false);
}
Vector3 GetWorldPositionOnPlaneZ(const Ray&, const Transform& t) {
    return PointerOnPlane(2, t.Position().z, false);
}

// The local axis in these three is the camera's, not that of `t`, which gives only one world
// coordinate. With an unrotated camera the result equals that of the matching OnPlane function.
Vector3 GetWorlPositionOnXLocal(const Ray&, const Transform& t) {
    return PointerOnPlane(0, t.Position().x, true);
}
Vector3 GetWorlPositionOnYLocal(const Ray&, const Transform& t) {
    return PointerOnPlane(1, t.Position().y, true);
}
Vector3 GetWorlPositionOnZLocal(const Ray&, const Transform& t) {
    return PointerOnPlane(2, t.Position().z, true);
}

} // namespace Harvest::RayExtentions
