#include "Scripts/Scene/LandTemplates.h"

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Game/FenceBurst.h"
#include "Scripts/Game/LandPaymentPreview.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/LootHandler.h"
#include "Scripts/Helpers/SceneParts.h"
#include "Scripts/Helpers/UI/ItemIcons.h"
#include "Scripts/Helpers/UI/UIFactory.h"
#include "Scripts/Scene/HudBandFade.h"
#include "Scripts/Scene/LevelTemplates.h"

#include <cmath>
#include <string>

namespace Harvest {

using namespace Platform;
using SceneParts::Block;
using SceneParts::Part;
using Item = LandscapeConnectionHandler::Item;

namespace {

const Color BoardColor = Color::Hex(0x6b4426, 0.92f);
const Color LabelColor = Color::Hex(0xffffff);
// What a stay will take stands out from what is owed.
const Color TakeColor = Color::Hex(0xffd34d);
const Color BannerColor = Color::Hex(0x2b1a0e, 0.92f);
// The board's size in world units: its width, and the height of one row of the price; the line over it.
constexpr float BoardWidth = 3.8f, RowHeight = 0.8f, BannerHeight = 0.66f;
// Width of a row's count; what a stay takes stands right of it. The side of a row's icon.
constexpr float CountWidth = 1.6f, IconSize = 0.6f;

std::string Named(const char* what, const std::string& key) {
    return std::string(what) + " " + key;
}

// The four sides of the land, inset half a unit like the ground's own fence; a side on the ground's
// edge is fenced already. Each bursts away as the land opens.
void BuildBorders(GameObject& landRoot, const LandLayout& land, const LevelLayout& layout,
                  LandscapeConnectionHandler& connection, const FenceBurstLook& burst) {
    const float halfX = land.size.x / 2 - 0.5f, halfZ = land.size.y / 2 - 0.5f;
    const Vector3 c = land.position;
    struct Side {
        Vector3 from, to;
        float edge, groundEdge;
    };
    const Side sides[] = {
        {{-halfX, 0, -halfZ}, {halfX, 0, -halfZ}, c.z - land.size.y / 2, -layout.groundSize.y / 2},
        {{-halfX, 0, halfZ}, {halfX, 0, halfZ}, c.z + land.size.y / 2, layout.groundSize.y / 2},
        {{-halfX, 0, -halfZ}, {-halfX, 0, halfZ}, c.x - land.size.x / 2, -layout.groundSize.x / 2},
        {{halfX, 0, -halfZ}, {halfX, 0, halfZ}, c.x + land.size.x / 2, layout.groundSize.x / 2},
    };
    for (const Side& side : sides) {
        if (std::abs(side.edge - side.groundEdge) < 0.01f) continue;
        GameObject& fence = Part(landRoot, "Border", {0, 0, 0});
        BuildFence(fence, side.from, side.to, layout.fenceColor);
        auto& pieces = fence.AddComponent<FenceBurst>();
        pieces.look = burst;
        pieces.TakePieces();
        connection.borderColliders.emplace_back(&fence);
    }
}

// The line over the board that a stay shows: hidden until the player stands in the ring.
void BuildStayBanner(GameObject& canvas, LandPaymentPreview& preview) {
    auto& strip = UIFactory::Image(
        canvas.transform(), "Stay Banner",
        UIFactory::At({0.5f, 1}, {0, BannerHeight / 2 + 0.08f}, {BoardWidth + 1.8f, BannerHeight}),
        BannerColor, "Rounded");
    strip.raycastTarget = false;
    // Inset from the band's rounded ends, so a text shrunk to fit still keeps clear of them.
    RectPlacement inset = UIFactory::Fill();
    inset.sizeDelta = {-0.4f, -0.06f};
    Text& text = UIFactory::Label(strip.transform(), "Stay Text", inset, "", 0.46f, TakeColor);
    text.raycastTarget = false;
    text.bold = true;
    // Every stay text keeps inside the band, however long the content makes it.
    text.bestFit = true;
    preview.banner = &strip.gameObject();
    preview.bannerText = &text;
    strip.gameObject().SetActive(false);
}

// An upright board facing the camera: a row per item of the price, its icon, what is still owed and,
// during a stay, what the stay will take; the level asked for; and the stay's line over it.
void BuildPriceBoard(GameObject& display, const LandLayout& land, LandscapeConnectionHandler& connection,
                     const StayTexts& texts) {
    // Beyond the ring, seen over it from the camera's side.
    GameObject& stand = Part(display, "Price Board", {0, 0, land.connection.size / 2 + 0.7f});
    Block(stand, "Board Post", MeshShape::Cylinder, {0, 0.9f, 0}, {0.18f, 1.8f, 0.18f}, Color::Hex(0x8a5a32));

    int rows = land.minimumLevel > 0 ? 1 : 0;
    for (int amount : land.price)
        rows += amount > 0;
    const float height = RowHeight * static_cast<float>(rows) + 0.3f;
    GameObject& canvas = Part(stand, "Board", {0, 1.8f + height / 2, 0});
    canvas.transform().SetLocalEulerAngles({35, 0, 0});
    auto& boardCanvas = canvas.AddComponent<Canvas>();
    boardCanvas.renderMode = RenderMode::WorldSpace;
    FadeUnderHudBand(boardCanvas);
    RectTransform::Of(canvas).SetSizeDelta({BoardWidth, height});
    UIFactory::Image(canvas.transform(), "Board Face", UIFactory::Fill(), BoardColor, "Rounded")
        .raycastTarget = false;

    auto& preview = display.AddComponent<LandPaymentPreview>();
    preview.connection = &connection;
    preview.texts = texts;
    BuildStayBanner(canvas, preview);

    float y = -0.15f - RowHeight / 2;
    // A count leaves room on its right for what a stay will take; the level's row needs none.
    auto iconPlace = [&] { return UIFactory::At({0.5f, 1}, {-1.25f, y}, {IconSize, IconSize}); };
    auto row = [&](const std::string& text, float width) -> Text& {
        Text& label = UIFactory::Label(canvas.transform(), "Price Count",
                                       UIFactory::At({0.5f, 1}, {-0.85f + width / 2, y}, {width, RowHeight}),
                                       text, 0.58f, LabelColor);
        label.raycastTarget = false;
        y -= RowHeight;
        return label;
    };
    for (Item item : LandscapeConnectionHandler::AllItems) {
        const auto i = static_cast<std::size_t>(item);
        if (land.price[i] <= 0) continue;
        const float rowY = y;
        ItemIcons::Build(canvas.transform(), "Price Icon", item, iconPlace());
        connection.countTexts[i] = &row(std::to_string(land.price[i]), CountWidth);
        Text& take =
            UIFactory::Label(canvas.transform(), "Price Take",
                             UIFactory::At({0.5f, 1}, {1.3f, rowY}, {1.2f, RowHeight}), "", 0.5f, TakeColor);
        take.raycastTarget = false;
        take.bold = true;
        preview.takeLabels[i] = &take;
    }
    if (land.minimumLevel > 0) {
        ItemIcons::BuildLevelLock(canvas.transform(), "Price Level Lock", iconPlace());
        row("LV " + std::to_string(land.minimumLevel), BoardWidth - 1.1f);
    }
}

ParticleSystem& BuildUnlockParticle(GameObject& parent) {
    auto& particles = Part(parent, "Unlock Particle", {0, 1, 0}).AddComponent<ParticleSystem>();
    particles.settings.burstCount = 48;
    particles.settings.maxParticles = 64;
    particles.settings.lifetime = 1.2f;
    particles.settings.startSpeed = 7.f;
    particles.settings.startSize = 0.35f;
    particles.settings.startColor = Color::Hex(0xffe066);
    particles.settings.endColor = Color::Hex(0xff8fab, 0.f);
    particles.settings.gravity = 6.f;
    particles.settings.emitRadius = 0.6f;
    return particles;
}

void SetPrice(LandscapeConnectionHandler& connection, const LandLayout& land) {
    for (std::size_t i = 0; i < land.price.size(); ++i) {
        connection.isNeededForUnlock[i] = land.price[i] > 0;
        connection.countToUnlock[i] = land.price[i];
    }
    connection.isLevelNeededForUnlock = land.minimumLevel > 0;
    connection.minimumLevelToUnlock = land.minimumLevel;
}

// A small heap by a chest: sacks and a stack of coins.
void BuildLootPile(GameObject& parent, const LootPileLayout& pile, const Tuning& tuning) {
    GameObject& object = Part(parent, Named("Loot Pile", pile.id).c_str(), pile.position);
    auto& volume = object.AddComponent<BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetSize({pile.size, 2, pile.size});
    volume.SetCenter({0, 1, 0});
    auto& loot = object.AddComponent<LootHandler>();
    loot.timeToLoot = tuning.lands.timeToLoot;
    loot.lootKey = pile.StoreKey();
    loot.SetLoot(pile.contents);

    Block(object, "Chest", MeshShape::BevelledBox, {0, 0.4f, 0.3f}, {1.2f, 0.8f, 0.8f}, Color::Hex(0x9c5a2b));
    Block(object, "Chest Lid", MeshShape::BevelledBox, {0, 0.9f, 0.3f}, {1.25f, 0.25f, 0.85f},
          Color::Hex(0xb5793f));
    Block(object, "Chest Lock", MeshShape::Box, {0, 0.7f, -0.12f}, {0.22f, 0.3f, 0.08f},
          Color::Hex(0xffc83d));
    Block(object, "Sack", MeshShape::Sphere, {-0.9f, 0.35f, -0.2f}, {0.8f, 0.7f, 0.8f}, Color::Hex(0xd9c49a));
    Block(object, "Sack", MeshShape::Sphere, {0.95f, 0.3f, -0.1f}, {0.7f, 0.6f, 0.7f}, Color::Hex(0xcdb584));
    for (int i = 0; i < 3; ++i)
        Block(object, "Coins", MeshShape::Cylinder, {-0.2f + 0.35f * static_cast<float>(i), 0.06f, -0.6f},
              {0.32f, 0.12f + 0.08f * static_cast<float>(i), 0.32f}, Color::Hex(0xffc83d));
}

void BuildLand(GameObject& root, const LevelLayout& layout, const LandLayout& land, const Tuning& tuning) {
    GameObject& landRoot = Part(root, Named("Land", land.key).c_str(), land.position);

    // What the land holds pops in about its centre; below it, everything is placed in the level's space.
    GameObject& content = Part(landRoot, "Land Content", {0, 0, 0});
    GameObject& inLevelSpace = Part(content, "Land Pieces", -land.position);
    BuildFields(inLevelSpace, land.fields, tuning);
    for (const LootPileLayout& pile : layout.lootPiles)
        if (layout.LandAt(pile.position) == &land) BuildLootPile(inLevelSpace, pile, tuning);

    AreaIndicators area = BuildArea(root, Named("Connection", land.key).c_str(), "", land.connection);
    // The rings lie on an indicator below the area's trigger object.
    Transform& indicator = *area.border->transform().Parent();
    GameObject& areaObject = indicator.Parent()->gameObject();
    auto& connection = areaObject.AddComponent<LandscapeConnectionHandler>();
    connection.landscapeKey = land.key;
    connection.landName = land.name;
    connection.landToUnlock = &content;
    connection.objectsToApplyUnlockAnimation.emplace_back(&content.transform());
    connection.needTimeForUnlock = tuning.lands.needTimeForUnlock;
    connection.indicateTransparency = tuning.lands.indicateTransparency;
    connection.borderIndicator = area.border;
    connection.correctIndicator = area.background;
    SetPrice(connection, land);

    // The rings and the board make the closed-state display, gone once the land is open.
    GameObject& display = Part(areaObject, "Closed Display", {0, 0, 0});
    indicator.SetParent(&display.transform(), false);
    BuildPriceBoard(display, land, connection, tuning.lands.stayTexts);
    connection.unlockObject = &display;
    connection.unlockParticle = &BuildUnlockParticle(areaObject);
    BuildBorders(landRoot, land, layout, connection, tuning.lands.fenceBurst);
}

} // namespace

void BuildLands(GameObject& root, const LevelLayout& layout, const Tuning& tuning) {
    for (const LandLayout& land : layout.lands)
        BuildLand(root, layout, land, tuning);
    // Piles on the starting land stand in the open; those on a land came with it.
    for (const LootPileLayout& pile : layout.lootPiles)
        if (!layout.LandAt(pile.position)) BuildLootPile(root, pile, tuning);
}

} // namespace Harvest
