// LevelContent: the layout of the levels in a level file (Content/levels/*.json), read and checked
// once at start-up. The scene builder turns each layout into a level template.
#pragma once

#include "Platform/Core/Math.h"

#include <string>
#include <vector>

namespace Harvest {

struct LevelLayout {
    std::string name;
    /// Width (x) and depth (z) of the ground in world units, centred on the origin.
    Platform::Vector2 groundSize{40, 60};
    Platform::Color groundColor = Platform::Color::Hex(0x7cc456);
    Platform::Vector3 spawnPoint{0, 0, 0};
};

struct LevelFile {
    std::string path;
    std::vector<LevelLayout> levels;
};

/// Reads and checks a level file; throws ContentError naming the file, the field and the problem.
LevelFile LoadLevelFile(const std::string& path);

} // namespace Harvest
