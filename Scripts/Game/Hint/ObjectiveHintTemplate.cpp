#include "Scripts/Game/Hint/ObjectiveHintTemplate.h"

#include "Scripts/Game/Hint/ObjectiveHint.h"
#include "Scripts/Helpers/SceneParts.h"

namespace Harvest {

using namespace Platform;
using SceneParts::Block;

namespace {

// The arrow is one unit long along +z, centred on its origin; the hint scales it to its size. The cone
// turned onto its side and flattened makes the head, a thin box the shaft.
void AddArrowPieces(GameObject& arrow, ObjectiveHint& hint, Color color, float grow, float lift) {
    auto piece = [&](const char* name, MeshShape shape, Vector3 at, Vector3 scale, Vector3 euler) {
        MeshRenderer& renderer = Block(arrow, name, shape, at, scale, color, euler, false);
        renderer.receiveShadows = false;
        renderer.GetMaterial().SetBlend(BlendMode::Transparent);
        hint.arrowParts.emplace_back(&renderer);
    };
    piece("Arrow Head", MeshShape::Cone, {0, lift, 0.2f}, {0.95f * grow, 0.6f * grow, 0.05f}, {90, 0, 0});
    piece("Arrow Shaft", MeshShape::Box, {0, lift, -0.22f}, {0.38f * grow, 0.05f, 0.52f * grow}, {0, 0, 0});
}

} // namespace

ObjectiveHint& BuildObjectiveHint(Engine& engine, const Tuning& tuning) {
    GameObject& root = engine.CreateObject("Objective Hint");
    auto& hint = root.AddComponent<ObjectiveHint>();
    hint.tuning = tuning.hint;
    for (Item kind : ProduceItems)
        hint.sellPrices[ProduceIndex(kind)] = tuning.Of(kind).drop.sellPrice;

    GameObject& arrow = engine.CreateObject("Arrow", &root.transform());
    AddArrowPieces(arrow, hint, tuning.hint.outlineColor, 1.25f, 0.f);
    AddArrowPieces(arrow, hint, tuning.hint.color, 1.f, 0.04f);
    arrow.SetActive(false);
    hint.arrow = &arrow.transform();
    return hint;
}

} // namespace Harvest
