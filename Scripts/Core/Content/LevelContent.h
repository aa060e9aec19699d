// LevelContent: the layout of the levels in a level file (Content/levels/*.json), read and checked
// once at start-up. The scene builder turns each layout into a level template.
#pragma once

#include "Platform/Core/Math.h"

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

struct LevelLayout {
    std::string name;
    /// Width (x) and depth (z) of the ground in world units, centred on the origin.
    Platform::Vector2 groundSize{40, 60};
    Platform::Color groundColor = Platform::Color::Hex(0x7cc456);
    Platform::Color fenceColor = Platform::Color::Hex(0xc8915a);
    Platform::Vector3 spawnPoint{0, 0, 0};
    AreaLayout sellPoint;
    AreaLayout upgradePoint;
};

struct LevelFile {
    std::string path;
    std::vector<LevelLayout> levels;
};

/// Reads and checks a level file; throws ContentError naming the file, the field and the problem.
LevelFile LoadLevelFile(const std::string& path);

} // namespace Harvest
