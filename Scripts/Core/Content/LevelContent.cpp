#include "Scripts/Core/Content/LevelContent.h"

#include "Scripts/Core/Content/ContentReader.h"

#include <cmath>

namespace Harvest {

namespace {

bool OnGround(const LevelLayout& layout, Platform::Vector3 point) {
    return std::abs(point.x) <= layout.groundSize.x / 2 && std::abs(point.z) <= layout.groundSize.y / 2;
}

AreaLayout ReadArea(const ContentNode& node, const LevelLayout& layout, AreaLayout area) {
    area.position = node.Vector3("position");
    area.size = node.Number("size", 2.f, 30.f, area.size);
    area.color = node.Color("color", area.color);
    if (!OnGround(layout, area.position)) node.Fail("position", "must lie on the ground");
    return area;
}

LevelLayout ReadLayout(const ContentNode& node) {
    LevelLayout layout;
    layout.name = node.String("name");
    ContentNode ground = node.Child("ground");
    layout.groundSize = ground.Vector2("size");
    if (layout.groundSize.x < 4 || layout.groundSize.y < 4 || layout.groundSize.x > 1000 ||
        layout.groundSize.y > 1000)
        ground.Fail("size", "must be two numbers from 4 to 1000");
    layout.groundColor = ground.Color("color", layout.groundColor);
    layout.fenceColor = ground.Color("fenceColor", layout.fenceColor);
    layout.spawnPoint = node.Vector3("spawnPoint");
    if (!OnGround(layout, layout.spawnPoint)) node.Fail("spawnPoint", "must lie on the ground");
    layout.sellPoint =
        ReadArea(node.Child("sellPoint"), layout, {{0, 0, 0}, 6.f, Platform::Color::Hex(0xffd34d)});
    layout.upgradePoint =
        ReadArea(node.Child("upgradePoint"), layout, {{0, 0, 0}, 6.f, Platform::Color::Hex(0x7fd8ff)});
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
