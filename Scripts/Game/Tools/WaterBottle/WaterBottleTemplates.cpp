#include "Scripts/Game/Tools/WaterBottle/WaterBottleTemplates.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Layers.h"
#include "Platform/Physics/SphereCollider.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottle.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottlePoolObject.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCircle.h"
#include "Scripts/Game/Tools/WaterBottle/WaterCirclePoolObject.h"
#include "Scripts/Game/Tools/WaterBottle/WaterRipple.h"
#include "Scripts/Helpers/SceneParts.h"

namespace Harvest {

using namespace Platform;
using SceneParts::Block;

namespace {

const Color Glass = Color::Hex(0x8fd8ff, 0.75f);
const Color Water = Color::Hex(0x2f8fff);
const Color Cork = Color::Hex(0xb5824a);
const Color Puddle = Color::Hex(0x2a7fff, 0.72f);
const Color Ripple = Color::Hex(0xe6f6ff, 0.7f);
// Height of the puddle's drawing above the circle, which lies on the ground.
constexpr float PuddleLift = 0.1f;

// Applied part by part, so the water and the cork keep the material's own blend mode.
void Translucent(MeshRenderer& renderer) {
    renderer.GetMaterial().SetBlend(BlendMode::Transparent);
}

} // namespace

Template MakeWaterBottleTemplate(const WaterBottleTuning& tuning) {
    return {
        "Water Bottle", [peakHeight = tuning.peakHeight](GameObject& root) {
            auto& bottle = root.AddComponent<WaterBottle>();
            bottle.peakHeight = peakHeight;
            auto& pool = root.AddComponent<WaterBottlePoolObject>();
            pool.waterBottleController = &bottle;
            bottle.poolController = &pool;
            // Water inside a glass body, a narrow neck and a cork.
            Block(root, "Water", MeshShape::Cylinder, {0, -0.05f, 0}, {0.3f, 0.35f, 0.3f}, Water);
            // Wider than the water, 0.38 against 0.3, so the glass encloses it and the water shows
            // through.
            Translucent(Block(root, "Glass", MeshShape::Cylinder, {0, 0, 0}, {0.38f, 0.5f, 0.38f}, Glass));
            Translucent(
                Block(root, "Neck", MeshShape::Cylinder, {0, 0.33f, 0}, {0.16f, 0.18f, 0.16f}, Glass));
            Block(root, "Cork", MeshShape::Cylinder, {0, 0.46f, 0}, {0.13f, 0.1f, 0.13f}, Cork);
        }};
}

Template MakeWaterCircleTemplate(const WaterBottleTuning& tuning) {
    return {"Water Circle",
            [height = tuning.circleHeight, explosionRadius = tuning.explosionRadius](GameObject& root) {
                root.SetTag("WaterCircle");
                // The finger's ground ray passes through the puddle.
                root.SetLayer(Layers::NameToLayer("Ignore Raycast"));
                auto& trigger = root.AddComponent<SphereCollider>();
                trigger.SetIsTrigger(true);
                trigger.SetRadius(1.f);
                auto& circle = root.AddComponent<WaterCircle>();
                circle.height = height;
                circle.explosionRadius = explosionRadius;
                auto& pool = root.AddComponent<WaterCirclePoolObject>();
                pool.waterCircleController = &circle;
                circle.poolController = &pool;
                // The disc mesh is one unit across: at scale 1 the puddle has radius 1, like its trigger. It
                // is drawn just above the crops' dirt, so a puddle in a field reads as one round pool
                // rather than blue seams between the plots.
                Translucent(Block(root, "Puddle", MeshShape::Disc, {0, PuddleLift, 0}, {2, 1, 2}, Puddle,
                                  {0, 0, 0}, false));
                MeshRenderer& ripple = Block(root, "Ripple", MeshShape::Disc, {0, PuddleLift + 0.01f, 0},
                                             {0.2f, 1, 0.2f}, Ripple, {0, 0, 0}, false);
                Translucent(ripple);
                ripple.gameObject().AddComponent<WaterRipple>();
            }};
}

} // namespace Harvest
