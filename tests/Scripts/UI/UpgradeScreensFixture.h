// UpgradeScreensFixture: the player's world of PlayerFixture with the resource ledger, and the player
// built again with three small tools whose every tier and special upgrade is told apart by its text:
// a sickle of levels 1..4, a water bottle of 0..3 and shoes of 0..2. Play has started.
#pragma once

#include "Scripts/Core/GameEvents.h"
#include "Scripts/Core/PauseTracker.h"
#include "Scripts/Core/SaveLoadManager.h"
#include "Scripts/Game/LevelSystem/Base/ToolLevelHandler.h"
#include "Scripts/Game/Tools/Shoe/ShoeHandler.h"
#include "Scripts/Game/Tools/Sickle/SickleHandler.h"
#include "Scripts/Game/Tools/WaterBottle/WaterBottleHandler.h"
#include "Scripts/Game/Utility/ResourceHandler.h"
#include "Scripts/Player/PlayerFixture.h"

#include <string>

class UpgradeScreensFixture : public PlayerFixture {
public:
    /// Stored tool levels.
    struct ToolLevels {
        int sickle = 1;
        int waterBottle = 0;
        int shoes = 0;
    };

protected:
    UpgradeScreensFixture() {
        ledger = &engine->Find("Managers")->AddComponent<Harvest::ResourceHandler>();
        tools = Harvest::ToolLevelHandler::I.Get();
        tuning.sickle.maxLevel = 4;
        tuning.sickle.levelTiers = {
            {"sickle tier 0"}, {"sickle tier 1"}, {"sickle tier 2"}, {"sickle tier 3"}};
        tuning.sickle.specialUpgrades = {{"test_whetstone", false, 1, "Whetstone", 100},
                                         {"test_steel", false, 2, "Steel blade", 250}};
        tuning.waterBottle.maxLevel = 3;
        tuning.waterBottle.levelTiers = {{"bottle tier 0"}, {"bottle tier 1"}, {"bottle tier 2"}};
        tuning.waterBottle.specialUpgrades = {{"test_splash", false, 1, "Bigger splash", 80}};
        tuning.shoes.maxLevel = 2;
        tuning.shoes.levelTiers = {{"shoes tier 0", 1}, {"shoes tier 1", 1}};
        tuning.shoes.specialUpgrades = {{"test_soles", false, 1, "Springy soles", 60}};
        // Icons unlike the shipped ones: the offers show what the tuning names.
        tuning.sickle.itemIcon = "Star";
        tuning.waterBottle.itemIcon = "Heart";
        tuning.shoes.itemIcon = "Coin";
        Rebuild({});
        StartGame();
    }

    /// Stores the tool levels and builds the player again, as the next start of the game does.
    void Rebuild(ToolLevels levels) {
        Harvest::SaveLoadManager::SetSickleLevel(levels.sickle);
        Harvest::SaveLoadManager::SetWaterBottleLevel(levels.waterBottle);
        Harvest::SaveLoadManager::SetShoesLevel(levels.shoes);
        playerObject->Destroy();
        Step();
        playerObject = &engine->Instantiate(Harvest::MakePlayerTemplate(tuning));
        player = playerObject->GetComponent<Harvest::PlayerController>();
        camera->target = &playerObject->transform();
        Step();
        sickle = Harvest::SickleHandler::Instance();
        bottle = Harvest::WaterBottleHandler::Instance();
        shoes = Harvest::ShoeHandler::I.Get();
        ASSERT_TRUE(sickle && bottle && shoes);
        ASSERT_EQ(&sickle->gameObject(), playerObject);
    }

    /// Kills something worth exactly what the player needs for the next level.
    void LevelUp() { Harvest::GameEvents::OnEntityKilled.Raise(player->Leveling()->ExpToNextLevel()); }
    /// Makes the ledger hold exactly `gold`.
    void HoldGold(int gold) { Harvest::GameEvents::OnGoldGained.Raise(gold - ledger->Gold()); }

    /// A finger tap on the middle of a control.
    void Tap(const Platform::Component& control) {
        Platform::Vector3 corners[4];
        Platform::RectTransform::Of(control.gameObject()).GetWorldCorners(corners);
        Pointer().Tap(Platform::Vector2{(corners[0] + corners[2]) * 0.5f});
        Step();
    }
    void WaitForTheFades() { StepSeconds(2 * ui->screens.uiFadeOutTime + 0.05f); }
    static bool Shown(const Platform::Component* element) {
        return element && element->gameObject().ActiveSelf();
    }
    static bool Shown(const Platform::GameObject* object) { return object && object->ActiveSelf(); }

    Harvest::ResourceHandler* ledger = nullptr;
    Harvest::ToolLevelHandler* tools = nullptr;
    Harvest::SickleHandler* sickle = nullptr;
    Harvest::WaterBottleHandler* bottle = nullptr;
    Harvest::ShoeHandler* shoes = nullptr;
};
