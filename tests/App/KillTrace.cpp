/*
 * Turns the lines one game run prints into an ordered list of saves and changes, and judges that
 * list and the stored rows against each other. Run::Parse appends entries in print order, and both
 * checks depend on that order: CheckChanges pairs a change with the first save after it, while
 * CheckStoredRecord replays the changes onto the rows from before the run and looks for a point
 * that equals the rows found afterwards. Counts travel as five numbers in one fixed order
 * throughout, and stamps are compared for exact equality.
 */
#include "KillTrace.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>

namespace KillTrace {

// The order is shared with ItemIndex, with the five counts of a "saved" line and with the indexes
// in expectedCounts, so all must change together; index 0 is gold, which purchases, sales and
// picks rely on.
const std::array<const char*, 5> CountKeys = {"GoldAmount", "EggplantAmount", "TomatoAmount", "WheatAmount",
                                              "CornAmount"};

namespace {

// Keys that change with play itself, not only at the changes the trace reports; the counts are
// compared on their own.
const std::set<std::string> PlayKeys = {
    "GoldAmount",  "EggplantAmount", "TomatoAmount",   "WheatAmount", "CornAmount", "PlayTime",
    "PlayerLevel", "PlayerExp",      "ExpToNextLevel", "SickleLevel", "ShoesLevel", "WaterBottleLevel",
    "levels",      "vibration",      "masterVolume",   "DragTaught"};

// Gives the index into CountKeys, or -1 for an unknown item, which makes Parse drop the payment
// line.
int ItemIndex(const std::string& item) {
    const char* items[] = {"Gold", "Eggplant", "Tomato", "Wheat", "Corn"};
    for (int i = 0; i < 5; ++i)
        if (item == items[i]) return i;
    return -1;
}

// On failure the array may be partly filled, so callers must discard the line.
bool ReadInts(std::istringstream& in, int* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!(in >> values[i])) return false;
    return true;
}

std::string Describe(const Entry& entry) {
    char line[96];
    std::snprintf(line, sizeof line, "%s at %.3f", entry.saved ? "save" : Name(entry.kind),
                  static_cast<double>(entry.stamp));
    return line;
}

} // namespace

// The harness builds the names of its printed figures from these words, so changing one changes
// its output.
const char* Name(MomentKind kind) {
    switch (kind) {
    case MomentKind::Payment:
        return "payment";
    case MomentKind::Loot:
        return "loot";
    case MomentKind::Purchase:
        return "purchase";
    case MomentKind::Sale:
        return "sale";
    case MomentKind::Pick:
        return "pick";
    }
    return "?";
}

// Adds at most one entry per line, and only once every field it needs has been read, so a
// malformed line leaves no half-filled entry. Lines with an unknown first word are ignored. The
// harness compares the number of entries before and after a call to notice a new change.
void Run::Parse(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) return;
    if (word == "play") {
        double play = 0;
        if (in >> play) lastPlay = play;
        return;
    }
    Entry entry;
    if (!(in >> entry.stamp)) return;
    if (word == "saved") {
        entry.saved = true;
        if (ReadInts(in, entry.counts.data(), 5)) entries.push_back(entry);
    } else if (word == "paid") {
        std::string land, item;
        int owed = 0, before = 0, paid = 0;
        if (!(in >> land >> item >> owed >> before >> paid) || ItemIndex(item) < 0) return;
        entry.kind = MomentKind::Payment;
        // The key is the land's name joined to the item's, and its value is what is still owed
        // after this payment. With 50 held before and 40 paid, the save must show 10.
        entry.keys = {{land + item, owed}};
        entry.expectedCounts = {{ItemIndex(item), static_cast<long long>(before) - paid}};
        entries.push_back(entry);
    } else if (word == "opened") {
        std::string land;
        if (!(in >> land)) return;
        entry.kind = MomentKind::Payment;
        // Opening a land expects no particular counts, so CheckChanges tests only that it was
        // saved at once.
        entry.keys = {{land, 1}};
        entries.push_back(entry);
    } else if (word == "looted") {
        std::string key;
        int before[5], contents[5];
        if (!(in >> key) || !ReadInts(in, before, 5) || !ReadInts(in, contents, 5)) return;
        entry.kind = MomentKind::Loot;
        // A "-" stands for no key: the loot is then checked by its counts alone.
        if (key != "-") entry.keys = {{key, 1}};
        // Negative contents add nothing: 4 held with contents of -1 still expects 4.
        for (int i = 0; i < 5; ++i)
            entry.expectedCounts.push_back({i, static_cast<long long>(before[i]) + std::max(contents[i], 0)});
        entries.push_back(entry);
    } else if (word == "bought") {
        std::string id;
        int before = 0, price = 0;
        if (!(in >> id >> before >> price)) return;
        entry.kind = MomentKind::Purchase;
        entry.keys = {{id, 1}};
        entry.expectedCounts = {{0, static_cast<long long>(before) - price}};
        entries.push_back(entry);
    } else if (word == "sold") {
        // The sold amounts leave gold out, so sold[0] belongs to count 1; gold instead grows by
        // the separate last number.
        int before[5], sold[4];
        long long gold = 0;
        if (!ReadInts(in, before, 5) || !ReadInts(in, sold, 4) || !(in >> gold)) return;
        entry.kind = MomentKind::Sale;
        entry.expectedCounts = {{0, before[0] + gold}};
        for (int i = 1; i < 5; ++i)
            entry.expectedCounts.push_back({i, static_cast<long long>(before[i]) - sold[i - 1]});
        entries.push_back(entry);
    } else if (word == "picked") {
        int before = 0, reward = 0;
        if (!(in >> before >> reward)) return;
        entry.kind = MomentKind::Pick;
        entry.expectedCounts = {{0, static_cast<long long>(before) + reward}};
        entries.push_back(entry);
    }
}

