/*
 * Checks the save facade against the key-value store beneath it: values go in through one side and
 * are read back through the other, which pins down key names, defaults and how stored numbers are
 * interpreted. The last test covers the full save, in which the loaded Progress is written out
 * together with what registered views add to it. Key names are part of the save format, so a
 * renamed key would leave existing saves unread.
 */
#include "Scripts/Core/SaveLoadManager.h"

#include "Support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Harvest;

using SaveLoad = GameFixture;

TEST_F(SaveLoad, AFreshStoreReadsEveryDefault) {
    EXPECT_EQ(SaveLoadManager::GetLevel(), 0);
    EXPECT_TRUE(SaveLoadManager::HasVibration());
    EXPECT_EQ(SaveLoadManager::GetGoldAmount(), 0);
    EXPECT_EQ(SaveLoadManager::GetEggplantAmount(), 0);
    EXPECT_EQ(SaveLoadManager::GetTomatoAmount(), 0);
    EXPECT_EQ(SaveLoadManager::GetWheatAmount(), 0);
    EXPECT_EQ(SaveLoadManager::GetCornAmount(), 0);
    auto record = SaveLoadManager::GetPlayerLevel();
    // Comparing the whole map also catches a missing or an extra entry.
    EXPECT_EQ(record, (std::map<std::string, float>{
                          {"PlayerLevel", 1.f}, {"PlayerExp", 0.f}, {"ExpToNextLevel", 100.f}}));
    EXPECT_EQ(SaveLoadManager::GetSickleLevel(), 1);
    EXPECT_EQ(SaveLoadManager::GetWaterBottleLevel(), 0);
    EXPECT_EQ(SaveLoadManager::GetShoesLevel(), 0);
    EXPECT_FALSE(SaveLoadManager::GetLandscapeStatus("Farm2"));
    // -1 means that nothing is stored, which keeps a land never saved apart from one whose price
    // is down to 0.
    EXPECT_EQ(SaveLoadManager::GetLandscapeRequirements("Farm2", "Gold"), -1);
    EXPECT_FALSE(SaveLoadManager::GetSpecialUpgradeStatus("SickleSpeed1"));
}

TEST_F(SaveLoad, WritesReadBackUnderTheirKeys) {
    SaveLoadManager::IncreaseLevel();
    // The fallback of -5 is a value the facade would not write here, so a missing key cannot pass
    // for a stored one.
    EXPECT_EQ(Store().GetInt("levels", -5), 1);
    // Counts may be negative, as a debt, and must come back without being clamped to zero.
    SaveLoadManager::SetGoldAmount(-12);
    SaveLoadManager::SetCornAmount(7);
    EXPECT_EQ(SaveLoadManager::GetGoldAmount(), -12);
    EXPECT_EQ(Store().GetInt("CornAmount", 0), 7);
    SaveLoadManager::SaveLandscapeRequirements("Farm2", "Gold", 40);
    // A land's price is stored per item, under the land's name followed directly by the item's
    // name.
    EXPECT_EQ(Store().GetInt("Farm2Gold", 0), 40);
    SaveLoadManager::SaveLandscapeStatus("Farm2", true);
    EXPECT_TRUE(SaveLoadManager::GetLandscapeStatus("Farm2"));
    SaveLoadManager::SetPlayerLevel(3, 40.5f, 250.f);
    EXPECT_EQ(SaveLoadManager::GetPlayerLevel(),
              (std::map<std::string, float>{
                  {"PlayerLevel", 3.f}, {"PlayerExp", 40.5f}, {"ExpToNextLevel", 250.f}}));
}

TEST_F(SaveLoad, OnlyOneMeansHapticsOnWhileAnyNonZeroMeansTrueForFlags) {
    // 2 reads as off, so the first change switches haptics on and writes 1, and the second writes
    // 0. The toggle goes by what is read, not by the raw number.
    Store().SetInt("vibration", 2);
    EXPECT_FALSE(SaveLoadManager::HasVibration());
    SaveLoadManager::ChangeVibrationStatus();
    EXPECT_EQ(Store().GetInt("vibration", -1), 1);
    SaveLoadManager::ChangeVibrationStatus();
    EXPECT_EQ(Store().GetInt("vibration", -1), 0);
    Store().SetInt("Farm3", 5);
    Store().SetInt("Special", -1);
    EXPECT_TRUE(SaveLoadManager::GetLandscapeStatus("Farm3"));
    EXPECT_TRUE(SaveLoadManager::GetSpecialUpgradeStatus("Special"));
}

namespace {
// Stands for the drops in flight and the level-up screen at a save.
struct PendingAtSave final : IProgressSaveView {
    // Adds to the counts it is handed instead of replacing them: 3 wheat loaded below plus 4 here
    // are stored as 7.
    void AddInFlight(PerItem<long long>& carried) const override { carried[Index(Item::Wheat)] += 4; }
    void ToStoredPlayer(PlayerRecord& record) const override { record.level -= 1; }
};
} // namespace

TEST_F(SaveLoad, EverySaveWritesTheLoadedProgressWithWhatIsInFlightAndLeavesWhatNobodyLoaded) {
    Store().SetInt("GoldAmount", 70);
    Store().SetInt("PlayerLevel", 9);
    Store().SetInt("MeadowWheat", 12);
    // Only a land is read: the counts and the player record stay as stored.
    Progress& progress = Progress::Current();
    LandProgress land{"Meadow", SaveLoadManager::GetLandscapeStatus("Meadow")};
    // Only wheat is marked as asked for, so the save must not create a MeadowGold key.
    land.asked[Index(Item::Wheat)] = true;
    land.owed[Index(Item::Wheat)] = SaveLoadManager::GetLandscapeRequirements("Meadow", "Wheat");
    progress.LoadLand(land);
    // The slots follow the order of Item: gold, eggplant, tomato, wheat, corn. This pays 5 wheat,
    // leaving 12 - 5 = 7 owed.
    progress.Pay("Meadow", PerItem<int>{0, 0, 0, 5, 0});
    progress.OpenLand("Meadow");
    progress.TakeLoot("Meadow.Chest");
    SaveLoadManager::SaveProgress();
    // The stored 70 gold and level 9 survive because neither was loaded; writing an unloaded count
    // would replace them with zeros.
    EXPECT_EQ(Store().GetInt("GoldAmount", 0), 70);
    EXPECT_EQ(Store().GetInt("PlayerLevel", 0), 9);
    EXPECT_EQ(Store().GetInt("Meadow", 0), 1);
    EXPECT_EQ(Store().GetInt("MeadowWheat", 0), 7);
    EXPECT_FALSE(Store().HasKey("MeadowGold"));
    EXPECT_EQ(Store().GetInt("Meadow.Chest", 0), 1);

    // Once loaded, the counts go in with what is on its way, and the record as the views make it.
    PendingAtSave pending;
    // The view is a local object, so it has to be removed again before the test ends.
    progress.AddSaveView(pending);
    progress.LoadCounts({70, 0, 0, 3, 0});
    progress.SetPlayer({9, 10, 500});
    SaveLoadManager::SaveProgress();
    progress.RemoveSaveView(pending);
    EXPECT_EQ(Store().GetInt("WheatAmount", 0), 7);
    // The view takes one level off the loaded 9, so 8 is stored.
    EXPECT_EQ(Store().GetInt("PlayerLevel", 0), 8);
}
