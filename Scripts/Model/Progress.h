// Progress: the player's progress as plain values, the one place the game keeps it while it runs: the
// ledger's counts, the player's level record, the tools' levels and bought special upgrades, what each
// land still asks and whether it is open, and which loot piles were taken. The components change it
// through its operations and load it from the store when their scene starts; listeners (the heads-up
// display, the upgrade panel) hear of every change, so nothing reads back what it has just shown.
// It knows no component, screen or store: at every save round it hands itself, whole, to its one writer
// (the store's), after asking its save views for what the store counts beyond it (value in flight).
// Depends on Platform/Core (it is an engine system, so it lives and dies with the engine) and Item.
#pragma once

#include "Platform/Core/Engine.h"
#include "Scripts/Model/Item.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Harvest {

/// The three upgradable tools, in the order the upgrade screens show them.
enum class Tool : std::uint8_t { Sickle, WaterBottle, Shoes };
inline constexpr std::size_t ToolCount = 3;
template <typename T> using PerTool = std::array<T, ToolCount>;

constexpr std::size_t Index(Tool tool) {
    return static_cast<std::size_t>(tool);
}

/// The player's level record, as the store keeps it.
struct PlayerRecord {
    int level = 1;
    float exp = 0;
    float expToNextLevel = 100;
};

/// A tool's level and its special upgrades, in the tool's order, with whether each was bought.
struct ToolProgress {
    int level = 0;
    std::vector<std::string> specialIds;
    std::vector<bool> bought;

    /// Whether the special upgrade `id` was bought.
    bool Has(const std::string& id) const;
};

/// A land's state: whether it is open and what is still owed of each item of its price.
struct LandProgress {
    /// The land's key in the store.
    std::string key;
    bool open = false;
    /// What is still owed per item; 0 for an item that is not part of the price.
    PerItem<int> owed{};
    /// Whether each item is part of the price: only those have a remainder to save.
    PerItem<bool> asked{};
    /// Whether anything was paid or a remainder was stored: only then are the remainders saved, so a
    /// land never paid keeps following the price in its content.
    bool hasRemainder = false;
};

/// Hears of every change of the progress. Each call comes after the change, with the new value.
class IProgressListener {
public:
    virtual ~IProgressListener() = default;
    virtual void OnCountChanged(Item /*item*/, int /*count*/) {}
    virtual void OnPlayerChanged(const PlayerRecord& /*record*/) {}
    virtual void OnToolChanged(Tool /*tool*/, const ToolProgress& /*progress*/) {}
    virtual void OnLandChanged(const LandProgress& /*land*/) {}
    virtual void OnLootTaken(const std::string& /*lootKey*/) {}
};

class Progress;

/// Asked at every save for what the store keeps beyond the progress's own values.
class IProgressSaveView {
public:
    virtual ~IProgressSaveView() = default;
    /// Adds to each count what is on its way to it: value in flight is saved as if it had arrived.
    virtual void AddInFlight(PerItem<long long>& /*carried*/) const {}
    /// Turns the player's record into the one the store keeps.
    virtual void ToStoredPlayer(PlayerRecord& /*record*/) const {}
};

/// Writes the whole progress, as the store keeps it, in the save round that asks for it.
class IProgressWriter {
public:
    virtual ~IProgressWriter() = default;
    virtual void Write(const Progress& progress) = 0;
};

class Progress final : public Platform::EngineSystem {
public:
    /// The progress of the engine in use; made on first use when the engine has none yet.
    static Progress& Current();

    // --- the ledger ---
    /// The current count of an item; unbounded by the rules, it can be negative.
    int Count(Item item) const { return _counts[Index(item)]; }
    /// Everything gained and lost of an item since the counts were loaded.
    long long TotalGained(Item item) const { return _gained[Index(item)]; }
    long long TotalLost(Item item) const { return _lost[Index(item)]; }
    /// Replaces every count with what the store held; the totals start again from nothing.
    void LoadCounts(const PerItem<int>& counts);
    /// Adds `delta` to the count (a negative delta takes), saturating at the int limits, and counts it
    /// as gained or lost.
    void Change(Item item, long long delta);

