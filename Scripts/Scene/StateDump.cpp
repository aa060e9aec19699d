/*
 * Builds a snapshot of the running game as one JSON object. DumpState is the entry point: it reads
 * the global flags itself, fetches the shared Progress once, and asks one helper per section for
 * that section's JSON. Helpers combine what the saved progress holds with what the live components
 * report, so it needs the engine's scene still standing. Sections whose owner is absent
 * (resources, player, tools, panel, hint) are left out, while enemies, lands, loot, crops and
 * sounds are written even when empty.
 */
#include "Scripts/Scene/StateDump.h"

#include "Platform/Audio/AudioSource.h"
#include "Scripts/Core/GameManager.h"
#include "Scripts/Core/LevelHandler.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Core/UIManager.h"
#include "Scripts/Game/Hint/ObjectiveHint.h"
#include "Scripts/Game/LandscapeConnectionHandler.h"
#include "Scripts/Game/LootHandler.h"
#include "Scripts/Game/Mob/FixedEnemy.h"
#include "Scripts/Game/Plants/PlantBlock.h"
#include "Scripts/Game/Plants/PlantDrop.h"
#include "Scripts/Game/Player/PlayerController.h"
#include "Scripts/Game/Player/PlayerStats.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Model/Progress.h"

namespace Harvest {

namespace {

// Fields come from two sources, the player record in the progress and the PlayerStats beside the
// controller. When either is missing its fields are omitted rather than written as zero, so a
// reader must test for the key.
nlohmann::json DumpPlayer(const PlayerController& player, const Progress& progress) {
    nlohmann::json out;
    if (progress.HasPlayer()) {
        const PlayerRecord& record = progress.Player();
        out["level"] = record.level;
        out["exp"] = record.exp;
        out["expToNextLevel"] = record.expToNextLevel;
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

// One entry per item under its name.
template <typename Value> nlohmann::json PerItemObject(Value value) {
    // Started as an explicit object, since a default json value is null and would be written that
    // way if no item were added.
    nlohmann::json out = nlohmann::json::object();
    for (Item item : AllItems)
        out[std::string(NameOf(item))] = value(item);
    return out;
}

nlohmann::json DumpResources(const Progress& progress) {
    // The lambda may capture by reference because PerItemObject calls it before returning and does
    // not keep it.
    return PerItemObject([&](Item item) { return progress.Count(item); });
}

// A tool's level and the ids of the special upgrades it has obtained, as the progress holds them.
nlohmann::json DumpTool(const IUpgradable& tool, const ToolProgress& state) {
    nlohmann::json specials = nlohmann::json::array();
    // specialIds and bought run in parallel: the same index means the same upgrade, so bought must
    // reach at least as far as specialIds.
    for (std::size_t i = 0; i < state.specialIds.size(); ++i)
        if (state.bought[i]) specials.push_back(state.specialIds[i]);
    return {{"level", state.level}, {"maxLevel", tool.MaxLevel()}, {"specials", specials}};
}

nlohmann::json DumpEnemies(const Platform::Engine& engine) {
    std::vector<FixedEnemy*> enemies;
    engine.FindObjectsOfType(enemies);
    int dead = 0, killed = 0;
    for (const FixedEnemy* enemy : enemies) {
        // IsDead adds 0 or 1, while TimesKilled adds a running total. A slime killed three times
        // and now standing again adds 0 to dead and 3 to killed, so killed can exceed the number
        // of enemies.
        dead += enemy->IsDead();
        killed += enemy->TimesKilled();
    }
    return {{"alive", static_cast<int>(enemies.size()) - dead}, {"dead", dead}, {"killed", killed}};
}

nlohmann::json DumpLands(const Platform::Engine& engine) {
    std::vector<LandscapeConnectionHandler*> lands;
    engine.FindObjectsOfType(lands);
    nlohmann::json out = nlohmann::json::array();
    for (const LandscapeConnectionHandler* land : lands) {
        nlohmann::json owed = nlohmann::json::object();
        // Items the land does not need get no entry. An Owed below zero is written as 0, so -2
        // reads as 0. These keys come from KeyOf, not from NameOf as in the other sections.
        for (Item item : AllItems)
            if (land->IsNeeded(item))
                owed[LandscapeConnectionHandler::KeyOf(item)] = std::max(land->Owed(item), 0);
        out.push_back({{"key", land->LandscapeKey()}, {"open", land->IsOpen()}, {"owed", owed}});
    }
    return out;
}

// Loot piles stand on lands that may be closed (inactive), so the level is searched as a whole.
nlohmann::json DumpLoot() {
    nlohmann::json out = nlohmann::json::array();
    LevelHandler* levels = LevelHandler::I.Get();
    Platform::GameObject* level = levels ? levels->CurrentLevel() : nullptr;
    // Without a level handler or a current level the result is an empty array, not null.
    if (!level) return out;
    std::vector<LootHandler*> piles;
    level->GetComponentsInChildren(piles, true);
    for (const LootHandler* pile : piles)
        out.push_back({{"key", pile->lootKey}, {"looted", pile->IsLooted()}});
    return out;
}

nlohmann::json DumpCrops(const Platform::Engine& engine, const ResourceHandler* ledger,
                         const Progress& progress) {
    std::vector<PlantBlock*> crops;
    engine.FindObjectsOfType(crops);
    // IsGrown adds 0 or 1 per patch, and every patch not grown counts as cut: 10 patches with 7
    // grown give a cut of 3.
    int grown = 0;
    for (const PlantBlock* crop : crops)
        grown += crop->IsGrown();
    std::vector<PlantDrop*> drops;
    engine.FindObjectsOfType(drops);
    int flying = 0;
    for (const PlantDrop* drop : drops)
        flying += drop->InFlight();
    nlohmann::json out{
        {"grown", grown}, {"cut", static_cast<int>(crops.size()) - grown}, {"dropsInFlight", flying}};
    // The ledger serves only as a presence test, as the numbers come from the progress. When it is
    // null, "collected" and "carried" are missing.
    if (!ledger) return out;
    // Produce collected this run, kind by kind, whatever has been sold since.
    for (Item kind : ProduceItems)
        out["collected"][std::string(NameOf(kind))] = progress.TotalGained(kind);
    // What the drops in flight carry to each count: the store counts it as arrived.
    const PerItem<int> stored = progress.StoredCounts();
    // With 12 stored and a count of 9, 3 are still being carried.
    out["carried"] = PerItemObject([&](Item item) { return stored[Index(item)] - progress.Count(item); });
    return out;
}

// Times each clip has been played this run, by clip name; empty without an audio device.
nlohmann::json DumpSounds(const Platform::Engine& engine) {
    nlohmann::json out = nlohmann::json::object();
    if (auto* audio = engine.GetSystem<Platform::AudioSystem>())
        for (const auto& entry : audio->Device().PlayCounts().Entries())
            out[entry.clip] = entry.count;
    return out;
}

// Where the objective hint points; no position when it points nowhere.
nlohmann::json DumpHint(const ObjectiveHint& hint) {
    const Objective& target = hint.Current();
    nlohmann::json out{{"target", ObjectiveName(target.kind)}, {"shown", hint.Visibility() > 0.f}};
    const Platform::Vector3 p = target.position;
    // Unlike the omitted fields elsewhere, "position" stays present here and is null when there is
    // no target. Both branches are spelled as json because the conditional needs one common type.
    out["position"] = target.kind == ObjectiveKind::None ? nlohmann::json() : nlohmann::json{p.x, p.y, p.z};
    return out;
}

} // namespace

nlohmann::json DumpState(const Platform::Engine& engine) {
    nlohmann::json state;
    state["frame"] = engine.FrameCount();
    state["time"] = engine.GameTimePrecise();
    state["levelCounter"] = SaveLoadManager::GetLevel();
    state["gameRunning"] = GameManager::IsGameRunning();
    state["paused"] = PauseTracker::IsPaused();
    const Progress& progress = Progress::Current();
    if (ResourceHandler::I.Get()) state["resources"] = DumpResources(progress);
    if (const PlayerController* player = PlayerController::I.Get())
        state["player"] = DumpPlayer(*player, progress);
    // Indexing creates "tools" on first use, so the key exists only if at least one of the three
    // tools is found.
    if (const SickleHandler* sickle = engine.FindObjectOfType<SickleHandler>())
        state["tools"]["sickle"] = DumpTool(*sickle, progress.ToolState(Tool::Sickle));
    if (const WaterBottleHandler* bottle = engine.FindObjectOfType<WaterBottleHandler>())
        state["tools"]["waterBottle"] = DumpTool(*bottle, progress.ToolState(Tool::WaterBottle));
    if (const ShoeHandler* shoes = engine.FindObjectOfType<ShoeHandler>())
        state["tools"]["shoes"] = DumpTool(*shoes, progress.ToolState(Tool::Shoes));
    state["enemies"] = DumpEnemies(engine);
    state["lands"] = DumpLands(engine);
    state["loot"] = DumpLoot();
    state["crops"] = DumpCrops(engine, ResourceHandler::I.Get(), progress);
    state["sounds"] = DumpSounds(engine);
    if (const UIManager* ui = UIManager::I.Get()) state["panel"] = ui->ActivePanelName();
    if (const ObjectiveHint* hint = ObjectiveHint::I.Get()) state["hint"] = DumpHint(*hint);
    return state;
}

} // namespace Harvest
