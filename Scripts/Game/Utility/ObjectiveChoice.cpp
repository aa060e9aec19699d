#include "Scripts/Game/Utility/ObjectiveChoice.h"

#include "Scripts/Helpers/Extensions/VectorExtentions.h"

#include <algorithm>
#include <limits>

namespace Harvest {

using Platform::Vector3;
using VectorExtentions::HorizontalDistance;

namespace {

constexpr std::size_t GoldIndex = 0;

long long TotalOwed(const LandOffer& land) {
    long long total = 0;
    for (int owed : land.owed)
        total += std::max(owed, 0);
    return total;
}

// The cheapest land the player can pay off now; of two equal prices the nearer one.
const LandOffer* CheapestPayable(const ObjectiveWorld& world) {
    const LandOffer* best = nullptr;
    long long bestOwed = 0;
    float bestDistance = 0;
    for (const LandOffer& land : world.lands) {
        if (!CanPayOff(land, world.held)) continue;
        long long owed = TotalOwed(land);
        float distance = HorizontalDistance(land.position, world.farmer);
        if (!best || owed < bestOwed || (owed == bestOwed && distance < bestDistance)) {
            best = &land;
            bestOwed = owed;
            bestDistance = distance;
        }
    }
    return best;
}

// A sale turns all the produce into gold and adds it to the gold held (a debt included), so it helps a
// land exactly when gold is short there and the sale covers the shortfall; the produce is gathered again
// after.
bool SalePaysForALand(const ObjectiveWorld& world) {
    if (world.saleValue <= 0) return false;
    const long long gold = world.held[GoldIndex];
    for (const LandOffer& land : world.lands) {
        const long long owed = land.owed[GoldIndex];
        if (land.levelMet && owed > 0 && owed > gold && gold + world.saleValue >= owed) return true;
    }
    return false;
}

const Vector3* NearestCrop(const ObjectiveWorld& world) {
    const Vector3* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Vector3& crop : world.grownCrops) {
        float distance = HorizontalDistance(crop, world.farmer);
        if (distance < best) {
            best = distance;
            nearest = &crop;
        }
    }
    return nearest;
}

} // namespace

const char* ObjectiveName(ObjectiveKind kind) {
    switch (kind) {
    case ObjectiveKind::Land:
        return "land";
    case ObjectiveKind::Sell:
        return "sell";
    case ObjectiveKind::Crop:
        return "crop";
    case ObjectiveKind::None:
        break;
    }
    return "none";
}

bool CanPayOff(const LandOffer& land, const ItemCounts& held) {
    if (!land.levelMet) return false;
    for (std::size_t i = 0; i < held.size(); ++i)
        if (land.owed[i] > 0 && held[i] < land.owed[i]) return false;
    return true;
}

Objective ChooseObjective(const ObjectiveWorld& world) {
    if (const LandOffer* land = CheapestPayable(world)) return {ObjectiveKind::Land, land->position};
    if (world.sellPoint && SalePaysForALand(world)) return {ObjectiveKind::Sell, *world.sellPoint};
    if (const Vector3* crop = NearestCrop(world)) return {ObjectiveKind::Crop, *crop};
    return {};
}

} // namespace Harvest
