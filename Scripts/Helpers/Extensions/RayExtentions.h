// RayExtentions: stateless ray queries for what lies under the finger, what lies between the camera
// and an object, and where the finger's ray meets a plane. Every query takes a Ray as its first
// argument only to read like a member of it: that ray is not used. Each builds its own ray instead:
//   pointer ray        from the main camera through the pointer's screen position;
//   camera-to-target   from the main camera's position towards a target's position;
//   camera-forward     from a camera's position along its forward direction.
// Every query needs a main camera; without one it returns its miss value (the zero vector, false, an
// empty HitInfo, nullptr or an empty list) and casts nothing.
// Tag filters come in two kinds, named per query: "tag required" means the hit object's tag must equal
// the one given; "empty tag lets any hit pass" means an empty tag switches the filter off. Filters
// judge the nearest hit only: a nearer collider that fails them hides a farther one that would pass.
// Depends on Platform/Core, Physics, Render (Camera), Input, and Ray.
#pragma once

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Scripts/Helpers/Extensions/Ray.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Harvest::RayExtentions {

using Platform::Camera;
using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

/// Farthest hit of the nearest-hit queries, in world units.
inline constexpr float LongReach = 1000.f;
/// Farthest hit of IsMouseOverObject and of the all-hits queries, in world units.
inline constexpr float ShortReach = 100.f;

/// Result of one query, made fresh per call and owned by the caller.
struct HitInfo {
    /// A collider was hit and passed the filters.
    bool isHit = false;
    /// World point of the hit; zero when there is none.
    Vector3 hitPoint{0};
    /// The hit collider's object; empty when there is no hit, and reads as empty once it is destroyed.
    Platform::Ref<GameObject> go;
};

/// Every layer except "Ignore Raycast": the mask of every query that takes none.
std::uint32_t DefaultLayerMask();

/// Camera-to-target ray within 1000 units, tag required: the hit point, else the zero vector.
Vector3 GetRayHitPointToObject(const Ray& ray, std::string_view _tag, const Transform& target);

/// Pointer ray within 1000 units, tag required: the hit point, else the zero vector. Writes one log
/// line per call: "No Hit Collision 2" (nothing hit, or no main camera), "No Hit Collision" (a hit
/// without a collider), "Tag Not Matched", or "HIT FOUND :<name> ====> (x.xx, y.yy, z.zz)".
Vector3 GetRayHitPointOfMouse(const Ray& ray, std::string_view _tag);

/// Camera-forward ray of `cam` (the main camera when `cam` is absent or null) within 1000 units. An
/// empty tag lets any hit pass; in the forms with `go` the hit object must be `go`, so a null `go`
/// (say a destroyed object's Ref) matches nothing. The hit point, else the zero vector.
Vector3 GetRayHitPoint(const Ray& ray, std::string_view _tag, const GameObject* go, const Camera* cam);
Vector3 GetRayHitPoint(const Ray& ray, std::string_view _tag);
Vector3 GetRayHitPoint(const Ray& ray, std::string_view _tag, const GameObject* go);
Vector3 GetRayHitPoint(const Ray& ray, std::string_view _tag, const Camera* cam);
Vector3 GetRayHitPoint(const Ray& ray, const GameObject* go);
Vector3 GetRayHitPoint(const Ray& ray, const GameObject* go, const Camera* cam);

/// Pointer ray within 100 units, filtered as GetRayHitPoint: true when the nearest hit passes. The
/// `cam` argument is accepted and not used: the pointer ray always starts at the main camera.
bool IsMouseOverObject(const Ray& ray, std::string_view _tag, const GameObject* go, const Camera* cam);
bool IsMouseOverObject(const Ray& ray, std::string_view _tag);
bool IsMouseOverObject(const Ray& ray, std::string_view _tag, const GameObject* go);
bool IsMouseOverObject(const Ray& ray, std::string_view _tag, const Camera* cam);
bool IsMouseOverObject(const Ray& ray, const GameObject* go);
bool IsMouseOverObject(const Ray& ray, const GameObject* go, const Camera* cam);

/// Camera-to-target ray within 1000 units on the layers of `layer` (else the default mask). An empty
/// tag lets any hit pass; the forms without a tag pass an empty one.
HitInfo GetRayInfoToObject(const Ray& ray, std::string_view _tag, const Transform& target,
                           std::uint32_t layer);
HitInfo GetRayInfoToObject(const Ray& ray, std::string_view _tag, const Transform& target);
HitInfo GetRayInfoToObject(const Ray& ray, const Transform& target);
HitInfo GetRayInfoToObject(const Ray& ray, const Transform& target, std::uint32_t layer);

/// Pointer ray within 1000 units on the layers of `mask` (else the default mask). An empty or absent
/// tag lets any hit pass.
HitInfo GetRayHitInfo(const Ray& ray, std::string_view _tag, std::uint32_t mask);
HitInfo GetRayHitInfo(const Ray& ray);
HitInfo GetRayHitInfo(const Ray& ray, std::string_view _tag);

namespace Detail {
/// The nearest hit's object of the pointer ray within 1000 units, tag required, or nullptr. Logs
/// "ITS NULL" when there is no main camera and `logNoCamera` is set.
GameObject* MouseRayObject(std::string_view tag, std::uint32_t mask, bool logNoCamera);
/// The nearest hit's object of the camera-to-target ray within 1000 units, tag required, or nullptr.
GameObject* RayToObjectObject(std::string_view tag, const Transform& target, std::uint32_t mask);
/// The objects of every hit within 100 units that carries the tag, nearest first. The span views a
/// buffer reused by the next call.
std::span<GameObject* const> MouseRayObjects(std::string_view tag, std::uint32_t mask);
std::span<GameObject* const> RayToObjectObjects(std::string_view tag, const Transform& target,
                                                std::uint32_t mask);

template <typename T> T* ComponentOf(GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

template <typename T> int CollectComponents(std::span<GameObject* const> objects, std::vector<T*>& out) {
    out.clear();
    for (GameObject* go : objects)
        if (T* component = go->GetComponent<T>()) out.push_back(component);
    return static_cast<int>(out.size());
}
} // namespace Detail

/// Pointer ray within 1000 units on the layers of `layer`, tag required: the hit object's component T,
/// or nullptr. Logs "ITS NULL" when there is no main camera.
template <typename T> T* GetObjectWithMouseRay(const Ray&, std::string_view _tag, std::uint32_t layer) {
    return Detail::ComponentOf<T>(Detail::MouseRayObject(_tag, layer, true));
}
/// As above on the default mask, without the log line.
template <typename T> T* GetObjectWithMouseRay(const Ray&, std::string_view _tag) {
    return Detail::ComponentOf<T>(Detail::MouseRayObject(_tag, DefaultLayerMask(), false));
}

/// Camera-to-target ray within 1000 units on the layers of `layer` (else the default mask), tag
/// required: the hit object's component T, or nullptr.
template <typename T>
T* GetObjectWithRayToObject(const Ray&, std::string_view _tag, const Transform& target, std::uint32_t layer) {
    return Detail::ComponentOf<T>(Detail::RayToObjectObject(_tag, target, layer));
}
template <typename T>
T* GetObjectWithRayToObject(const Ray&, std::string_view _tag, const Transform& target) {
    return Detail::ComponentOf<T>(Detail::RayToObjectObject(_tag, target, DefaultLayerMask()));
}

/// Replaces `out` with the component T of every pointer-ray hit within 100 units on the layers of
/// `layer` (else the default mask) whose object carries the tag and has a T, nearest first (an object
/// hit through two colliders appears twice). Returns the count.
template <typename T>
int GetObjectsWithMouseRay(const Ray&, std::string_view _tag, std::uint32_t layer, std::vector<T*>& out) {
    return Detail::CollectComponents(Detail::MouseRayObjects(_tag, layer), out);
}
template <typename T> int GetObjectsWithMouseRay(const Ray&, std::string_view _tag, std::vector<T*>& out) {
    return Detail::CollectComponents(Detail::MouseRayObjects(_tag, DefaultLayerMask()), out);
}

/// As GetObjectsWithMouseRay along the camera-to-target ray.
template <typename T>
int GetObjectsWithRayToObject(const Ray&, std::string_view _tag, const Transform& target, std::uint32_t layer,
                              std::vector<T*>& out) {
    return Detail::CollectComponents(Detail::RayToObjectObjects(_tag, target, layer), out);
}
template <typename T>
int GetObjectsWithRayToObject(const Ray&, std::string_view _tag, const Transform& target,
                              std::vector<T*>& out) {
    return Detail::CollectComponents(Detail::RayToObjectObjects(_tag, target, DefaultLayerMask()), out);
}

/// Where the pointer ray meets a plane through the main camera's position with one coordinate
/// replaced: origin + direction · ((p − origin) · n) / (direction · n). A ray (nearly) parallel to the
/// plane gives the ray's origin, the camera's position; a plane behind the camera gives a point behind
/// it. The zero vector without a main camera.

/// Plane x = `x` (or t's world x), normal world right.
Vector3 GetWorldPositionOnPlaneX(const Ray& ray, float x);
Vector3 GetWorldPositionOnPlaneX(const Ray& ray, const Transform& t);
/// Plane y = `y` (or t's world y), normal world up.
Vector3 GetWorldPositionOnPlaneY(const Ray& ray, float y);
Vector3 GetWorldPositionOnPlaneY(const Ray& ray, const Transform& t);
/// Plane z = `z` (or t's world z), normal world forward.
Vector3 GetWorldPositionOnPlaneZ(const Ray& ray, float z);
Vector3 GetWorldPositionOnPlaneZ(const Ray& ray, const Transform& t);

/// Plane through (t's x, camera y, camera z) with the camera's right direction as normal.
Vector3 GetWorlPositionOnXLocal(const Ray& ray, const Transform& t);
/// Plane through (camera x, t's y, camera z) with the camera's up direction as normal.
Vector3 GetWorlPositionOnYLocal(const Ray& ray, const Transform& t);
/// Plane through (camera x, camera y, t's z) with the camera's forward direction as normal.
Vector3 GetWorlPositionOnZLocal(const Ray& ray, const Transform& t);

} // namespace Harvest::RayExtentions
