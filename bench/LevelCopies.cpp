/*
 * Tiles a level into a near-square grid centred on the origin. The result starts as a full copy of
 * the source, has its lists emptied and its ground enlarged, then is refilled tile by tile from
 * the unchanged source. Elements are copied by value before being shifted, so the input stays
 * intact.
 */
#include "LevelCopies.h"

#include <cmath>
#include <string>

namespace HarvestBench {

using Harvest::LevelLayout;
using Platform::Vector3;

namespace {

void Shift(Vector3& point, Vector3 offset) {
    point += offset;
}

// Everything of `level` but its single points, moved by `offset`, its keys followed by `suffix`.
void AddCopy(LevelLayout& into, const LevelLayout& level, Vector3 offset, const std::string& suffix) {
    for (Harvest::CropField field : level.fields) {
        Shift(field.position, offset);
        into.fields.push_back(field);
    }
    for (Harvest::LandLayout land : level.lands) {
        land.key += suffix;
        Shift(land.position, offset);
        // The connection and the nested fields hold positions of their own, so each must move
        // along with the land.
        Shift(land.connection.position, offset);
        for (Harvest::CropField& field : land.fields)
            Shift(field.position, offset);
        into.lands.push_back(land);
    }
    for (Harvest::LootPileLayout pile : level.lootPiles) {
        pile.id += suffix;
        Shift(pile.position, offset);
        into.lootPiles.push_back(pile);
    }
    for (Harvest::EnemyPlacement enemy : level.enemies) {
        // An empty key stays empty, since a suffix would turn it into a filled one such as
        // "Copy3".
        if (!enemy.landscapeKey.empty()) enemy.landscapeKey += suffix;
        Shift(enemy.position, offset);
        into.enemies.push_back(enemy);
    }
}

} // namespace

LevelLayout LaidOutInCopies(const LevelLayout& level, int copies) {
    // Zero copies would give zero columns and a division by zero in the row count.
    copies = std::max(copies, 1);
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(copies))));
    // Rounds up: 10 copies give 4 columns and (10 + 3) / 4 = 3 rows, leaving two cells as bare
    // ground.
    const int rows = (copies + columns - 1) / columns;
    const float width = level.groundSize.x, depth = level.groundSize.y;
    LevelLayout scaled = level;
    scaled.fields.clear();
    scaled.lands.clear();
    scaled.lootPiles.clear();
    scaled.enemies.clear();
    scaled.groundSize = {width * static_cast<float>(columns), depth * static_cast<float>(rows)};
    for (int copy = 0; copy < copies; ++copy) {
        // Copy 0 in the south-west corner of the grid, the rest row by row.
        Vector3 offset{width * (static_cast<float>(copy % columns) - static_cast<float>(columns - 1) / 2), 0,
                       depth * (static_cast<float>(copy / columns) - static_cast<float>(rows - 1) / 2)};
        // These points came over with the whole-level copy and are moved just once; with 10
        // copies, by -1.5 widths and -1 depth.
        if (copy == 0) {
            Shift(scaled.spawnPoint, offset);
            Shift(scaled.sellPoint.position, offset);
            Shift(scaled.upgradePoint.position, offset);
        }
        AddCopy(scaled, level, offset, copy == 0 ? "" : "Copy" + std::to_string(copy));
    }
    return scaled;
}

} // namespace HarvestBench
