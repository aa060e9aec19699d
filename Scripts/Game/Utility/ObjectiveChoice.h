// ObjectiveChoice: picks where the objective hint points, from what the player holds and what the
// scene offers: the cheapest land the player can pay off now, else the sell ring when a sale of
// everything carried would pay the gold still owed on a land the player may open, else the nearest
// grown crop. Plain values in and out; the hint component gathers them from the scene.
#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Model/Item.h"

#include <array>
#include <optional>
#include <span>

namespace Harvest {

/// What the hint points at.
enum class ObjectiveKind { None, Land, Sell, Crop };

/// "none", "land", "sell" or "crop": the kind's name in the state dump.
const char* ObjectiveName(ObjectiveKind kind);

/// Counts indexed by item.
using ItemCounts = PerItem<int>;

/// A land connection on offer: in the scene and not yet open.
struct LandOffer {
    Platform::Vector3 position{0};
    /// Still owed per item; 0 (or less) for an item paid off or not in the price.
    ItemCounts owed{};
    /// Whether the player's level is high enough, or the land asks for none.
    bool levelMet = true;
};

/// Everything the choice looks at.
struct ObjectiveWorld {
    /// Where the farmer stands; the nearest crop and the nearer of two equal lands are measured from it.
    Platform::Vector3 farmer{0};
    ItemCounts held{};
    /// Gold that selling everything carried would pay.
    long long saleValue = 0;
    std::span<const LandOffer> lands;
    /// The ring the player sells on, when the scene has one.
    std::optional<Platform::Vector3> sellPoint;
    std::span<const Platform::Vector3> grownCrops;
};

struct Objective {
    ObjectiveKind kind = ObjectiveKind::None;
    Platform::Vector3 position{0};
};

/// Whether `held` pays off everything `land` still owes and the land's level is met.
bool CanPayOff(const LandOffer& land, const ItemCounts& held);
/// The hint's target in `world`; None when there is no land to pay, no sale worth making and no crop.
Objective ChooseObjective(const ObjectiveWorld& world);

} // namespace Harvest
