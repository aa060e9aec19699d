/*
 * Keeps the running game's progress in memory and passes each change on to the listeners at once,
 * inside the call that made it. Loading fills the values and, for counts, the player and the
 * tools, raises a flag saying there is something to save. A save round hands the object to the
 * writer, which can ask for counts and a player record with the save views' additions folded into
 * copies. Unloading a scene empties the values but leaves listeners, save views and the writer
 * registered.
 */
#include "Scripts/Model/Progress.h"

#include <algorithm>
#include <climits>

namespace Harvest {

bool ToolProgress::Has(const std::string& id) const {
    // Both lengths bound the loop, so an id without a matching flag counts as not bought.
    for (std::size_t i = 0; i < specialIds.size() && i < bought.size(); ++i)
        if (specialIds[i] == id) return bought[i];
    return false;
}

Progress& Progress::Current() {
    // Without an engine (a plain object tested on its own) the progress is a stand-in that no scene sees.
    static Progress standIn;
    if (!Platform::Engine::Exists()) return standIn;
    Platform::Engine& engine = Platform::Engine::Current();
    // An instance the engine already has is returned as it is; adding one is left to the first
    // call that finds none.
    if (Progress* progress = engine.GetSystem<Progress>()) return *progress;
    return engine.AddSystem<Progress>();
}

// --- the ledger ---

void Progress::LoadCounts(const PerItem<int>& counts) {
    // Counts and totals are all replaced before the first listener is called, so one that looks up
    // another item already sees its loaded value.
    _counts = counts;
    _countsLoaded = true;
    _gained = {};
    _lost = {};
    for (Item item : AllItems)
        Tell([&](IProgressListener& listener) { listener.OnCountChanged(item, Count(item)); });
}

// From a count of 5, a delta of -8 leaves -3 and adds 8 to the lost total. The totals take the
// whole delta even when the count is held at an int limit, and a zero delta still reaches the
// listeners.
void Progress::Change(Item item, long long delta) {
    const std::size_t i = Index(item);
    (delta >= 0 ? _gained : _lost)[i] += delta >= 0 ? delta : -delta;
    // Counts are unbounded by the rules, but a 32-bit count cannot be: saturate instead of overflowing.
    _counts[i] = static_cast<int>(std::clamp<long long>(_counts[i] + delta, INT_MIN, INT_MAX));
    Tell([&](IProgressListener& listener) { listener.OnCountChanged(item, _counts[i]); });
}

// --- the player and the tools ---

PerItem<int> Progress::StoredCounts() const {
    // Summed as long long so that several views can add their share before the one clamp. _counts
    // itself stays as it is, because value in flight must still be added when it really arrives.
    PerItem<long long> carried{};
    for (const IProgressSaveView* view : _saveViews)
        view->AddInFlight(carried);
    PerItem<int> stored{};
    for (std::size_t i = 0; i < ItemCount; ++i)
        stored[i] = static_cast<int>(std::clamp<long long>(_counts[i] + carried[i], INT_MIN, INT_MAX));
    return stored;
}

void Progress::SetPlayer(const PlayerRecord& record) {
    _player = record;
    _playerSet = true;
    Tell([&](IProgressListener& listener) { listener.OnPlayerChanged(_player); });
}

PlayerRecord Progress::StoredPlayer() const {
    // The views work on a copy in the order they were added, each seeing what the one before it
    // made of the record; the live record does not change.
    PlayerRecord record = _player;
    for (const IProgressSaveView* view : _saveViews)
        view->ToStoredPlayer(record);
    return record;
}

void Progress::SetToolLevel(Tool tool, int level) {
    ToolProgress& state = _tools[Index(tool)];
    state.level = level;
    Tell([&](IProgressListener& listener) { listener.OnToolChanged(tool, state); });
}

void Progress::LoadTool(Tool tool, ToolProgress state) {
    // Gives every id exactly one flag: three ids with one stored flag gain two false ones, and
    // surplus flags are dropped. BuySpecial relies on this when it indexes bought by an id's
    // place.
    state.bought.resize(state.specialIds.size());
    _tools[Index(tool)] = std::move(state);
    _toolLoaded[Index(tool)] = true;
}

void Progress::BuySpecial(Tool tool, const std::string& id) {
    ToolProgress& state = _tools[Index(tool)];
    for (std::size_t i = 0; i < state.specialIds.size(); ++i) {
        if (state.specialIds[i] != id || state.bought[i]) continue;
        state.bought[i] = true;
        Tell([&](IProgressListener& listener) { listener.OnToolChanged(tool, state); });
        return;
    }
}

// --- the lands ---

const LandProgress* Progress::Land(const std::string& key) const {
    // The pointer leads into the vector, so it holds only until LoadLand adds a land or the scene
    // is unloaded.
    auto found =
        std::find_if(_lands.begin(), _lands.end(), [&](const LandProgress& l) { return l.key == key; });
    return found == _lands.end() ? nullptr : &*found;
}

LandProgress* Progress::FindLand(const std::string& key) {
    // Casting const away is allowed here because this method is itself non-const, so the land
    // found belongs to a modifiable object.
    return const_cast<LandProgress*>(std::as_const(*this).Land(key));
}

void Progress::LoadLand(const LandProgress& land) {
    if (LandProgress* kept = FindLand(land.key))
        *kept = land;
    else
        _lands.push_back(land);
}

void Progress::Pay(const std::string& key, const PerItem<int>& paid) {
    LandProgress* land = FindLand(key);
    if (!land) return;
    for (Item item : AllItems) {
        int& owed = land->owed[Index(item)];
        // With 30 owed, a payment of 50 leaves 0, not -20. A zero or negative entry leaves the
        // debt untouched, so a payment can never raise it.
        if (paid[Index(item)] > 0) owed = std::max(owed - paid[Index(item)], 0);
    }
    land->hasRemainder = true;
    // Paying everything off does not open the land; that takes a separate call to OpenLand.
    Tell([&](IProgressListener& listener) { listener.OnLandChanged(*land); });
}

void Progress::OpenLand(const std::string& key) {
    LandProgress* land = FindLand(key);
    if (!land) return;
    land->open = true;
    Tell([&](IProgressListener& listener) { listener.OnLandChanged(*land); });
}

// --- the loot ---

bool Progress::IsLooted(const std::string& lootKey) const {
    return !lootKey.empty() && std::find(_looted.begin(), _looted.end(), lootKey) != _looted.end();
}

void Progress::LoadLooted(const std::string& lootKey) {
    // The check for a known key keeps each pile in the list once, even if it is loaded and then
    // taken again.
    if (!lootKey.empty() && !IsLooted(lootKey)) _looted.push_back(lootKey);
}

void Progress::TakeLoot(const std::string& lootKey) {
    LoadLooted(lootKey);
    Tell([&](IProgressListener& listener) { listener.OnLootTaken(lootKey); });
}

// --- listeners and scenes ---

void Progress::AddListener(IProgressListener& listener) {
    // Adding the same listener twice keeps one entry, so it hears each change once and a single
    // removal is enough.
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end())
        _listeners.push_back(&listener);
}

void Progress::RemoveListener(IProgressListener& listener) {
    _listeners.erase(std::remove(_listeners.begin(), _listeners.end(), &listener), _listeners.end());
}

// --- the save ---

void Progress::AddSaveView(const IProgressSaveView& view) {
    if (std::find(_saveViews.begin(), _saveViews.end(), &view) == _saveViews.end())
        _saveViews.push_back(&view);
}

void Progress::RemoveSaveView(const IProgressSaveView& view) {
    _saveViews.erase(std::remove(_saveViews.begin(), _saveViews.end(), &view), _saveViews.end());
}

void Progress::SaveRound() {
    // Without a writer the round passes and nothing is stored.
    if (_writer) _writer->Write(*this);
}

void Progress::SceneUnloaded() {
    // The flags fall together with the values, so the defaults set below are not taken for loaded
    // progress before the next scene has loaded its own.
    _countsLoaded = false;
    _playerSet = false;
    _counts = {};
    _gained = {};
    _lost = {};
    _player = {};
    _tools = {};
    _toolLoaded = {};
    _lands.clear();
    _looted.clear();
}

} // namespace Harvest