// The pointers refer into entries, so they are valid only until another line is parsed into this
// run.
std::vector<const Entry*> Run::Saves() const {
    std::vector<const Entry*> saves;
    for (const Entry& entry : entries)
        if (entry.saved) saves.push_back(&entry);
    return saves;
}

const Entry* Run::LastChange() const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (!it->saved) return &*it;
    return nullptr;
}

std::vector<std::string> CheckChanges(const Run& run) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        const Entry& change = run.entries[i];
        if (change.saved) continue;
        // The change's own save is the first one printed after it (a payment's items share one).
        auto save = std::find_if(run.entries.begin() + static_cast<long>(i), run.entries.end(),
                                 [](const Entry& e) { return e.saved; });
        if (save == run.entries.end()) continue; // killed before it was printed
        char line[256];
        // A later save is reported and its counts are skipped, since play may have moved them on
        // by then.
        if (save->stamp != change.stamp) {
            std::snprintf(line, sizeof line, "the %s was not saved at once (next save at %.3f)",
                          Describe(change).c_str(), static_cast<double>(save->stamp));
            faults.push_back(line);
            continue;
        }
        // Only the counts the change names are compared, so a payment in two items checks each of
        // its entries against the same save.
        for (const auto& [index, value] : change.expectedCounts)
            if (save->counts[static_cast<std::size_t>(index)] != value) {
                std::snprintf(line, sizeof line, "the %s saved %s = %d, not %lld", Describe(change).c_str(),
                              CountKeys[static_cast<std::size_t>(index)],
                              save->counts[static_cast<std::size_t>(index)], value);
                faults.push_back(line);
            }
    }
    return faults;
}

// Returns nothing when the store equals one of three candidates: the record from before the run, a
// save that was printed, or a last save that was not. Otherwise it returns the latest mismatch
// found.
std::optional<std::string> CheckStoredRecord(const Run& run, const Rows& before, const Rows& after) {
    auto stampOf = [](const Rows& rows) {
        auto it = rows.find("PlayTime");
        return it == rows.end() ? 0.f : static_cast<float>(it->second);
    };
    const float stamp = stampOf(after);
    // Every key the changes of this run touch, and every other key of either store.
    std::set<std::string> keys;
    for (const Rows* rows : {&before, &after})
        for (const auto& [key, value] : *rows)
            if (!PlayKeys.count(key)) keys.insert(key);
    // Keys of every change are included, even those after the point being tested, so a mark stored
    // too early is caught as a key that should be absent.
    for (const Entry& entry : run.entries)
        for (const auto& [key, value] : entry.keys)
            keys.insert(key);

    // The record as the changes up to `end` leave it, compared with `after`.
    std::string lastFault = "no save of the run holds its stamp and counts";
    // Replays the changes before index `end` in order, so a later remainder replaces an earlier
    // one: 40 owed, then 25, expects 25. Without a save the counts go unchecked. A mismatch in
    // counts leaves lastFault as it was.
    auto matches = [&](std::size_t end, const Entry* save) {
        if (save)
            for (std::size_t i = 0; i < 5; ++i) {
                auto it = after.find(CountKeys[i]);
                if (it == after.end() || static_cast<long long>(it->second) != save->counts[i]) return false;
            }
        std::map<std::string, double> expected(before.begin(), before.end());
        for (std::size_t i = 0; i < end; ++i)
            for (const auto& [key, value] : run.entries[i].keys)
                expected[key] = value;
        for (const std::string& key : keys) {
            auto want = expected.find(key);
            auto got = after.find(key);
            bool wanted = want != expected.end();
            bool stored = got != after.end();
            // A mark or a remainder stored as 0 before it was ever set reads as not set.
            if (!wanted && stored && got->second == 0) continue;
            // Absent on both sides also passes. The leniency above works one way only: a value the
            // record expects, even 0, must be present.
            if (wanted == stored && (!wanted || want->second == got->second)) continue;
            char line[256];
            std::snprintf(line, sizeof line, "%s is %s in the store but %s in the record of %.3f",
                          key.c_str(),
                          stored ? std::to_string(static_cast<long long>(got->second)).c_str() : "absent",
                          wanted ? std::to_string(static_cast<long long>(want->second)).c_str() : "absent",
                          static_cast<double>(stamp));
            lastFault = line;
            return false;
        }
        return true;
    };

    // Nothing of the run reached the store.
    if (stamp == stampOf(before) && matches(0, nullptr)) return std::nullopt;
    // Below any play time from 0 up, so that with no save printed even a stamp of 0 counts as
    // later.
    float lastSaved = -1;
    // Goes on after a failed match because several saves can share a stamp; their counts and the
    // changes before them tell them apart.
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        const Entry& entry = run.entries[i];
        if (!entry.saved) continue;
        lastSaved = entry.stamp;
        if (entry.stamp == stamp && matches(i, &entry)) return std::nullopt;
    }
    // A save that reached the file just before the kill, with no time left to print it: later than the
    // last one printed, or the save of the change printed last. Its counts are unknown; its changes are
    // all those printed.
    const Entry* pending = run.entries.empty() || run.entries.back().saved ? nullptr : &run.entries.back();
    // With the last printed save at 12.0, a store stamped 12.5 passes the first test; a store
    // stamped 12.0 passes the second only if a change at 12.0 was printed after that save.
    bool unprinted = stamp > lastSaved || (pending && pending->stamp == stamp);
    if (unprinted && matches(run.entries.size(), nullptr)) return std::nullopt;
    return lastFault;
}

} // namespace KillTrace
