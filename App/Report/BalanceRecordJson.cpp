/*
 * Converts a balance record to JSON and back, with a strict reader. ToJson writes each sample as a
 * bare row of values, so their meaning rests on position. FromJson checks the format and version
 * first, then draws the values through small helpers that test presence, type and range and throw
 * BalanceDataError naming the place, such as lands[2].key: missing. The caller gets a whole record
 * or an exception, not a partial one. ToJson, ReadSample and SampleColumns share the row layout
 * and must change together.
 */
#include "App/Report/BalanceRecordJson.h"

#include <cmath>
#include <limits>

namespace HarvestReport {

namespace {

constexpr const char* Format = "harvest-balance-run";
// The reader accepts this number alone, so raising it makes files written with the old one
// unreadable.
constexpr int Version = 1;
// Seconds, five resources, level, health, maxHealth and three tools: 1 + 5 + 3 + 3 = 12.
constexpr std::size_t SampleColumns = 12;

// Returns a reference into the document, which must outlive it. The prefix in where is empty at
// the top level and ends in a dot for list entries, since the name is appended directly.
const nlohmann::json& Field(const nlohmann::json& object, const char* name, const std::string& where) {
    // Tested before at(), whose own exception is of another type and would slip past the handler
    // in ReadRun.
    if (!object.is_object() || !object.contains(name)) throw BalanceDataError(where + name + ": missing");
    return object.at(name);
}

// Integers pass too, so 12 reads as 12.0. A NaN does not survive a trip through a file: the
// library writes it as null, which fails the first test.
double Finite(const nlohmann::json& value, const std::string& where) {
    if (!value.is_number()) throw BalanceDataError(where + ": not a number");
    double number = value.get<double>();
    if (!std::isfinite(number)) throw BalanceDataError(where + ": not a finite number");
    return number;
}

// Tests the range before narrowing, because the library's own conversion to a smaller type would
// change the value without an error. A float such as 3.0 is refused, even though it is whole.
template <typename Int> Int Integer(const nlohmann::json& value, const std::string& where) {
    if (!value.is_number_integer()) throw BalanceDataError(where + ": not an integer");
    // Large unsigned values need their own path: 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass as an int.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()))
            throw BalanceDataError(where + ": out of range");
        return static_cast<Int>(number);
    }
    auto number = value.get<std::int64_t>();
    // For an unsigned target the minimum is 0, so a seed of -1 is refused instead of wrapping.
    if (number < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        number > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
        throw BalanceDataError(where + ": out of range");
    return static_cast<Int>(number);
}

// Serves the top-level lists, hence the empty prefix.
const nlohmann::json& Array(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Field(object, name, "");
    if (!value.is_array()) throw BalanceDataError(std::string(name) + ": not an array");
    return value;
}

std::string Text(const nlohmann::json& value, const std::string& where) {
    if (!value.is_string()) throw BalanceDataError(where + ": not a text");
    return value.get<std::string>();
}

bool Flag(const nlohmann::json& value, const std::string& where) {
    if (!value.is_boolean()) throw BalanceDataError(where + ": not true or false");
    return value.get<bool>();
}

// Builds the place for error messages: list samples and index 3 give samples[3].
std::string Item(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

BalanceSample ReadSample(const nlohmann::json& row, const std::string& where) {
    // The exact size is required before indexing, as the library does not check an index into a
    // const array.
    if (!row.is_array() || row.size() != SampleColumns)
        throw BalanceDataError(where + ": not a row of " + std::to_string(SampleColumns) + " numbers");
    BalanceSample sample;
    sample.seconds = Finite(row[0], where);
    // Columns 1 to 5 hold the resources, 6 the level, 7 and 8 health and maxHealth, 9 to 11 the
    // tools.
    for (std::size_t i = 0; i < sample.resources.size(); ++i)
        sample.resources[i] = Integer<int>(row[1 + i], where);
    sample.level = Integer<int>(row[6], where);
    sample.health = static_cast<float>(Finite(row[7], where));
    sample.maxHealth = static_cast<float>(Finite(row[8], where));
    for (std::size_t i = 0; i < sample.tools.size(); ++i)
        sample.tools[i] = Integer<int>(row[9 + i], where);
    return sample;
}

// Upgrades are stored by key, so their meaning does not depend on the order of ToolKeys; the tool
// columns of the samples do go by position.
int ToolIndex(const std::string& key, const std::string& where) {
    for (std::size_t i = 0; i < ToolKeys.size(); ++i)
        if (key == ToolKeys[i]) return static_cast<int>(i);
    throw BalanceDataError(where + ": unknown tool '" + key + "'");
}

} // namespace

nlohmann::json ToJson(const BalanceRecord& record) {
    // Braces around one value make an array of one, to which the other names can be appended. The
    // names describe the rows to whoever opens the file; FromJson does not read them.
    nlohmann::json columns = {"seconds"};
    for (const char* name : ResourceNames)
        columns.push_back(name);
    for (const char* name : {"level", "health", "maxHealth"})
        columns.push_back(name);
    for (const char* key : ToolKeys)
        columns.push_back(key);

    // Made an array explicitly, as a default value is null and a record without samples would then
    // fail the reader's array test. The lists below do the same.
    nlohmann::json samples = nlohmann::json::array();
    for (const BalanceSample& s : record.samples) {
        nlohmann::json row = {s.seconds};
        for (int count : s.resources)
            row.push_back(count);
        row.push_back(s.level);
        row.push_back(s.health);
        row.push_back(s.maxHealth);
        for (int level : s.tools)
            row.push_back(level);
        samples.push_back(std::move(row));
    }
    nlohmann::json lands = nlohmann::json::array();
    // A land that stayed closed gets a null openedAt, not an absent field: the reader demands the
    // field and takes null as closed.
    for (const LandOpening& land : record.lands)
        lands.push_back({{"key", land.key},
                         {"openedAt", land.openedAt ? nlohmann::json(*land.openedAt) : nlohmann::json()},
                         {"openAtStart", land.openAtStart}});
    nlohmann::json upgrades = nlohmann::json::array();
    // The tool number indexes ToolKeys without a check, so it must be 0 to 2.
    for (const BoughtUpgrade& upgrade : record.upgrades)
        upgrades.push_back({{"tool", ToolKeys[static_cast<std::size_t>(upgrade.tool)]},
                            {"id", upgrade.id},
                            {"seconds", upgrade.seconds},
                            {"atStart", upgrade.atStart}});
    nlohmann::json levelUps = nlohmann::json::array();
    for (const LevelUp& up : record.levelUps)
        levelUps.push_back({{"level", up.level}, {"seconds", up.seconds}});
    nlohmann::json frameCost = nlohmann::json::array();
    for (const FrameCost& cost : record.frameCost)
        frameCost.push_back({{"p50Ms", cost.p50Ms}, {"p99Ms", cost.p99Ms}, {"maxMs", cost.maxMs}});

    // The braces become an object because each element is a pair that starts with a string.
    return {{"format", Format},
            {"version", Version},
            {"seed", record.seed},
            {"level", record.level},
            {"frames", record.frames},
            {"simulatedSeconds", record.simulatedSeconds},
            {"wallSeconds", record.wallSeconds},
            {"sampleColumns", columns},
            {"samples", samples},
            {"lands", lands},
            {"upgrades", upgrades},
            {"levelUps", levelUps},
            {"deaths", record.deaths},
            {"frameCost", frameCost}};
}

BalanceRecord FromJson(const nlohmann::json& data) {
    // The order matters: indexing a const object needs the key to be there, so contains is asked
    // first.
    if (!data.is_object() || !data.contains("format") || data["format"] != Format)
        throw BalanceDataError("format: not a harvest balance run");
    // Checked ahead of the other fields, so a file of another version is reported as such and not
    // as a missing or wrong field.
    if (Integer<int>(Field(data, "version", ""), "version") != Version)
        throw BalanceDataError("version: not " + std::to_string(Version));

    BalanceRecord record;
    record.seed = Integer<std::uint32_t>(Field(data, "seed", ""), "seed");
    record.level = Text(Field(data, "level", ""), "level");
    record.frames = Integer<long long>(Field(data, "frames", ""), "frames");
    record.simulatedSeconds = Finite(Field(data, "simulatedSeconds", ""), "simulatedSeconds");
    record.wallSeconds = Finite(Field(data, "wallSeconds", ""), "wallSeconds");

    const nlohmann::json& samples = Array(data, "samples");
    record.samples.reserve(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        record.samples.push_back(ReadSample(samples[i], Item("samples", i)));

    const nlohmann::json& lands = Array(data, "lands");
    for (std::size_t i = 0; i < lands.size(); ++i) {
        std::string where = Item("lands", i) + ".";
        LandOpening land;
        land.key = Text(Field(lands[i], "key", where), where + "key");
        const nlohmann::json& opened = Field(lands[i], "openedAt", where);
        // Null leaves the optional empty, the form the land figures of BalanceRecord skip.
        if (!opened.is_null()) land.openedAt = Finite(opened, where + "openedAt");
        land.openAtStart = Flag(Field(lands[i], "openAtStart", where), where + "openAtStart");
        record.lands.push_back(std::move(land));
    }

    const nlohmann::json& upgrades = Array(data, "upgrades");
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        std::string where = Item("upgrades", i) + ".";
        BoughtUpgrade upgrade;
        // Both helpers get the same place, so a wrong type and an unknown key each point at the
        // tool field of this entry.
        upgrade.tool = ToolIndex(Text(Field(upgrades[i], "tool", where), where + "tool"), where + "tool");
        upgrade.id = Text(Field(upgrades[i], "id", where), where + "id");
        upgrade.seconds = Finite(Field(upgrades[i], "seconds", where), where + "seconds");
        upgrade.atStart = Flag(Field(upgrades[i], "atStart", where), where + "atStart");
        record.upgrades.push_back(std::move(upgrade));
    }

    const nlohmann::json& levelUps = Array(data, "levelUps");
    for (std::size_t i = 0; i < levelUps.size(); ++i) {
        std::string where = Item("levelUps", i) + ".";
        // Braces evaluate from left to right, so a problem with the level is reported before one
        // with the seconds.
        record.levelUps.push_back({Integer<int>(Field(levelUps[i], "level", where), where + "level"),
                                   Finite(Field(levelUps[i], "seconds", where), where + "seconds")});
    }

    const nlohmann::json& deaths = Array(data, "deaths");
    // Deaths are bare numbers, so the place is deaths[i] without a dot or a field name.
    for (std::size_t i = 0; i < deaths.size(); ++i)
        record.deaths.push_back(Finite(deaths[i], Item("deaths", i)));

    const nlohmann::json& frameCost = Array(data, "frameCost");
    for (std::size_t i = 0; i < frameCost.size(); ++i) {
        std::string where = Item("frameCost", i) + ".";
        FrameCost cost;
        // Read as double and narrowed to float, the type the value had when ToJson stored it, so a
        // written cost comes back unchanged.
        cost.p50Ms = static_cast<float>(Finite(Field(frameCost[i], "p50Ms", where), where + "p50Ms"));
        cost.p99Ms = static_cast<float>(Finite(Field(frameCost[i], "p99Ms", where), where + "p99Ms"));
        cost.maxMs = static_cast<float>(Finite(Field(frameCost[i], "maxMs", where), where + "maxMs"));
        record.frameCost.push_back(cost);
    }
    return record;
}

} // namespace HarvestReport
