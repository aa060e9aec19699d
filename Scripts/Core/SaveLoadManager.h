// SaveLoadManager: the only code that touches the progress store. One reader and one writer per stored
// value, each with its fixed key, type and default. The writers change the store's memory only. The
// progress (the model) is written in one place, WriteProgress, which every save round (an application
// pause, the quit, the steady save, SaveProgress) runs once after the components' save steps, and the
// round writes it all to disk in one transaction. So the file always holds the whole progress as it was
// at one moment, never one value newer than another. Reading any part of the progress from the store
// makes WriteProgress the progress's writer.
#pragma once

#include "Platform/Render/RenderQuality.h"
#include "Scripts/Model/Item.h"
#include "Scripts/Model/Progress.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Harvest {

class SaveLoadManager {
public:
    static inline const std::string KEY_LEVEL = "levels";
    static inline const std::string KEY_VIBRATION = "vibration";
    static inline const std::string KEY_MASTER_VOLUME = "masterVolume";
    static inline const std::string KEY_MUTED = "muted";
    static inline const std::string KEY_FULLSCREEN = "fullscreen";
    static inline const std::string KEY_QUALITY = "quality";
    static inline const std::string KEY_DRAG_TAUGHT = "DragTaught";

    /// Saves the whole progress now (every component's save step) in one transaction. Called at every
    /// change that must not be undone: a payment, a loot, a purchase, a level-up pick, a sale.
    static void SaveProgress();
    /// Writes the whole progress as the store keeps it: the counts with what is in flight, the player's
    /// record, the tools and their special upgrades, the lands and the taken loot. Only what was loaded
    /// in this scene is written, so a part nobody read is never written over with defaults.
    static void WriteProgress(const Progress& progress);

    static void IncreaseLevel();
    static int GetLevel();

    /// True only when the stored haptics switch is exactly 1.
    static bool HasVibration();
    static void ChangeVibrationStatus();
    /// Writes the switch, then refreshes the haptics icons of the user interface.
    static void SetVibrationStatus(bool isEnabled);

    /// An item's count under its stored key (default 0).
    static void SetAmount(Item item, int amount);
    static int GetAmount(Item item);
    static void SetGoldAmount(int goldAmount) { SetAmount(Item::Gold, goldAmount); }
    static int GetGoldAmount() { return GetAmount(Item::Gold); }
    static void SetEggplantAmount(int eggplantAmount) { SetAmount(Item::Eggplant, eggplantAmount); }
    static int GetEggplantAmount() { return GetAmount(Item::Eggplant); }
    static void SetTomatoAmount(int tomatoAmount) { SetAmount(Item::Tomato, tomatoAmount); }
    static int GetTomatoAmount() { return GetAmount(Item::Tomato); }
    static void SetWheatAmount(int wheatAmount) { SetAmount(Item::Wheat, wheatAmount); }
    static int GetWheatAmount() { return GetAmount(Item::Wheat); }
    static void SetCornAmount(int cornAmount) { SetAmount(Item::Corn, cornAmount); }
    static int GetCornAmount() { return GetAmount(Item::Corn); }

    /// Land status under its key: 1 open, 0 closed.
    static void SaveLandscapeStatus(const std::string& landscapeKey, bool isUnlocked);
    static bool GetLandscapeStatus(const std::string& landscapeKey);
    /// What is still owed of one item of a land's price, under the land key followed by the item key.
    static void SaveLandscapeRequirements(const std::string& landscapeKey, std::string_view itemKey,
                                          int itemLeft);
    /// -1 when nothing is stored.
    static int GetLandscapeRequirements(const std::string& landscapeKey, std::string_view itemKey);

    /// Whether the loot pile stored under `lootKey` was looted: 1 looted, 0 not.
    static void SaveLootStatus(const std::string& lootKey, bool isLooted);
    static bool GetLootStatus(const std::string& lootKey);

    /// Writes level, experience and threshold.
    static void SetPlayerLevel(int currentLevel, float currentExp, float expToNextLevel);
    /// {"PlayerLevel", "PlayerExp", "ExpToNextLevel"}, defaults 1, 0 and 100.
    static std::map<std::string, float> GetPlayerLevel();

    static void SetSickleLevel(int sickleLevel);
    static int GetSickleLevel();
    static void SaveSpecialUpgradeStatus(const std::string& id, bool isObtained);
    static bool GetSpecialUpgradeStatus(const std::string& id);
    /// Writes a tool's level and the flag of each of its special upgrades, as the progress holds them;
    /// nothing for a tool the progress has not loaded yet.
    static void WriteTool(const Progress& progress, Tool tool);
    static void SetWaterBottleLevel(int waterBottleLevel);
    static int GetWaterBottleLevel();
    static void SetShoesLevel(int shoesLevel);
    static int GetShoesLevel();

    /// Seconds of play over every session up to the last save (default 0): the stamp of each save.
    static void SetPlayTime(float seconds);
    static float GetPlayTime();

    /// Whether every written value has reached the disk (false after a save that failed).
    static bool AllSaved();

    /// Loudness of every sound, 0..1 (default 1).
    static void SetMasterVolume(float volume);
    static float GetMasterVolume();
    /// Whether the sound is muted (default no); the volume is kept for when it comes back.
    static void SetMuted(bool isMuted);
    static bool IsMuted();
    /// The loudness the sound plays at: 0 while muted, else the master volume.
    static float GetEffectiveVolume();
    /// The window's fullscreen switch as the player last chose it; none before the first choice.
    static void SetFullscreen(bool isFullscreen);
    static bool HasFullscreenChoice();
    static bool GetFullscreen();

    /// The render quality the player chose: a fixed level, or none for "auto" (the default).
    static void SetQuality(std::optional<Platform::QualityLevel> level);
    static std::optional<Platform::QualityLevel> GetQuality();

    /// Whether the player has learned the joystick's drag (default no): the hand that teaches it is
    /// shown until then.
    static void SetDragTaught();
    static bool IsDragTaught();

    /// Starts the progress afresh: every stored value but the settings (haptics, volume, mute,
    /// fullscreen, quality) is removed, so each reads its default again; flushed.
    static void ClearProgress();

private:
    /// Makes WriteProgress the writer of the current progress.
    static void BecomeWriter();
};

} // namespace Harvest
