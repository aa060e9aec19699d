#include "KillScenario.h"

#include "PreparedStore.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace KillScenario {

namespace {

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

void WriteJson(const fs::path& path, const json& value) {
    std::ofstream(path) << value.dump(2);
}

// A point `fraction` of the way from a to b, on the ground.
json Between(const json& a, const json& b, double fraction) {
    return json::array({a[0].get<double>() + (b[0].get<double>() - a[0].get<double>()) * fraction, 0,
                        a[2].get<double>() + (b[2].get<double>() - a[2].get<double>()) * fraction});
}

} // namespace

void PrepareMomentsContent(const fs::path& content) {
    json tuning = ReadJson(content / "tuning.json");
    tuning["lands"]["needTimeForUnlock"] = 0.3;
    tuning["lands"]["timeToLoot"] = 0.1;
    for (const char* tool : {"sickle", "waterBottle", "shoes"})
        for (json& upgrade : tuning[tool]["specialUpgrades"])
            upgrade["unlockPrice"] = std::min(upgrade["unlockPrice"].get<int>(), 10);
    WriteJson(content / "tuning.json", tuning);

    const json order = ReadJson(content / "playorder.json");
    const std::string first = order["levels"][0].get<std::string>();
    json file = ReadJson(content / "levels" / (first + ".json"));
    json level = file["levels"][0];
    level["name"] = "KillMoments";
    // Some gold on every land sends the bot to sell before it pays; it then has gold left to shop.
    for (json& land : level["lands"]) {
        json& price = land["price"];
        price.erase("level");
        for (auto& [item, amount] : price.items())
            amount = std::min(amount.get<int>(), 3);
        price["gold"] = 40;
    }
    // Piles where the farmer waits for the start, and on the ways he walks most.
    const json spawn = level["spawnPoint"];
    json piles = json::array();
    const json stops[] = {spawn, Between(spawn, level["sellPoint"]["position"], 0.6),
                          Between(spawn, level["upgradePoint"]["position"], 0.6),
                          Between(spawn, level["lands"][0]["connection"]["position"], 0.5)};
    int index = 0;
    for (const json& at : stops)
        piles.push_back({{"id", "Pile" + std::to_string(index++)},
                         {"position", at},
                         {"size", 3},
                         {"contents", {{"tomato", 3}, {"corn", 2}}}});
    level["lootPiles"] = piles;
    WriteJson(content / "levels" / "killmoments.json", json{{"levels", json::array({level})}});
    WriteJson(content / "playorder.json", json{{"levels", json::array({"killmoments"})}});
}

bool SeedStore(const fs::path& store) {
    // Produce to sell, no gold: the bot sells first, then pays and shops with what the sale brings.
    return WritePreparedStore(store,
                              "('EggplantAmount','int',60),('TomatoAmount','int',60),"
                              "('WheatAmount','int',80),('CornAmount','int',60),('PlayTime','float',0)");
}

} // namespace KillScenario
