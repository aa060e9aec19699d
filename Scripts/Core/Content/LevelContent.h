// LevelContent: the layout of the levels in a level file (Content/levels/*.json), read and checked
// once at start-up. The scene builder turns each layout into a level template.
#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <string>
#include <vector>

namespace Harvest {

/// A square area on the ground the player stands in for a while (the sell point, the upgrade point).
struct AreaLayout {
    Platform::Vector3 position{0};
    /// Edge length of the square trigger volume and its ring, in world units.
    float size = 6.f;
    Platform::Color color = Platform::Color::Hex(0xffd34d);
};

/// A block of crop patches of one kind: `count` patches along +x from `position`, `spacing` apart, in
/// `rows` rows along +z, `rowSpacing` apart.
struct CropField {
    ProduceKind kind = ProduceKind::Wheat;
    Platform::Vector3 position{0};
    int count = 1;
    int rows = 1;
    float spacing = 2.f;
    float rowSpacing = 2.f;

    /// Where patch `column` of row `row` stands.
    Platform::Vector3 PatchPosition(int column, int row) const {
        return position + Platform::Vector3{spacing * static_cast<float>(column), 0,
                                            rowSpacing * static_cast<float>(row)};
    }
    int PatchCount() const { return count * rows; }
};

struct LevelLayout {
    std::string name;
    /// Width (x) and depth (z) of the ground in world units, centred on the origin.
    Platform::Vector2 groundSize{40, 60};
    Platform::Color groundColor = Platform::Color::Hex(0x7cc456);
    Platform::Color fenceColor = Platform::Color::Hex(0xc8915a);
    Platform::Vector3 spawnPoint{0, 0, 0};
    AreaLayout sellPoint;
    AreaLayout upgradePoint;
    std::vector<CropField> fields;

    /// How many crop patches of `kind` the level grows.
    int CropCount(ProduceKind kind) const;
};

struct LevelFile {
    std::string path;
    std::vector<LevelLayout> levels;
};

/// Reads and checks a level file; throws ContentError naming the file, the field and the problem.
LevelFile LoadLevelFile(const std::string& path);

} // namespace Harvest
