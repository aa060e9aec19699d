// BotWorld: what the autoplay bot sees of the scene: the crops, the land connections and the slimes,
// found once and looked at again now and then, with the questions the bot asks of them. It reads the
// scene only; it never changes it.
#pragma once

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/TuningContent.h"
#include "Scripts/Model/Item.h"

#include <array>
#include <string>
#include <vector>

namespace Harvest {

class FixedEnemy;
class LandscapeConnectionHandler;
class PlantBlock;

class BotWorld {
public:
    BotWorld();

    /// Looks for the scene's crops, lands and slimes again when it is time (a reload makes new ones).
    void Refresh();
    /// The grown crop with the lowest cost: its distance plus `extraCost` of its kind.
    const PlantBlock* BestCrop(Platform::Vector3 from, const PerProduce<float>& extraCost) const;
    /// The closed land with the smallest price whose level the player has and whose connection the
    /// farmer can reach on `layout`, or nullptr.
    const LandscapeConnectionHandler* NextLand(int playerLevel, const LevelLayout& layout) const;
    /// The nearest live slime within `radius`, or nullptr.
    const FixedEnemy* NearestEnemy(Platform::Vector3 from, float radius) const;

    /// Whether the land with this key is open; a land the bot has not seen counts as closed.
    bool IsLandOpen(const std::string& key) const;
    /// Whether the farmer can walk to `point` of `layout`: not inside a land that is still closed.
    bool Reachable(const LevelLayout& layout, Platform::Vector3 point) const;

private:
    struct Crop {
        Platform::Ref<PlantBlock> block;
        Item kind;
    };

    int _framesToRefresh = 0;
    std::vector<Crop> _crops;
    std::vector<Platform::Ref<LandscapeConnectionHandler>> _lands;
    std::vector<Platform::Ref<FixedEnemy>> _enemies;
    std::vector<PlantBlock*> _cropScan;
    std::vector<LandscapeConnectionHandler*> _landScan;
    std::vector<FixedEnemy*> _enemyScan;
};

} // namespace Harvest
