/*
 * Builds the drop template of a produce kind: a weightless body with a trigger sphere, the kind's
 * drop and pool components, and a few shapes for its look. The kind is a runtime value but the
 * components are class templates, so a table of instantiated functions bridges the two.
 */
#include "Scripts/Game/Plants/DropTemplates.h"

#include "Platform/Core/Engine.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Scripts/Game/Plants/ProduceKinds.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/SceneParts.h"

namespace Harvest {

using namespace Platform;
using SceneParts::Block;

namespace {

// Drops fly facing their direction of travel (+z), so long produce lies along z.
constexpr Vector3 AlongZ{90, 0, 0};

// Scale applies before the turn, so the middle number, 0.8, becomes the length along z. The band
// is slightly wider than the sheaf so that it shows around it.
void WheatLook(GameObject& root) {
    Block(root, "Sheaf", MeshShape::Cylinder, {0, 0, 0}, {0.42f, 0.8f, 0.42f}, Color::Hex(0xf7d154), AlongZ);
    Block(root, "Band", MeshShape::Cylinder, {0, 0, 0}, {0.46f, 0.12f, 0.46f}, Color::Hex(0xb5651d), AlongZ);
}

void TomatoLook(GameObject& root) {
    Block(root, "Tomato", MeshShape::Sphere, {0, 0, 0}, Vector3{0.62f}, Color::Hex(0xff3b30));
    Block(root, "Calyx", MeshShape::Cone, {0, 0.3f, 0}, {0.3f, 0.16f, 0.3f}, Color::Hex(0x3fbf3f));
}

void EggplantLook(GameObject& root) {
    Block(root, "Eggplant", MeshShape::Capsule, {0, 0, 0}, {0.4f, 0.42f, 0.4f}, Color::Hex(0x9b40d0), AlongZ);
    Block(root, "Cap", MeshShape::Cone, {0, 0, 0.45f}, {0.3f, 0.22f, 0.3f}, Color::Hex(0x3fbf3f), AlongZ);
}

void CornLook(GameObject& root) {
    Block(root, "Cob", MeshShape::Capsule, {0, 0, 0}, {0.36f, 0.42f, 0.36f}, Color::Hex(0xffd93b), AlongZ);
    // Not turned like the cob: its length of 0.8 is already given along z.
    Block(root, "Husk", MeshShape::BevelledBox, {0, -0.14f, -0.05f}, {0.42f, 0.1f, 0.8f},
          Color::Hex(0x6abf3b));
}

// The kind's drop, carrying the drop's tuning, and its pool object on the drop's root.
template <Item K> void AddKindParts(GameObject& root, const DropTuning& tuning, Rigidbody& body) {
    auto& drop = root.AddComponent<ProduceDrop<K>>();
    drop.tuning = tuning;
    drop.dropRigidbody = &body;
    root.AddComponent<ProduceDropPoolObject<K>>().dropController = &drop;
}

// Each produce kind's look, indexed by ProduceIndex.
constexpr PerProduce<void (*)(GameObject&)> Looks{&EggplantLook, &TomatoLook, &WheatLook, &CornLook};

void BuildDrop(GameObject& root, Item kind, const DropTuning& tuning) {
    // The lambda's argument serves only for its type, which carries the kind as a constant.
    static constexpr PerProduce<decltype(&AddKindParts<Item::Wheat>)> kindParts =
        ProduceTable([](auto k) { return &AddKindParts<decltype(k)::value>; });
    root.SetTag("PlantDrop");
    root.SetLayer(GameLayers::Of(GameLayers::Drop));
    // Created before the kind's parts, because the drop keeps a pointer to it.
    auto& body = root.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<SphereCollider>();
    collider.SetIsTrigger(true);
    // One radius for all kinds, whatever the size of their shapes.
    collider.SetRadius(0.6f);
    kindParts[ProduceIndex(kind)](root, tuning, body);
    Looks[ProduceIndex(kind)](root);
}

} // namespace

// Anything but produce yields an empty template; the tuning is copied into the callback, so the
// caller's may go away.
Template MakeDropTemplate(Item kind, const DropTuning& tuning) {
    if (!IsProduce(kind)) return {};
    return {std::string(NameOf(kind)) + " Drop",
            [kind, tuning](GameObject& root) { BuildDrop(root, kind, tuning); }};
}

} // namespace Harvest
