/*
 * Gathers a snapshot of the running game into one JSON object, read from the engine, the saved
 * level, static game flags and the scene's objects. DumpState is the entry point and hands what it
 * finds to a helper for each section. Sections for an absent ledger, player, sickle or user
 * interface are left out, so a reader must test for those keys; the crops section is written in
 * every case.
 */
#include "Scripts/Core/StateDump.h"

#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Plants/PlantDrop.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"

namespace Harvest {

namespace {

// Level and experience come from the leveling system and health from PlayerStats; each group is
// skipped if its source is missing, while the position is always written.
nlohmann::json DumpPlayer(const PlayerController& player) {
    nlohmann::json out;
    if (const LevelingSystem* leveling = player.Leveling()) {
        out["level"] = leveling->CurrentLevel();
        out["exp"] = leveling->CurrentExp();
        out["expToNextLevel"] = leveling->ExpToNextLevel();
    }
    if (const PlayerStats* stats = player.GetComponent<PlayerStats>()) {
        out["health"] = stats->currentHealth;
        out["maxHealth"] = stats->maxHealth;
        out["movementSpeed"] = stats->movementSpeed;
    }
    Platform::Vector3 p = player.transform().Position();
    out["position"] = {p.x, p.y, p.z};
    return out;
}

nlohmann::json DumpResources(const ResourceHandler& ledger) {
    return {{"Gold", ledger.Gold()},
            {"Eggplant", ledger.Eggplant()},
            {"Tomato", ledger.Tomato()},
            {"Wheat", ledger.Wheat()},
            {"Corn", ledger.Corn()}};
}

nlohmann::json DumpSickle(const SickleHandler& sickle) {
    // Made an array explicitly, so a sickle with no specials gives [] and not null.
    nlohmann::json specials = nlohmann::json::array();
    for (const SpecialSickleUpgrade& upgrade : sickle.specialUpgrades)
        if (upgrade.isObtained) specials.push_back(upgrade.id);
    return {{"level", sickle.CurrentLevel()}, {"maxLevel", sickle.MaxLevel()}, {"specials", specials}};
}

nlohmann::json DumpCrops(const Platform::Engine& engine, const ResourceHandler* ledger) {
    std::vector<PlantBlock*> crops;
    engine.FindObjectsOfType(crops);
    int grown = 0;
    for (const PlantBlock* crop : crops)
        grown += crop->IsGrown();
    std::vector<PlantDrop*> drops;
    engine.FindObjectsOfType(drops);
    int flying = 0;
    for (const PlantDrop* drop : drops)
        flying += drop->InFlight();
    // Blocks that are not grown count as cut: 10 blocks with 7 grown give 3 cut.
    nlohmann::json out{
        {"grown", grown}, {"cut", static_cast<int>(crops.size()) - grown}, {"dropsInFlight", flying}};
    // Produce collected this run, kind by kind, whatever has been sold since.
    if (ledger)
        for (ProduceKind kind : AllProduceKinds) {
            std::string name = ContentName(kind);
            // Raises the first letter so the keys match those of DumpResources: 'w' is 119, minus
            // 97 plus 65 gives 87, 'W'. This holds only for a name that starts with a lower-case
            // ASCII letter.
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
            out["collected"][name] = ledger->TotalGained(ResourceHandler::Of(kind));
        }
    return out;
}

} // namespace

nlohmann::json DumpState(const Platform::Engine& engine) {
    nlohmann::json state;
    state["frame"] = engine.FrameCount();
    state["time"] = engine.GameTimePrecise();
    // The stored level counter, separate from the experience level written under the player.
    state["levelCounter"] = SaveLoadManager::GetLevel();
    state["gameRunning"] = GameManager::IsGameRunning();
    state["paused"] = PauseTracker::IsPaused();
    if (const ResourceHandler* ledger = ResourceHandler::I.Get()) state["resources"] = DumpResources(*ledger);
    if (const PlayerController* player = PlayerController::I.Get()) state["player"] = DumpPlayer(*player);
    if (const SickleHandler* sickle = engine.FindObjectOfType<SickleHandler>())
        state["tools"]["sickle"] = DumpSickle(*sickle);
    state["crops"] = DumpCrops(engine, ResourceHandler::I.Get());
    if (const UIManager* ui = UIManager::I.Get()) state["panel"] = ui->ActivePanelName();
    return state;
}

} // namespace Harvest
