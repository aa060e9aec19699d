/*
 * Turns typed reads and writes into entries of the Prefs store, one fixed key and default per
 * value. Progress flows two ways: components read their part through the getters, which also
 * register WriteProgress as the model's writer, and a save round later sends the model back
 * through the setters. Setters change memory only, so nothing lasts until a save or flush.
 * Settings such as volume and quality bypass the model and go straight to the store.
 */
#include "Scripts/Core/SaveLoadManager.h"

#include "Platform/Core/Engine.h"
#include "Platform/Store/Prefs.h"
#include "Scripts/Core/AutoSaveHandler.h"
#include "Scripts/Core/UIManager.h"

#include <algorithm>

namespace Harvest {

using Platform::Prefs;

namespace {
// These three names are both the store's keys and the keys of the map GetPlayerLevel returns, so
// renaming one loses saved values and breaks lookups in that map.
const std::string PlayerLevelKey = "PlayerLevel";
const std::string PlayerExpKey = "PlayerExp";
const std::string ExpToNextLevelKey = "ExpToNextLevel";

// Adapts the static WriteProgress to the interface through which the model calls its writer.
struct StoreWriter final : IProgressWriter {
    void Write(const Progress& progress) override { SaveLoadManager::WriteProgress(progress); }
};
} // namespace

void SaveLoadManager::BecomeWriter() {
    // The model keeps a pointer to this object, so it is static and outlives the call. A writer
    // already set is left in place, which makes the repeated calls from the getters harmless.
    static StoreWriter writer;
    Progress& progress = Progress::Current();
    if (!progress.HasWriter()) progress.SetWriter(&writer);
}

// Each part is written only if the model says it holds it; otherwise the stored value stays as it
// was.
void SaveLoadManager::WriteProgress(const Progress& progress) {
    if (progress.HasCounts()) {
        const PerItem<int> counts = progress.StoredCounts();
        for (Item item : AllItems)
            SetAmount(item, counts[Index(item)]);
    }
    if (progress.HasPlayer()) {
        const PlayerRecord record = progress.StoredPlayer();
        SetPlayerLevel(record.level, record.exp, record.expToNextLevel);
    }
    for (std::size_t tool = 0; tool < ToolCount; ++tool)
        WriteTool(progress, static_cast<Tool>(tool));
    for (const LandProgress& land : progress.Lands()) {
        // Only open lands are written. A closed one keeps its entry untouched, and a missing entry
        // reads as closed.
        if (land.open) SaveLandscapeStatus(land.key, true);
        if (!land.hasRemainder) continue;
        // Only items the price asks for get an entry, so GetLandscapeRequirements still answers -1
        // for the others.
        for (Item item : AllItems)
            if (land.asked[Index(item)])
                SaveLandscapeRequirements(land.key, NameOf(item), land.owed[Index(item)]);
    }
    for (const std::string& lootKey : progress.Looted())
        SaveLootStatus(lootKey, true);
}

// With an engine running, its Save carries out the whole round. Without one, only what the setters
// already put in the store is flushed.
void SaveLoadManager::SaveProgress() {
    if (Platform::Engine::Exists())
        Platform::Engine::Current().Save();
    else
        Prefs::Flush();
    AutoSaveHandler::TraceSave();
}

void SaveLoadManager::IncreaseLevel() {
    Prefs::SetInt(KEY_LEVEL, GetLevel() + 1);
}
int SaveLoadManager::GetLevel() {
    return Prefs::GetInt(KEY_LEVEL, 0);
}

// A missing entry counts as on, while any stored number other than 1 counts as off.
bool SaveLoadManager::HasVibration() {
    return Prefs::GetInt(KEY_VIBRATION, 1) == 1;
}

void SaveLoadManager::ChangeVibrationStatus() {
    SetVibrationStatus(!HasVibration());
}

void SaveLoadManager::SetVibrationStatus(bool isEnabled) {
    Prefs::SetInt(KEY_VIBRATION, isEnabled ? 1 : 0);
    // The value is stored before the refresh, so icons drawn from the setting show the new state.
    // Without a user interface only the store changes.
    if (auto* ui = UIManager::I.Get()) ui->UpdateHapticStatus();
}

void SaveLoadManager::SetAmount(Item item, int amount) {
    Prefs::SetInt(Info(item).storedKey, amount);
}
int SaveLoadManager::GetAmount(Item item) {
    BecomeWriter();
    return Prefs::GetInt(Info(item).storedKey, 0);
}

void SaveLoadManager::SaveLandscapeStatus(const std::string& landscapeKey, bool isUnlocked) {
    Prefs::SetInt(landscapeKey, isUnlocked ? 1 : 0);
}

bool SaveLoadManager::GetLandscapeStatus(const std::string& landscapeKey) {
    BecomeWriter();
    return Prefs::GetInt(landscapeKey, 0) != 0;
}

namespace {
// A land's item key is its own key followed by the item's; the buffer keeps its capacity, so a payment
// on the ring does not allocate a new key string at every step.
const std::string& LandscapeItemKey(const std::string& landscapeKey, std::string_view itemKey) {
    // One buffer serves every call, so the returned reference holds its key only until the next
    // call; use it at once and do not keep it. For example, "Field" and "Corn" give "FieldCorn".
    static std::string key;
    key.assign(landscapeKey).append(itemKey);
    return key;
}
} // namespace

void SaveLoadManager::SaveLandscapeRequirements(const std::string& landscapeKey, std::string_view itemKey,
                                                int itemLeft) {
    Prefs::SetInt(LandscapeItemKey(landscapeKey, itemKey), itemLeft);
}

int SaveLoadManager::GetLandscapeRequirements(const std::string& landscapeKey, std::string_view itemKey) {
    BecomeWriter();
    // The default of -1 keeps "nothing stored" apart from 0, which means nothing is left to pay.
    return Prefs::GetInt(LandscapeItemKey(landscapeKey, itemKey), -1);
}

void SaveLoadManager::SaveLootStatus(const std::string& lootKey, bool isLooted) {
    Prefs::SetInt(lootKey, isLooted ? 1 : 0);
}

bool SaveLoadManager::GetLootStatus(const std::string& lootKey) {
    BecomeWriter();
    return Prefs::GetInt(lootKey, 0) != 0;
}

void SaveLoadManager::SetPlayerLevel(int currentLevel, float currentExp, float expToNextLevel) {
    Prefs::SetInt(PlayerLevelKey, currentLevel);
    Prefs::SetFloat(PlayerExpKey, currentExp);
    Prefs::SetFloat(ExpToNextLevelKey, expToNextLevel);
}

// The level is stored as an integer and turned into a float only to share the map with the other
// two values.
std::map<std::string, float> SaveLoadManager::GetPlayerLevel() {
    BecomeWriter();
    return {
        {PlayerLevelKey, static_cast<float>(Prefs::GetInt(PlayerLevelKey, 1))},
        {PlayerExpKey, Prefs::GetFloat(PlayerExpKey, 0.f)},
        {ExpToNextLevelKey, Prefs::GetFloat(ExpToNextLevelKey, 100.f)},
    };
}

void SaveLoadManager::SetSickleLevel(int sickleLevel) {
    Prefs::SetInt("SickleLevel", sickleLevel);
}
// The sickle starts at level 1, whereas the water bottle and the shoes start at 0.
int SaveLoadManager::GetSickleLevel() {
    BecomeWriter();
    return Prefs::GetInt("SickleLevel", 1);
}

// The id itself is the store's key, as with land and loot keys, so it must differ from every other
// key in use.
void SaveLoadManager::SaveSpecialUpgradeStatus(const std::string& id, bool isObtained) {
    Prefs::SetInt(id, isObtained ? 1 : 0);
}
bool SaveLoadManager::GetSpecialUpgradeStatus(const std::string& id) {
    BecomeWriter();
    return Prefs::GetInt(id, 0) != 0;
}

void SaveLoadManager::WriteTool(const Progress& progress, Tool tool) {
    if (!progress.HasTool(tool)) return;
    // The table is indexed by the tool's number, so its order must match the Tool enumeration, or
    // one tool's level would land under another's key.
    constexpr PerTool<void (*)(int)> levelWriters{&SetSickleLevel, &SetWaterBottleLevel, &SetShoesLevel};
    const ToolProgress& state = progress.ToolState(tool);
    levelWriters[Index(tool)](state.level);
    // specialIds and bought run in parallel: entry i of one belongs to entry i of the other.
    for (std::size_t i = 0; i < state.specialIds.size(); ++i)
        SaveSpecialUpgradeStatus(state.specialIds[i], state.bought[i]);
}

void SaveLoadManager::SetWaterBottleLevel(int waterBottleLevel) {
    Prefs::SetInt("WaterBottleLevel", waterBottleLevel);
}
int SaveLoadManager::GetWaterBottleLevel() {
    BecomeWriter();
    return Prefs::GetInt("WaterBottleLevel", 0);
}

void SaveLoadManager::SetShoesLevel(int shoesLevel) {
    Prefs::SetInt("ShoesLevel", shoesLevel);
}
int SaveLoadManager::GetShoesLevel() {
    BecomeWriter();
    return Prefs::GetInt("ShoesLevel", 0);
}

void SaveLoadManager::SetPlayTime(float seconds) {
    Prefs::SetFloat("PlayTime", seconds);
}

float SaveLoadManager::GetPlayTime() {
    return Prefs::GetFloat("PlayTime", 0.f);
}

bool SaveLoadManager::AllSaved() {
    return Prefs::AllSaved();
}

void SaveLoadManager::SetMasterVolume(float volume) {
    Prefs::SetFloat(KEY_MASTER_VOLUME, std::clamp(volume, 0.f, 1.f));
}

// Clamped on reading as well as on writing, so an out-of-range number already in the store cannot
// reach the sound.
float SaveLoadManager::GetMasterVolume() {
    float volume = Prefs::GetFloat(KEY_MASTER_VOLUME, 1.f);
    return std::clamp(volume, 0.f, 1.f);
}

void SaveLoadManager::SetMuted(bool isMuted) {
    Prefs::SetInt(KEY_MUTED, isMuted ? 1 : 0);
}
bool SaveLoadManager::IsMuted() {
    return Prefs::GetInt(KEY_MUTED, 0) == 1;
}
// Muting leaves the stored volume alone: at 0.6 this gives 0 while muted and 0.6 again afterwards.
float SaveLoadManager::GetEffectiveVolume() {
    return IsMuted() ? 0.f : GetMasterVolume();
}

void SaveLoadManager::SetFullscreen(bool isFullscreen) {
    Prefs::SetInt(KEY_FULLSCREEN, isFullscreen ? 1 : 0);
}
// Tells a stored "off" from no choice at all, which GetFullscreen reports alike as false.
bool SaveLoadManager::HasFullscreenChoice() {
    return Prefs::HasKey(KEY_FULLSCREEN);
}
bool SaveLoadManager::GetFullscreen() {
    return Prefs::GetInt(KEY_FULLSCREEN, 0) == 1;
}

// Stored as 0 for "auto", else the level's number plus one.
void SaveLoadManager::SetQuality(std::optional<Platform::QualityLevel> level) {
    // The shift by one frees 0 for "auto": level number 0 is stored as 1, and GetQuality takes the
    // one off again.
    Prefs::SetInt(KEY_QUALITY, level ? static_cast<int>(*level) + 1 : 0);
}
std::optional<Platform::QualityLevel> SaveLoadManager::GetQuality() {
    const int stored = Prefs::GetInt(KEY_QUALITY, 0);
    // A number outside 1 to QualityLevelCount reads as "auto" and is never cast to a level that
    // does not exist.
    if (stored < 1 || stored > Platform::QualityLevelCount) return std::nullopt;
    return static_cast<Platform::QualityLevel>(stored - 1);
}

void SaveLoadManager::SetDragTaught() {
    Prefs::SetInt(KEY_DRAG_TAUGHT, 1);
}
bool SaveLoadManager::IsDragTaught() {
    return Prefs::GetInt(KEY_DRAG_TAUGHT, 0) == 1;
}

void SaveLoadManager::ClearProgress() {
    // Whatever is not listed here is removed, the drag lesson and play time included, so a new
    // setting must be added to survive a fresh start.
    const std::string_view settings[] = {KEY_VIBRATION, KEY_MASTER_VOLUME, KEY_MUTED, KEY_FULLSCREEN,
                                         KEY_QUALITY};
    // This empties the store only. The model in memory is not touched, and a later save round
    // writes whatever it still holds.
    Prefs::RemoveAllExcept(settings);
    Prefs::Flush();
}

} // namespace Harvest
