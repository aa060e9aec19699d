#include "Scripts/Scene/LevelTemplates.h"

#include "Platform/Core/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Level.h"
#include "Scripts/Game/Plants/CropTemplates.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/SeeThroughController.h"
#include "Scripts/Helpers/Extensions/ColorExtensions.h"
#include "Scripts/Helpers/GameLayers.h"
#include "Scripts/Helpers/SceneParts.h"
#include "Scripts/Helpers/UI/UIFactory.h"
#include "Scripts/Scene/HudBandFade.h"
#include "Scripts/Scene/LandTemplates.h"
#include "Scripts/Scene/ShopKeeperTemplate.h"
#include "Scripts/Scene/SlimeTemplate.h"

#include <cmath>
#include <cstdint>

namespace Harvest {

using namespace Platform;
using SceneParts::Block;

namespace {

// Height above and below the centre of a stay area's trigger over which it is a straight cylinder: more
// than the farmer is tall, so his whole body meets the same circle.
constexpr float AreaReach = 2.f;
// A stall's counter, which its solid box matches.
constexpr Vector3 CounterSize{3.6f, 1.2f, 1.2f};
// Room between a ring's drawing and the front of its stall's counter: the farmer counts on the ring while
// his body (0.55 across the middle) touches the drawing, so one stopped by the counter is off the ring.
constexpr float CounterClearance = 1.2f;

void SolidBox(GameObject& parent, const char* name, Vector3 position, Vector3 size) {
    GameObject& object = parent.engine().CreateObject(name, &parent.transform());
    object.transform().SetLocalPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
}

} // namespace

void BuildFence(GameObject& parent, Vector3 from, Vector3 to, Color color) {
    Color rail = Color::Lerp(color, Color(1, 1, 1, 1), 0.15f);
    Vector3 span = to - from;
    float length = glm::length(span);
    int posts = std::max(1, static_cast<int>(std::round(length / 2.5f)));
    for (int i = 0; i <= posts; ++i) {
        Vector3 at = from + span * (static_cast<float>(i) / posts);
        Block(parent, "Post", MeshShape::BevelledBox, at + Vector3{0, 0.6f, 0}, {0.35f, 1.2f, 0.35f}, color);
    }
    Vector3 middle = (from + to) * 0.5f;
    bool alongX = std::abs(span.x) > std::abs(span.z);
    Vector3 railScale = alongX ? Vector3{length, 0.14f, 0.12f} : Vector3{0.12f, 0.14f, length};
    Block(parent, "Rail", MeshShape::Box, middle + Vector3{0, 0.85f, 0}, railScale, rail);
    Block(parent, "Rail", MeshShape::Box, middle + Vector3{0, 0.45f, 0}, railScale, rail);
    Vector3 wall = alongX ? Vector3{length + 1, 4, 1} : Vector3{1, 4, length + 1};
    SolidBox(parent, "Fence Wall", middle + Vector3{0, 2, 0}, wall);
}

namespace {

// Around the ground's edge.
void BuildFences(GameObject& root, const LevelLayout& layout) {
    GameObject& fences = root.engine().CreateObject("Fences", &root.transform());
    float halfX = layout.groundSize.x / 2 - 0.5f, halfZ = layout.groundSize.y / 2 - 0.5f;
    BuildFence(fences, {-halfX, 0, -halfZ}, {halfX, 0, -halfZ}, layout.fenceColor);
    BuildFence(fences, {-halfX, 0, halfZ}, {halfX, 0, halfZ}, layout.fenceColor);
    BuildFence(fences, {-halfX, 0, -halfZ}, {-halfX, 0, halfZ}, layout.fenceColor);
    BuildFence(fences, {halfX, 0, -halfZ}, {halfX, 0, halfZ}, layout.fenceColor);
}

// A small generator of its own, so scenery never shifts the game's random sequence.
class SceneryRandom {
public:
    explicit SceneryRandom(std::uint32_t seed) : _state(seed ? seed : 1) {}
    float Range(float min, float max) {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return min + (max - min) * (static_cast<float>(_state) / 4294967295.f);
    }

private:
    std::uint32_t _state;
};

void Tree(GameObject& parent, Vector3 at, float size, SceneryRandom& random) {
    GameObject& tree = parent.engine().CreateObject("Tree", &parent.transform());
    tree.transform().SetLocalPosition(at);
    tree.transform().SetLocalEulerAngles({0, random.Range(0, 360), 0});
    Block(tree, "Trunk", MeshShape::Cylinder, {0, 0.8f * size, 0}, {0.45f * size, 1.6f * size, 0.45f * size},
          Color::Hex(0x8a5a32));
    Color leaves = Color::Lerp(Color::Hex(0x2f9e44), Color::Hex(0x5cc05a), random.Range(0, 1));
    Block(tree, "Leaves", MeshShape::Cone, {0, 2.6f * size, 0}, {2.4f * size, 2.4f * size, 2.4f * size},
          leaves);
    Block(tree, "Top", MeshShape::Cone, {0, 3.7f * size, 0}, {1.7f * size, 1.8f * size, 1.7f * size},
          Color::Lerp(leaves, Color(1, 1, 1, 1), 0.12f));
}

// Grass tufts and flowers inside the fence, a belt of trees and a wider meadow outside it.
void BuildScenery(GameObject& root, const LevelLayout& layout) {
    GameObject& scenery = root.engine().CreateObject("Scenery", &root.transform());
    std::uint32_t seed = 2166136261u;
    for (char c : layout.name)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    SceneryRandom random(seed);
    float halfX = layout.groundSize.x / 2, halfZ = layout.groundSize.y / 2;
    Color tuft = Color::Lerp(layout.groundColor, Color::Hex(0x1f6b2a), 0.35f);

    Block(scenery, "Meadow", MeshShape::Box, {0, -0.52f, 0},
          {layout.groundSize.x + 80, 1, layout.groundSize.y + 80},
          Color::Lerp(layout.groundColor, Color::Hex(0x3d8b3d), 0.45f), {0, 0, 0}, false);
    int tufts = static_cast<int>(layout.groundSize.x * layout.groundSize.y / 9.f);
    for (int i = 0; i < tufts; ++i) {
        Vector3 at{random.Range(-halfX + 1, halfX - 1), 0.18f, random.Range(-halfZ + 1, halfZ - 1)};
        float height = random.Range(0.25f, 0.5f);
        Block(scenery, "Tuft", MeshShape::Cone, at, {0.22f, height, 0.22f}, tuft, {0, 0, 0}, false);
    }
    const Color petals[] = {Color::Hex(0xffffff), Color::Hex(0xffe066), Color::Hex(0xff8fab),
                            Color::Hex(0xb197fc)};
    for (int i = 0; i < tufts / 6; ++i) {
        Vector3 at{random.Range(-halfX + 1, halfX - 1), 0.12f, random.Range(-halfZ + 1, halfZ - 1)};
        Block(scenery, "Flower", MeshShape::Sphere, at, Vector3{0.22f}, petals[i % 4], {0, 0, 0}, false);
    }
    // Trees stand in a loose belt a few units outside the fence.
    auto belt = [&](Vector3 from, Vector3 to) {
        float length = glm::length(to - from);
        int count = std::max(2, static_cast<int>(length / 4.5f));
        for (int i = 0; i <= count; ++i) {
            Vector3 at = from + (to - from) * (static_cast<float>(i) / count);
            Vector3 outward = Math::Normalize(Vector3{at.x, 0, at.z});
            Tree(scenery, at + outward * random.Range(2.5f, 6.f), random.Range(0.8f, 1.3f), random);
        }
    };
    belt({-halfX, 0, -halfZ}, {halfX, 0, -halfZ});
    belt({-halfX, 0, halfZ}, {halfX, 0, halfZ});
    belt({-halfX, 0, -halfZ}, {-halfX, 0, halfZ});
    belt({halfX, 0, -halfZ}, {halfX, 0, halfZ});
}

// Where the stall of a ring stands: on the camera's side, its counter clear of the ring.
Vector3 StallPosition(const AreaLayout& area) {
    return area.position - Vector3{0, 0, area.size / 2 + CounterClearance + CounterSize.z / 2};
}

// A little stall behind an area: a counter under a striped roof, which turns see-through while it
// stands between the camera and the farmer.
void BuildStall(GameObject& root, const char* name, Vector3 at, Color roof,
                const SeeThroughTuning& seeThrough) {
    GameObject& stall = root.engine().CreateObject(name, &root.transform());
    stall.transform().SetLocalPosition(at);
    Block(stall, "Counter", MeshShape::BevelledBox, {0, CounterSize.y / 2, 0}, CounterSize,
          Color::Hex(0xb5793f));
    Block(stall, "Post", MeshShape::Box, {-1.6f, 1.6f, -0.4f}, {0.18f, 3.2f, 0.18f}, Color::Hex(0x8a5a32));
    Block(stall, "Post", MeshShape::Box, {1.6f, 1.6f, -0.4f}, {0.18f, 3.2f, 0.18f}, Color::Hex(0x8a5a32));
    for (int i = 0; i < 4; ++i) {
        Color stripe = i % 2 == 0 ? roof : Color::Hex(0xffffff);
        Block(stall, "Roof", MeshShape::Box, {-1.35f + 0.9f * i, 3.25f, 0.1f}, {0.9f, 0.18f, 2.2f}, stripe,
              {-12, 0, 0});
    }
    SolidBox(stall, "Stall Wall", {0, CounterSize.y / 2, 0}, CounterSize);
    auto& view = stall.AddComponent<SeeThroughController>();
    view.tuning = seeThrough;
    if (PlayerController* player = PlayerController::I.Get()) view.target = &player->transform();
}

} // namespace

AreaIndicators BuildArea(GameObject& root, const char* name, const char* tag, const AreaLayout& area) {
    Engine& engine = root.engine();
    GameObject& object = engine.CreateObject(name, &root.transform());
    object.SetTag(tag);
    object.transform().SetLocalPosition(area.position);
    // An upright cylinder (a tall capsule) as wide as the drawn ring: the farmer is on the ring exactly
    // when his body touches the drawing, and a corner beyond it counts for nothing.
    auto& volume = object.AddComponent<CapsuleCollider>();
    volume.SetIsTrigger(true);
    volume.SetRadius(area.size / 2);
    volume.SetHeight(area.size + 2 * AreaReach);
    volume.SetCenter({0, 1, 0});

    GameObject& indicator = engine.CreateObject("Indicator", &object.transform());
    indicator.transform().SetLocalPosition({0, 0.03f, 0});
    indicator.transform().SetLocalEulerAngles({90, 0, 0});
    auto& ring = indicator.AddComponent<Canvas>();
    ring.renderMode = RenderMode::WorldSpace;
    FadeUnderHudBand(ring);
    RectTransform::Of(indicator).SetSizeDelta({area.size, area.size});

    auto full = UIFactory::Fill();
    Image& background = UIFactory::Image(indicator.transform(), "Background", full,
                                         ColorExtensions::SetAlpha(area.color, 0.f), "Circle");
    UIFactory::Image(indicator.transform(), "Outline", full,
                     ColorExtensions::SetAlpha(Color(1, 1, 1, 1), 0.55f), "Ring");
    Image& border = UIFactory::Image(indicator.transform(), "Border", full,
                                     ColorExtensions::SetAlpha(area.color, 1.f), "Ring");
    border.fillMethod = FillMethod::Radial360;
    border.SetFillAmount(0.f);
    for (Image* image : {&background, &border})
        image->raycastTarget = false;
    return {&border, &background};
}

void BuildFields(GameObject& root, const std::vector<CropField>& layout, const Tuning& tuning) {
    Engine& engine = root.engine();
    GameObject& fields = engine.CreateObject("Fields", &root.transform());
    for (const CropField& field : layout) {
        Template crop = MakeCropTemplate(field.kind, tuning.Of(field.kind).crop);
        for (int row = 0; row < field.rows; ++row)
            for (int column = 0; column < field.count; ++column)
                engine.Instantiate(crop, &fields.transform())
                    .transform()
                    .SetLocalPosition(field.PatchPosition(column, row));
    }
}

Template MakeLevelTemplate(const LevelLayout& layout, const Tuning& tuning) {
    return Template{
        layout.name, [layout, tuning](GameObject& root) {
            root.AddComponent<Level>();
            Engine& engine = root.engine();
            GameObject& ground = engine.CreateObject("Ground", &root.transform());
            ground.SetLayer(GameLayers::Of(GameLayers::Ground));
            ground.transform().SetLocalPosition({0, -0.5f, 0});
            ground.transform().SetLocalScale({layout.groundSize.x, 1, layout.groundSize.y});
            auto& renderer = ground.AddComponent<MeshRenderer>();
            renderer.shape = MeshShape::Box;
            renderer.castShadows = false;
            renderer.GetMaterial().SetColor(layout.groundColor);
            ground.AddComponent<BoxCollider>();
            BuildFences(root, layout);
            BuildScenery(root, layout);
            BuildFields(root, layout.fields, tuning);
            BuildLands(root, layout, tuning);
            PlaceSlimes(root, layout.enemies, tuning.enemies);
            // The stalls stand on the near side of their rings, so the way from the fields onto a ring
            // is open and the shop keeper faces the camera.
            const Vector3 shopAt = StallPosition(layout.sellPoint),
                          workshopAt = StallPosition(layout.upgradePoint);
            BuildStall(root, "Shop", shopAt, Color::Hex(0xe8533f), tuning.camera.seeThrough);
            PlaceShopKeeper(root, shopAt);
            BuildStall(root, "Workshop", workshopAt, Color::Hex(0x2d6cdf), tuning.camera.seeThrough);

            AreaIndicators sell = BuildArea(root, "Sell Point", "SellPoint", layout.sellPoint);
            AreaIndicators upgrade = BuildArea(root, "Upgrade Point", "UpgradePoint", layout.upgradePoint);
            // The player stands outside the level; the level hands it the indicators it drives.
            if (PlayerController* player = PlayerController::I.Get()) {
                player->goldIndicatorBorder = sell.border;
                player->goldIndicatorBackground = sell.background;
                player->upgradeIndicatorBorder = upgrade.border;
                player->upgradeIndicatorBackground = upgrade.background;
            }
        }};
}

} // namespace Harvest
