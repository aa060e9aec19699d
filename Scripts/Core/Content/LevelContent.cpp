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

ProduceKind ReadKind(const ContentNode& node, const std::string& field) {
    std::string name = node.String(field);
    for (ProduceKind kind : AllProduceKinds)
        if (name == ContentName(kind)) return kind;
    node.Fail(field, "must be one of \"eggplant\", \"tomato\", \"wheat\", \"corn\"");
}

CropField ReadField(const ContentNode& node, const LevelLayout& layout) {
    CropField field;
    field.kind = ReadKind(node, "kind");
    field.position = node.Vector3("position");
    field.count = node.Integer("count", 1, 1000);
    field.rows = node.Integer("rows", 1, 1000, 1);
    field.spacing = node.Number("spacing", 0.5f, 100.f);
    field.rowSpacing = node.Number("rowSpacing", 0.5f, 100.f, field.spacing);
    if (!OnGround(layout, field.position) || !OnGround(layout, field.PatchPosition(field.count - 1, field.rows - 1)))
        node.Fail("", "must lie on the ground");
    return field;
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
    node.ForEach("fields", [&](const ContentNode& field) { layout.fields.push_back(ReadField(field, layout)); });
    return layout;
}

} // namespace

int LevelLayout::CropCount(ProduceKind kind) const {
    int total = 0;
    for (const CropField& field : fields)
        if (field.kind == kind) total += field.PatchCount();
    return total;
}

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
