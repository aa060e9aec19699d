/*
 * Builds child objects through the parent's engine and poses them afterwards: Block extends Part
 * with scale, turn and a renderer, while Pose and Lift write local values only, so a moving parent
 * carries its parts along.
 */
#include "Scripts/Helpers/SceneParts.h"

#include "Platform/Core/Engine.h"

namespace Harvest::SceneParts {

using namespace Platform;

GameObject& Part(GameObject& parent, const char* name, Vector3 position) {
    GameObject& object = parent.engine().CreateObject(name, &parent.transform());
    object.transform().SetLocalPosition(position);
    return object;
}

MeshRenderer& Block(GameObject& parent, const char* name, MeshShape shape, Vector3 position, Vector3 scale,
                    Color color, Vector3 euler, bool castShadows) {
    GameObject& object = Part(parent, name, position);
    object.transform().SetLocalScale(scale);
    object.transform().SetLocalEulerAngles(euler);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.shape = shape;
    renderer.castShadows = castShadows;
    renderer.GetMaterial().SetColor(color);
    return renderer;
}

void Pose(const Ref<Transform>& limb, Vector3 euler) {
    if (Transform* t = limb.Get()) t->SetLocalRotation(Math::Euler(euler));
}

// The height is counted from restY and not from the current height, so repeated calls don't add
// up: restY 1 and offset 0.2 give 1.2 each time.
void Lift(const Ref<Transform>& part, float restY, float offset) {
    if (Transform* t = part.Get()) {
        Vector3 p = t->LocalPosition();
        t->SetLocalPosition({p.x, restY + offset, p.z});
    }
}

} // namespace Harvest::SceneParts
