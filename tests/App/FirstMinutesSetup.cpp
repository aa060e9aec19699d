// first_minutes_setup: prepares the first-minutes window test. Copies the content folder, makes the
// farmer frail (one slime hit ends him) and writes a copy of the first level where the way from the
// spawn point to the first land's ring is clear of crops and the only slime waits to the left of it,
// so that the scripted run meets a death, a land opening and a level-up within a minute; then seeds a
// store with the first land's price in hand, the experience one cut short of the next level, and no
// lesson of the drag. Usage: first_minutes_setup CONTENT_DIR OUTPUT_DIR (writes OUTPUT_DIR/Content, the level
// OUTPUT_DIR/Content/levels/firstminutes.json and the store OUTPUT_DIR/progress.db).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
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

void PrepareContent(const fs::path& content) {
    json tuning = ReadJson(content / "tuning.json");
    tuning["player"]["maxHealth"] = 5;
    // The script's clock leaves the stay at the first land's ring a second and a half.
    tuning["lands"]["needTimeForUnlock"] = 1.5;
    WriteJson(content / "tuning.json", tuning);

    const json order = ReadJson(content / "playorder.json");
    json level =
        ReadJson(content / "levels" / (order["levels"][0].get<std::string>() + ".json"))["levels"][0];
    level["name"] = "FirstMinutes";
    const json spawn = level["spawnPoint"];
    json& firstLand = level["lands"][0];
    const json ring = firstLand["connection"]["position"];
    // A wide ring, so a drag timed by the clock ends on it (the ring counts only within its drawn circle).
    firstLand["connection"]["size"] = 8;
    // No crop on the way from the spawn point to the ring: the level-up comes where the script wants it.
    json fields = json::array();
    for (const json& field : level["fields"])
        if (!FieldNearTheWay(field, spawn, ring, 2.5)) fields.push_back(field);
    level["fields"] = fields;
    // One slime, to the left of the spawn point, far enough that it is still out of sight of the spawn
    // point after the farmer it ended comes back; no other slime crosses the script's way.
    const json enemies = json::array({{{"kind", "small"},
                                       {"position", {spawn[0].get<double>() - 15, 0, spawn[2].get<double>()}},
                                       {"shouldRespawn", true}}});
    level["enemies"] = enemies;
    WriteJson(content / "levels" / "firstminutes.json", json{{"levels", json::array({level})}});
}

bool SeedStore(const fs::path& store) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        fs::remove(store.string() + suffix);
    sqlite3* db = nullptr;
    if (sqlite3_open(store.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    const char* sql =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float')), "
        "value NOT NULL);"
        "INSERT INTO prefs VALUES ('GoldAmount','int',300),('WheatAmount','int',120),"
        "('PlayerLevel','int',1),('PlayerExp','float',99.5),('ExpToNextLevel','float',100),"
        "('PlayTime','float',0);";
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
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
