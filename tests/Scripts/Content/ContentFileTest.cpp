// Bad content files: every one must stop the start with one short, printable line naming the file,
// never with a crash, whatever the bad text holds and however long it is.
#include "Scripts/Core/Content/ContentReader.h"
#include "Scripts/Core/Content/LevelContent.h"
#include "Scripts/Core/Content/SlimePosts.h"
#include "Scripts/Core/Content/TuningContent.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace Harvest;
namespace fs = std::filesystem;

namespace {

// The tests edit copies of the real content in memory, so the search strings below must match the
// shipped files to the letter, spacing included.
const fs::path ShippedContent = HARVEST_TEST_CONTENT_DIR;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text, which
// Edited() then reports as a failed search.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped file with the first `from` replaced by `to`.
std::string Edited(const fs::path& shipped, const std::string& from, const std::string& to) {
    std::string text = ReadText(shipped);
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // A search string that is no longer in the shipped file fails the test here by name, instead
    // of letting a case run on unchanged text.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string Tuning(const std::string& from, const std::string& to) {
    return Edited(ShippedContent / "tuning.json", from, to);
}
std::string Level(const std::string& from, const std::string& to) {
    return Edited(ShippedContent / "levels" / "meadow.json", from, to);
}

// 1,048,576 characters, to show that the length of an error line does not grow with the bad text.
const std::string Megabyte(1 << 20, 'x');

// Gives each test an empty folder of its own for bad files, and turns a failed load into the line
// to be checked.
class BadContent : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on side by side out of each other's folder; the
        // removal below clears what an earlier run with the same id may have left.
        dir = fs::path(testing::TempDir()) / ("harvest_content_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path Write(const std::string& name, const std::string& text) {
        fs::path path = dir / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a loader opens it. Binary mode and the string's own length let zero bytes through.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Loads `path` and returns the one line the start-up would print.
    static std::string FailureOf(const std::function<void()>& load) {
        // Only ContentError counts as a proper refusal. Another exception type, such as one from
        // the JSON library, passes through and fails the test.
        try {
            load();
        } catch (const ContentError& e) {
            return e.what();
        }
        // The empty line returned after this also fails the search for the file name in
        // ExpectOneShortLine().
        ADD_FAILURE() << "loaded without an error";
        return {};
    }

    fs::path dir;
};

// Holds an error to what a terminal can show on one line: it names the file, says what is wrong,
// stays within a fixed length and has no raw control bytes.
void ExpectOneShortLine(const std::string& line, const std::string& file, const std::string& mentions) {
    EXPECT_NE(line.find(file), std::string::npos) << line;
    EXPECT_NE(line.find(mentions), std::string::npos) << line;
    // The bound depends on MaxPartLength alone, so a megabyte-long id has to be cut down before it
    // reaches the message.
    EXPECT_LE(line.size(), 3 * ContentError::MaxPartLength + 4);
    // Line feeds are below 0x20, so this also proves that there is just one line. Without the
    // cast, bytes from 0x80 up would be negative where char is signed and would count as control
    // bytes.
    for (char c : line)
        EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << "raw control byte in: " << line;
}

TEST_F(BadContent, TuningAndLevelTextsFailWithOneShortLine) {
    // LevelWithTuning: the level checked against the shipped tuning, as the start-up does.
    enum class Reader { Tuning, Level, LevelWithTuning };
    struct Case {
        const char* name;
        Reader reader;
        std::string text;
        // Part of the expected line. It ties the failure to the intended fault, since an edited
        // file could also be refused for another reason.
        std::string mentions;
    };
    // Most entries change one spot in a shipped file. The point cases put a new array in front and
    // leave the original one under the key "old", so the text stays valid JSON, and `mentions`
    // asks for the complaint about the point, not about that extra key. The bytes that are not
    // text need their length of 9 spelled out, as the zero among them would otherwise end the
    // string.
    const Case cases[] = {
        {"overflowing number in tuning", Reader::Tuning,
         Tuning("\"movementSpeed\": 9", "\"movementSpeed\": 1e400"), "1e400"},
        {"overflowing number in a level", Reader::Level, Level("\"size\": 6", "\"size\": 1e400"), "1e400"},
        {"overflowing negative number", Reader::Level, Level("\"size\": 6", "\"size\": -1e400"), "-1e400"},
        {"megabyte-long bad string", Reader::Level,
         "{\"levels\": [{\"name\": \"" + Megabyte + "\x01\x1b[2J\"}]}", "not valid JSON"},
        {"megabyte-long id used twice", Reader::Tuning,
         Tuning("\"specialUpgrades\": [", "\"specialUpgrades\": [{\"id\": \"" + Megabyte +
                                              "\\n\\u001b\", \"attackDamage\": 1, \"description\": \"\", "
                                              "\"unlockPrice\": 1}, {\"id\": \"" +
                                              Megabyte +
                                              "\\n\\u001b\", \"attackDamage\": 1, \"description\": \"\", "
                                              "\"unlockPrice\": 1},"),
         "sickle.specialUpgrades"},
        {"bytes that are not text", Reader::Tuning, std::string("\x7f\x9b\xff\x00\x1b[31m", 9),
         "not valid JSON"},
        {"empty file", Reader::Level, "", "not valid JSON"},
        {"camera range that ends before it starts", Reader::Tuning,
         Tuning("\"farRange\": 26", "\"farRange\": 10"), "camera.keepInView.farRange"},
        {"a drag hand waiting off the screen", Reader::Tuning,
         Tuning("\"restPoint\": [0.5, 0.3]", "\"restPoint\": [0.5, 1.3]"),
         "ui.dragTutorial.restPoint: must lie on the screen"},
        {"burst of no particles", Reader::Tuning, Tuning("\"count\": 6,", "\"count\": 0,"),
         "feedback.cropHit.burst.count"},
        {"event without its look", Reader::Tuning, Tuning("\"loot\": {", "\"lot\": {"), "feedback.loot"},
        {"a key given twice", Reader::Tuning,
         Tuning("\"interval\": 10", "\"interval\": 99, \"interval\": 10"), "save.interval: is given twice"},
        {"a key given twice in a list", Reader::Level, Level("\"count\": 6,", "\"count\": 6, \"count\": 60,"),
         "levels[0].fields[0].count: is given twice"},
        {"a misspelt key beside the right one", Reader::Tuning,
         Tuning("\"interval\": 10", "\"interval\": 10, \"intervall\": 10"),
         "save.intervall: is not a known field"},
        {"a key no land knows", Reader::Level,
         Level("\"key\": \"Farm2\",", "\"key\": \"Farm2\", \"colour\": 1,"),
         "levels[0].lands[0].colour: is not a known field"},
        {"a land named with nothing", Reader::Level,
         Level("\"key\": \"Farm2\",", "\"key\": \"Farm2\", \"name\": \"\","),
         "levels[0].lands[0].name: must hold 1 to 40 characters"},
        {"a point far beyond the world", Reader::Level,
         Level("\"spawnPoint\": [", "\"spawnPoint\": [0, 2147483648, -37], \"old\": ["),
         "levels[0].spawnPoint: must hold numbers from -1000 to 1000"},
        {"a point high above the ground", Reader::Level,
         Level("\"spawnPoint\": [", "\"spawnPoint\": [0, 5, -37], \"old\": ["),
         "levels[0].spawnPoint: must lie on the ground"},
        {"a camera offset far beyond the world", Reader::Tuning,
         Tuning("\"followOffset\": [", "\"followOffset\": [0, 2147483648, 0], \"old\": ["),
         "camera.followOffset: must hold numbers"},
        // The first of these tiers is applied on the way to level 3, the later ones make up for it.
        {"a middle sickle tier that stops the swing", Reader::Tuning,
         Tuning("\"hitSpeedBonus\": 0.15", "\"hitSpeedBonus\": -1"),
         "sickle.levelTiers: hitSpeedBonus values leave the swing speed below 0.1 at level 3"},
        {"a sickle tier that leaves no damage", Reader::Tuning,
         Tuning("\"attackDamageBonus\": 2,", "\"attackDamageBonus\": -8,"),
         "sickle.levelTiers: attackDamageBonus values leave the damage below 0 at level 2"},
        {"a special upgrade that takes the damage away", Reader::Tuning,
         Tuning("\"attackDamage\": 3,", "\"attackDamage\": -30,"),
         "sickle.specialUpgrades: attackDamage values leave the damage below 0 at level 1"},
        {"two slimes posted on one point", Reader::LevelWithTuning,
         Level("[\n            8,\n            0,\n            -17", "[-8, 0, -17"),
         "levels[0].enemies[1].position: lies 0.00 from enemies[0], closer than the 0.80 their bodies need"},
        {"a slime posted by the start ground's fields", Reader::LevelWithTuning,
         Level("[\n            8,\n            0,\n            -17", "[3, 0, -26"),
         "levels[0].enemies[1].position: lies 0.00 from the crops of fields[2], closer than the 7.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round overwrites the same file, so a case never sees the text of the one before.
        const std::string path = Write("content.json", c.text).string();
        std::string line = FailureOf([&] {
            // The slime checks need both files: the posts come from the edited level, and the
            // distances they must keep depend on the enemies in the shipped tuning.
            if (c.reader == Reader::Tuning)
                LoadTuningFile(path);
            else if (c.reader == Reader::Level)
                LoadLevelFile(path);
            else
                CheckSlimePosts(LoadLevelFile(path),
                                LoadTuningFile((ShippedContent / "tuning.json").string()).enemies);
        });
        ExpectOneShortLine(line, path, c.mentions);
    }
}

// Tier 0 is never applied (the sickle starts at level 1), so whatever it holds harms nothing.
TEST_F(BadContent, AnyValueOfTheSickleTierNeverAppliedLoads) {
    // Adds the bonuses to the tier with this description. A hitSpeedBonus of -1 in an applied tier
    // is refused in the test above, so -5 loading here shows that tier 0 is left out of the sums.
    const std::string path =
        Write("tuning.json", Tuning("\"description\": \"A sharper edge.\",",
                                    "\"description\": \"A sharper edge.\", \"hitSpeedBonus\": -5, "
                                    "\"cooldownBonus\": 30, \"heavinessBonus\": -1000,"))
            .string();
    EXPECT_NO_THROW(LoadTuningFile(path));
}

TEST_F(BadContent, PathsThatAreNotRegularFilesAreRefused) {
    const fs::path fifo = dir / "pipe.json";
    // Without the pipe its case would meet a missing path and test something else, so the test
    // stops here. Nothing ever writes to it, so a plain open for reading would wait forever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        fs::path path;
        const char* mentions;
    };
    const Case cases[] = {
        {dir, "not a regular file"},         // a folder given as the level
        {"/dev/zero", "not a regular file"}, // would never end
        {fifo, "not a regular file"},        // would block the start
        {dir / "nowhere.json", "no such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // Both loaders get each path, so neither can lose the check unnoticed.
        ExpectOneShortLine(FailureOf([&] { LoadLevelFile(c.path.string()); }), c.path.string(), c.mentions);
        ExpectOneShortLine(FailureOf([&] { LoadTuningFile(c.path.string()); }), c.path.string(), c.mentions);
    }
}

TEST(ContentNodeTest, WholeNumbersBeyondLongLongDoNotWrapIntoRange) {
    // The huge value is 2^64 - 1. Cast to a signed 64-bit number it becomes -1, which lies inside
    // -10 to 10, so the range has to be checked before any such conversion.
    nlohmann::json json = nlohmann::json::parse(R"({"huge": 18446744073709551615, "fine": 5})");
    ContentNode node(json, "tuning.json", "economy");
    EXPECT_THROW(node.Integer("huge", -10, 10), ContentError);
    // An ordinary value under the same limits still reads, so the throw above is due to the size
    // of the number.
    EXPECT_EQ(node.Integer("fine", -10, 10), 5);
}

TEST(PrintableExcerptTest, EscapesControlsAndCutsAtCharacters) {
    struct Case {
        std::string text;
        // Bounds the finished text, dots and escapes included: at 6, "abcdefghij" keeps three
        // letters and gets three dots.
        std::size_t maxBytes;
        // Cuts from the front instead, which keeps the file name of a long path: 3 dots and the 11
        // characters of "tuning.json" fill the 14 allowed.
        bool keepEnd;
        std::string expected;
    };
    // In the two-byte character case a bound of 6 leaves 3 bytes beside the dots, enough for one
    // character and half of the next, so only one is kept. In the last case 6 bytes are left and
    // an escape takes 4, so a second one does not fit.
    const Case cases[] = {
        {"plain", 10, false, "plain"},
        {"line\nbreak\x1b[0m", 40, false, "line\\x0abreak\\x1b[0m"},
        {"C1 \xc2\x9b control", 40, false, "C1 \\x9b control"},
        {"bad \xff byte", 40, false, "bad \\xff byte"},
        {"abcdefghij", 6, false, "abc..."},
        {"/long/path/tuning.json", 14, true, "...tuning.json"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 6, false, "\xc3\xa9..."}, // never half a character
        {"\x01\x01\x01\x01", 9, false, "\\x01..."},                    // escapes count toward the bound
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrintableExcerpt(c.text, c.maxBytes, c.keepEnd), c.expected) << c.text;
}

} // namespace
