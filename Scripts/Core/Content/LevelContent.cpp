#include "Scripts/Core/Content/LevelContent.h"

#include "Scripts/Core/Content/ContentReader.h"

namespace Harvest {

namespace {

LevelLayout ReadLayout(const ContentNode& node) {
    LevelLayout layout;
    layout.name = node.String("name");
    ContentNode ground = node.Child("ground");
    layout.groundSize = ground.Vector2("size");
    if (layout.groundSize.x < 4 || layout.groundSize.y < 4 || layout.groundSize.x > 1000 || layout.groundSize.y > 1000)
        ground.Fail("size", "must be two numbers from 4 to 1000");
    layout.groundColor = ground.Color("color", layout.groundColor);
    layout.spawnPoint = node.Vector3("spawnPoint");
    if (std::abs(layout.spawnPoint.x) > layout.groundSize.x / 2 || std::abs(layout.spawnPoint.z) > layout.groundSize.y / 2)
        node.Fail("spawnPoint", "must lie on the ground");
    return layout;
}

} // namespace

LevelFile LoadLevelFile(const std::string& path) {
    nlohmann::json json = LoadContentFile(path);
    ContentNode root(json, path, "");
    if (!json.is_object()) root.Fail("", "must be a JSON object");
    LevelFile file;
    file.path = path;
    root.ForEach("levels", [&](const ContentNode& level) { file.levels.push_back(ReadLayout(level)); });
    if (file.levels.empty()) root.Fail("levels", "must list at least one level");
    return file;
}

} // namespace Harvest