    /// Whether the counts were loaded in this scene; until then they hold nothing to save.
    bool HasCounts() const { return _countsLoaded; }
    /// The counts as the store keeps them: each with what its save views carry to it, within the int
    /// range.
    PerItem<int> StoredCounts() const;

    // --- the player ---
    const PlayerRecord& Player() const { return _player; }
    /// Whether the player's record was set in this scene; until then it holds nothing to save.
    bool HasPlayer() const { return _playerSet; }
    void SetPlayer(const PlayerRecord& record);
    /// The player's record as the store keeps it, after every save view's turn.
    PlayerRecord StoredPlayer() const;

    // --- the tools ---
    const ToolProgress& ToolState(Tool tool) const { return _tools[Index(tool)]; }
    /// Whether the tool's state was loaded in this scene; until then it holds nothing to save.
    bool HasTool(Tool tool) const { return _toolLoaded[Index(tool)]; }
    /// Puts a tool's state as loaded from the store.
    void LoadTool(Tool tool, ToolProgress state);
    void SetToolLevel(Tool tool, int level);
    /// Records the tool's special upgrade `id` as bought; nothing happens for an id the tool does not
    /// offer or one already bought. Allocates nothing.
    void BuySpecial(Tool tool, const std::string& id);

    // --- the lands ---
    /// The land under `key`, or nullptr when none was loaded under it.
    const LandProgress* Land(const std::string& key) const;
    /// Puts a land's state as loaded from the store (replacing one under the same key).
    void LoadLand(const LandProgress& land);
    /// One payment at the land: takes what was paid of each item off what is still owed (never below
    /// nothing) and marks that a remainder is kept. Nothing happens for a land that was not loaded.
    void Pay(const std::string& key, const PerItem<int>& paid);
    /// Marks the land as open.
    void OpenLand(const std::string& key);
    const std::vector<LandProgress>& Lands() const { return _lands; }

    // --- the loot ---
    bool IsLooted(const std::string& lootKey) const;
    /// Marks the pile as taken; with an empty key nothing is remembered, but listeners still hear of it.
    void TakeLoot(const std::string& lootKey);
    void LoadLooted(const std::string& lootKey);
    /// Every pile taken, loaded or since.
    const std::vector<std::string>& Looted() const { return _looted; }

    // --- the save ---
    /// A save view is asked at every save until it is removed; it must be removed before it goes.
    void AddSaveView(const IProgressSaveView& view);
    void RemoveSaveView(const IProgressSaveView& view);
    /// The one writer of the progress; it outlives the scenes. nullptr writes nothing.
    void SetWriter(IProgressWriter* writer) { _writer = writer; }
    bool HasWriter() const { return _writer != nullptr; }
    /// Hands the whole progress to the writer.
    void SaveRound() override;

    // --- listeners ---
    /// A listener is told of changes until it is removed; it must be removed before it goes.
    void AddListener(IProgressListener& listener);
    void RemoveListener(IProgressListener& listener);

    /// A new scene loads its progress afresh from the store.
    void SceneUnloaded() override;

private:
    LandProgress* FindLand(const std::string& key);
    template <typename Call> void Tell(Call call) const {
        for (IProgressListener* listener : _listeners)
            call(*listener);
    }

    PerItem<int> _counts{};
    PerItem<long long> _gained{};
    PerItem<long long> _lost{};
    PlayerRecord _player;
    PerTool<ToolProgress> _tools;
    PerTool<bool> _toolLoaded{};
    std::vector<LandProgress> _lands;
    std::vector<std::string> _looted;
    std::vector<IProgressListener*> _listeners;
    std::vector<const IProgressSaveView*> _saveViews;
    IProgressWriter* _writer = nullptr;
    bool _countsLoaded = false;
    bool _playerSet = false;
};

} // namespace Harvest
