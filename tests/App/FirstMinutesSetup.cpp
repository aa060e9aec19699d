// first_minutes_setup: prepares the first-minutes window test. Copies the content folder and lays out
// a copy of the first level where each moment lies a short run from the spawn point, in its own
// direction: the first land's ring just above it against the fence, the only slime to the right, and a
// wheat field to the left inside the first land, reached once it opens. The tuning values the script
// steers by are pinned in the copy, so tuning the game's feel does not move them. Then seeds a store
// with the first land's price in hand, the experience one cut short of the next level, and no lesson of
// the drag. Usage: first_minutes_setup CONTENT_DIR OUTPUT_DIR (writes OUTPUT_DIR/Content, the level
// OUTPUT_DIR/Content/levels/firstminutes.json and the store OUTPUT_DIR/progress.db).
#include "PreparedStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

void WriteJson(const fs::path& path, const json& value) {
    std::ofstream(path) << value.dump(2);
}

// Whether a field's patches come within `reach` of the straight way from `from` to `to`.
bool FieldNearTheWay(const json& field, const json& from, const json& to, double reach) {
    const double x0 = field["position"][0].get<double>(), z0 = field["position"][2].get<double>();
    const double spacing = field["spacing"].get<double>();
    const double x1 = x0 + (field["count"].get<int>() - 1) * spacing;
    const double z1 = z0 + (field.value("rows", 1) - 1) * spacing;
    for (double t = 0; t <= 1.0; t += 0.01) {
        const double x = from[0].get<double>() + (to[0].get<double>() - from[0].get<double>()) * t;
        const double z = from[2].get<double>() + (to[2].get<double>() - from[2].get<double>()) * t;
        if (x > x0 - reach && x < x1 + reach && z > z0 - reach && z < z1 + reach) return true;
    }
    return false;
}

json Point(double x, double z) {
    return json::array({x, 0, z});
}

// The values the script's runs and waits rest on, at the game's usual values where it has them.
void PinTuning(json& tuning) {
    json& player = tuning["player"];
    player["maxHealth"] = 5; // one slime hit ends the farmer
    player["movementSpeed"] = 9;
    player["rotationSpeed"] = 10;
    // Screen up is straight ahead of the camera: the drags steer by it.
    tuning["camera"]["followRotation"] = {55, 0, 0};
    // Long enough that the board is caught while it fills.
    tuning["lands"]["needTimeForUnlock"] = 2.5;
    json& enemies = tuning["enemies"];
    enemies["detectionRadius"] = 4;
    // Its slime stands by the start land's crops on purpose, as close as its zone allows.
    enemies["fieldClearance"] = 0;
    // After the respawn only a slime that sees the farmer comes for him.
    enemies["resumeChaseRadius"] = 0;
    enemies["respawnTime"] = 15;
    enemies["attackCooldownDuration"] = 1;
    json& slime = enemies["slimes"]["small"];
    slime["movementSpeed"] = 3.5;
    slime["attackDamage"] = 8;
    // Frequent saves: the gold they trace tells the script when the farmer died.
    tuning["save"]["interval"] = 0.1;
}

void PrepareContent(const fs::path& content) {
    json tuning = ReadJson(content / "tuning.json");
    PinTuning(tuning);
    WriteJson(content / "tuning.json", tuning);

    const json order = ReadJson(content / "playorder.json");
    json level =
        ReadJson(content / "levels" / (order["levels"][0].get<std::string>() + ".json"))["levels"][0];
    level["name"] = "FirstMinutes";
    json& firstLand = level["lands"][0];
    // The ring just right of the first land, by the fence along the start land's top, and wide enough
    // that the farmer the fence stops stands in it.
    const json& landPosition = firstLand["position"];
    const double ringX = landPosition[0].get<double>() + firstLand["size"][0].get<double>() / 2 + 2.5;
    const double fenceZ = landPosition[2].get<double>() + firstLand["size"][1].get<double>() / 2;
    const json ring = Point(ringX, fenceZ - 2);
    firstLand["connection"]["position"] = ring;
    firstLand["connection"]["size"] = 6;
    // The spawn point just below the ring, the slime well to the right of both.
    const json spawn = Point(ringX, fenceZ - 9);
    const json slime = Point(ringX + 13.5, fenceZ - 9);
    level["spawnPoint"] = spawn;
    // No crop on the ways to the ring and to the slime: the level-up comes where the script wants it.
    json fields = json::array();
    for (const json& field : level["fields"])
        if (!FieldNearTheWay(field, spawn, ring, 2.5) && !FieldNearTheWay(field, spawn, slime, 2.5))
            fields.push_back(field);
    level["fields"] = fields;
    // Wheat inside the first land, to the left of the ring: one cut there is the level-up.
    firstLand["fields"].push_back({{"kind", "wheat"},
                                   {"position", Point(ringX - 12.5, fenceZ - 5)},
                                   {"count", 4},
                                   {"rows", 3},
                                   {"spacing", 2.2}});
    level["enemies"] = json::array({{{"kind", "small"}, {"position", slime}, {"shouldRespawn", true}}});
    WriteJson(content / "levels" / "firstminutes.json", json{{"levels", json::array({level})}});
}

bool SeedStore(const fs::path& store) {
    return WritePreparedStore(store, "('GoldAmount','int',300),('WheatAmount','int',120),"
                                     "('PlayerLevel','int',1),('PlayerExp','float',99.5),"
                                     "('ExpToNextLevel','float',100),('PlayTime','float',0)");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: first_minutes_setup CONTENT_DIR OUTPUT_DIR\n");
        return 2;
    }
    const fs::path output = argv[2];
    try {
        fs::remove_all(output / "Content");
        fs::create_directories(output);
        fs::copy(argv[1], output / "Content", fs::copy_options::recursive);
        PrepareContent(output / "Content");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "first_minutes_setup: %s\n", error.what());
        return 1;
    }
    if (!SeedStore(output / "progress.db")) {
        std::fprintf(stderr, "first_minutes_setup: cannot write %s\n", (output / "progress.db").c_str());
        return 1;
    }
    return 0;
}
