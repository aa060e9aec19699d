/*
 * Builds the scene objects of a level from its layout: the ground, the fences with their walls,
 * and two trigger areas marked by rings. MakeLevelTemplate only packs the layout into a template;
 * the building happens when that template is instantiated, under the root it is given. Collision
 * comes from separate boxes, as the visible fence meshes carry none. The images that show an
 * area's progress are handed to the player, which drives them from then on.
 */
#include "Scripts/Core/LevelTemplates.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Layers.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Core/Level.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Helpers/Extensions/ColorExtensions.h"
#include "Scripts/Helpers/UI/UIFactory.h"

#include <cmath>

namespace Harvest {

using namespace Platform;

namespace {

// Adds a child that is drawn but has no collider; position and scale are local to `parent`.
MeshRenderer& Mesh(GameObject& parent, const char* name, MeshShape shape, Vector3 position, Vector3 scale,
                   Color color, bool castShadows = true) {
    GameObject& object = parent.engine().CreateObject(name, &parent.transform());
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale(scale);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.shape = shape;
    renderer.castShadows = castShadows;
    renderer.GetMaterial().SetColor(color);
    return renderer;
}

// The counterpart of Mesh: a collider with no renderer. The size goes on the collider, and the
// object's scale is left alone.
void SolidBox(GameObject& parent, const char* name, Vector3 position, Vector3 size) {
    GameObject& object = parent.engine().CreateObject(name, &parent.transform());
    object.transform().SetLocalPosition(position);
    object.AddComponent<BoxCollider>().SetSize(size);
}

// Posts every couple of units along the ground's edge with two rails, and an invisible wall behind.
void BuildFences(GameObject& root, const LevelLayout& layout) {
    GameObject& fences = root.engine().CreateObject("Fences", &root.transform());
    // The fence line lies half a unit inside the ground's edge: a ground 40 wide gives halfX =
    // 19.5, so a wall one unit thick on that line ends flush with the ground at 20.
    float halfX = layout.groundSize.x / 2 - 0.5f, halfZ = layout.groundSize.y / 2 - 0.5f;
    Color rail = Color::Lerp(layout.fenceColor, Color(1, 1, 1, 1), 0.15f);
    // Both ends of a side must share x or z, since its rails and wall are boxes sized along one
    // axis and not turned.
    auto side = [&](Vector3 from, Vector3 to) {
        Vector3 span = to - from;
        float length = glm::length(span);
        // `posts` counts the gaps, and the loop places one post more: a side 39 long gives
        // round(15.6) = 16 gaps and 17 posts. The minimum of 1 keeps a side shorter than 1.25 from
        // dividing by zero below.
        int posts = std::max(1, static_cast<int>(std::round(length / 2.5f)));
        for (int i = 0; i <= posts; ++i) {
            Vector3 at = from + span * (static_cast<float>(i) / posts);
            Mesh(fences, "Post", MeshShape::BevelledBox, at + Vector3{0, 0.6f, 0}, {0.35f, 1.2f, 0.35f},
                 layout.fenceColor);
        }
        Vector3 middle = (from + to) * 0.5f;
        bool alongX = std::abs(span.x) > std::abs(span.z);
        Vector3 railScale = alongX ? Vector3{length, 0.14f, 0.12f} : Vector3{0.12f, 0.14f, length};
        Mesh(fences, "Rail", MeshShape::Box, middle + Vector3{0, 0.85f, 0}, railScale, rail);
        Mesh(fences, "Rail", MeshShape::Box, middle + Vector3{0, 0.45f, 0}, railScale, rail);
        // One unit longer than the side, so that the walls of two sides overlap at the corner and
        // leave no gap there.
        Vector3 wall = alongX ? Vector3{length + 1, 4, 1} : Vector3{1, 4, length + 1};
        SolidBox(fences, "Fence Wall", middle + Vector3{0, 2, 0}, wall);
    };
    side({-halfX, 0, -halfZ}, {halfX, 0, -halfZ});
    side({-halfX, 0, halfZ}, {halfX, 0, halfZ});
    side({-halfX, 0, -halfZ}, {-halfX, 0, halfZ});
    side({halfX, 0, -halfZ}, {halfX, 0, halfZ});
}

// The two images of an area that change during play. The pointers own nothing; the images belong
// to the level's objects.
struct AreaIndicators {
    Image* border;
    Image* background;
};

// A trigger volume with a ring lying on the ground: the ring fills and the background brightens while
// the player stays.
AreaIndicators BuildArea(GameObject& root, const char* name, const char* tag, const AreaLayout& area) {
    Engine& engine = root.engine();
    GameObject& object = engine.CreateObject(name, &root.transform());
    object.SetTag(tag);
    object.transform().SetLocalPosition(area.position);
    auto& volume = object.AddComponent<BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({area.size, 2, area.size});
    volume.SetCenter({0, 1, 0});

    GameObject& indicator = engine.CreateObject("Indicator", &object.transform());
    // Lifted a little so that the flat images do not flicker against the ground's surface.
    indicator.transform().SetLocalPosition({0, 0.03f, 0});
    indicator.transform().SetLocalEulerAngles({90, 0, 0});
    indicator.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    RectTransform::Of(indicator).SetSizeDelta({area.size, area.size});

    // An untouched area shows only the faint white outline: the background starts fully
    // transparent, and the border is opaque but filled by 0.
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

} // namespace

Template MakeLevelTemplate(const LevelLayout& layout) {
    // The layout is captured by copy, because this runs later, when the caller's layout may be
    // gone.
    return Template{layout.name, [layout](GameObject& root) {
                        root.AddComponent<Level>();
                        Engine& engine = root.engine();
                        GameObject& ground = engine.CreateObject("Ground", &root.transform());
                        ground.SetLayer(Layers::NameToLayer("Ground"));
                        // The box is one unit thick, so lowering it by half puts its top at y = 0,
                        // the height the fences and areas are placed from.
                        ground.transform().SetLocalPosition({0, -0.5f, 0});
                        ground.transform().SetLocalScale({layout.groundSize.x, 1, layout.groundSize.y});
                        auto& renderer = ground.AddComponent<MeshRenderer>();
                        renderer.shape = MeshShape::Box;
                        renderer.castShadows = false;
                        renderer.GetMaterial().SetColor(layout.groundColor);
                        ground.AddComponent<BoxCollider>();
                        BuildFences(root, layout);

                        AreaIndicators sell = BuildArea(root, "Sell Point", "SellPoint", layout.sellPoint);
                        AreaIndicators upgrade =
                            BuildArea(root, "Upgrade Point", "UpgradePoint", layout.upgradePoint);
                        // The player stands outside the level; the level hands it the indicators it drives.
                        if (PlayerController* player = PlayerController::I.Get()) {
                            // Only a player already in the scene when the level is built receives
                            // the indicators.
                            player->goldIndicatorBorder = sell.border;
                            player->goldIndicatorBackground = sell.background;
                            player->upgradeIndicatorBorder = upgrade.border;
                            player->upgradeIndicatorBackground = upgrade.background;
                        }
                    }};
}

} // namespace Harvest
