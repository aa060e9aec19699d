/*
 * Keeps lists of the scene's crops, lands and enemies and answers the bot's questions by walking
 * them. Refresh fills the lists and the const queries read them, so before the first Refresh they
 * find nothing. NextLand asks Reachable, which looks up the land around a point in the layout and
 * asks IsLandOpen for the state of the scene object with that key. State such as grown, open or
 * dead is read at query time, so it can't go stale between two refreshes.
 */
#include "Scripts/Game/Autoplay/BotWorld.h"

#include "Platform/Core/Engine.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Helpers/Extensions/VectorExtentions.h"

#include <limits>

namespace Harvest {

using namespace Platform;

namespace {

// Frames between two looks at the scene: crops and lands never move, slimes are followed by reference.
constexpr int RefreshInterval = 300;
constexpr std::size_t ReservedObjects = 4096;

} // namespace

BotWorld::BotWorld() {
    _crops.reserve(ReservedObjects);
    _cropScan.reserve(ReservedObjects);
    _lands.reserve(64);
    _landScan.reserve(64);
    _enemies.reserve(1024);
    _enemyScan.reserve(1024);
}

void BotWorld::Refresh() {
    // The counter starts at 0, so the first call scans and then each 300th. Without an engine it
    // stays at or below zero, and the next call tries again.
    if (--_framesToRefresh > 0 || !Engine::Exists()) return;
    _framesToRefresh = RefreshInterval;
    Engine& engine = Engine::Current();
    // The raw pointers in the scan list are used within this call; what lasts is the reference
    // list, whose entries the queries test for null.
    _cropScan.clear();
    engine.FindObjectsOfType(_cropScan);
    _crops.clear();
    for (PlantBlock* crop : _cropScan)
        _crops.push_back({crop, crop->Kind()});
    _landScan.clear();
    engine.FindObjectsOfType(_landScan);
    _lands.clear();
    for (LandscapeConnectionHandler* land : _landScan)
        _lands.push_back(land);
    _enemyScan.clear();
    engine.FindObjectsOfType(_enemyScan);
    _enemies.clear();
    for (FixedEnemy* enemy : _enemyScan)
        _enemies.push_back(enemy);
}

const PlantBlock* BotWorld::BestCrop(Vector3 from, const PerProduce<float>& extraCost) const {
    const PlantBlock* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Crop& entry : _crops) {
        const PlantBlock* crop = entry.block.Get();
        // A crop of a closed land is inactive: neither grown for the bot nor reachable.
        if (!crop || !crop->IsGrown() || !crop->gameObject().ActiveInHierarchy()) continue;
        // Cost is in world units: a crop 10 away with 3 extra costs 13 and loses to one 12 away
        // with none. On a tie the earlier entry stays.
        float cost = VectorExtentions::HorizontalDistance(crop->transform().Position(), from) +
                     extraCost[ProduceIndex(entry.kind)];
        if (cost < bestCost) {
            bestCost = cost;
            best = crop;
        }
    }
    return best;
}

const LandscapeConnectionHandler* BotWorld::NextLand(int playerLevel, const LevelLayout& layout) const {
    const LandscapeConnectionHandler* next = nullptr;
    long long cheapest = std::numeric_limits<long long>::max();
    for (const auto& entry : _lands) {
        const LandscapeConnectionHandler* land = entry.Get();
        if (!land || land->IsOpen() || !land->gameObject().ActiveInHierarchy()) continue;
        if (land->isLevelNeededForUnlock && playerLevel < land->minimumLevelToUnlock) continue;
        // A connection standing inside another closed land is passed over until that land opens,
        // however cheap it is.
        if (!Reachable(layout, land->transform().Position())) continue;
        long long owed = land->TotalOwed();
        if (owed < cheapest) {
            cheapest = owed;
            next = land;
        }
    }
    return next;
}

bool BotWorld::IsLandOpen(const std::string& key) const {
    for (const auto& entry : _lands)
        if (const LandscapeConnectionHandler* land = entry.Get(); land && land->LandscapeKey() == key)
            return land->IsOpen();
    return false;
}

bool BotWorld::Reachable(const LevelLayout& layout, Vector3 point) const {
    // The first layout land containing the point decides; ground outside the lands is open to
    // walk.
    for (const LandLayout& land : layout.lands)
        if (land.Contains(point)) return IsLandOpen(land.key);
    return true;
}

const FixedEnemy* BotWorld::NearestEnemy(Vector3 from, float radius) const {
    const FixedEnemy* nearest = nullptr;
    // Starting from the radius makes it the limit: an enemy exactly at that distance is not
    // returned.
    float best = radius;
    for (const auto& entry : _enemies) {
        const FixedEnemy* enemy = entry.Get();
        if (!enemy || enemy->IsDead() || !enemy->gameObject().ActiveInHierarchy()) continue;
        float distance = VectorExtentions::HorizontalDistance(enemy->transform().Position(), from);
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

} // namespace Harvest
