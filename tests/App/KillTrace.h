// KillTrace: what a run of the game printed on its save trace (HARVEST_SAVE_TRACE), and the check that
// the store a kill left behind is a record the game was in at some moment.
//
// The game prints "play <seconds>" every frame, "saved <stamp> <five counts>" after a steady save and
// after every save of a change that must not be undone, and one line per such change before its save:
//   paid <stamp> <land> <item> <owed after> <count before> <paid>    one per item of a land payment
//   opened <stamp> <land>
//   looted <stamp> <pile key or -> <five counts before> <five amounts in the pile>
//   bought <stamp> <upgrade id> <gold before> <price>
//   sold <stamp> <five counts before> <eggplant, tomato, wheat, corn sold> <gold the sale pays>
//   picked <stamp> <gold before> <reward>
// Counts are as the store keeps them: what drops in flight carry is counted as arrived.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KillTrace {

/// The kinds of change that must not be undone, as the harness counts its kills.
enum class MomentKind { Payment, Loot, Purchase, Sale, Pick };
inline constexpr std::array<MomentKind, 5> AllMomentKinds{
    MomentKind::Payment, MomentKind::Loot, MomentKind::Purchase, MomentKind::Sale, MomentKind::Pick};
const char* Name(MomentKind kind);

/// One line of the trace other than "play".
struct Entry {
    bool saved = false; // a "saved" line; otherwise a change
    MomentKind kind{};  // of a change
    float stamp = 0;
    std::array<int, 5> counts{}; // of a "saved" line
    /// What the change leaves in the store's keys (a land's remainder, a mark set to 1).
    std::vector<std::pair<std::string, int>> keys;
    /// What the counts of the change's own save must be: index and value.
    std::vector<std::pair<int, long long>> expectedCounts;
};

struct Run {
    std::optional<double> lastPlay;
    std::vector<Entry> entries;

    /// Reads one line of the trace; unknown lines are ignored.
    void Parse(const std::string& line);
    /// The "saved" lines, in order.
    std::vector<const Entry*> Saves() const;
    /// The last change printed, if any.
    const Entry* LastChange() const;
};

/// A store's rows: key to value (ints and floats alike).
using Rows = std::map<std::string, double>;
/// The five count keys in the trace's order.
extern const std::array<const char*, 5> CountKeys;

/// Checks every change's own save: its counts are the counts before the change, changed by it.
/// Returns one line per fault.
std::vector<std::string> CheckChanges(const Run& run);
/// Checks that `after` (the store the kill left) is a record the game was in: the record of a save the
/// run printed, or of one it made but had no time to print, or the store before the run; its lands,
/// piles and special upgrades are as the changes before that save left them. Returns the fault, or
/// nothing when it holds.
std::optional<std::string> CheckStoredRecord(const Run& run, const Rows& before, const Rows& after);

} // namespace KillTrace
