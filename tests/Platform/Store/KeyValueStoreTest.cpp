/*
 * Puts values through the key-value store's public calls and then looks at what reached the disk,
 * usually with a second store on the same path. The tests cover conversion between ints and
 * floats, refused values, odd keys, how changes are batched into transactions, the default
 * location and the removal of keys. Where a file is reopened, the first store sits in a block of
 * its own, so that it closes and saves before the next one opens. Log lines gathered by the
 * fixture show whether the store complained.
 */
#include "Platform/Store/KeyValueStore.h"

#include "StoreFixture.h"
#include "Support/ScopedEnv.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

using namespace Platform;
using namespace StoreTests;

namespace {

constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();

// Both kinds are tried at the ends of their range and compared exactly, so a round trip that loses
// one bit of 1/3 fails. The defaults passed on reading differ from the stored values, so a lost
// key cannot pass.
TEST_F(StoreTest, ValuesSurviveReopenWithTheirKind) {
    {
        KeyValueStore store(file);
        store.SetInt("GoldAmount", 1234);
        store.SetInt("min", IntMin);
        store.SetInt("max", IntMax);
        store.SetFloat("PlayerExp", 40.5f);
        store.SetFloat("tiny", FLT_TRUE_MIN);
        store.SetFloat("huge", FLT_MAX);
        store.SetFloat("third", 1.0f / 3.0f);
        store.SetFloat("negativeZero", -0.0f);
        store.SetInt("changesKind", 7);
        store.SetFloat("changesKind", 2.5f);
        EXPECT_TRUE(store.Flush());
        store.SetInt("setAfterFlush", 9); // written when the store closes
    }
    KeyValueStore reopened(file);
    EXPECT_EQ(reopened.GetInt("GoldAmount", 0), 1234);
    EXPECT_EQ(reopened.GetInt("min", 0), IntMin);
    EXPECT_EQ(reopened.GetInt("max", 0), IntMax);
    EXPECT_EQ(reopened.GetFloat("PlayerExp", 0), 40.5f);
    EXPECT_EQ(reopened.GetFloat("tiny", 0), FLT_TRUE_MIN);
    EXPECT_EQ(reopened.GetFloat("huge", 0), FLT_MAX);
    EXPECT_EQ(reopened.GetFloat("third", 0), 1.0f / 3.0f);
    // -0.0f equals 0.0f, so an equality check would miss a lost sign. The default of 1 has no sign
    // bit and fails if the key is gone.
    EXPECT_TRUE(std::signbit(reopened.GetFloat("negativeZero", 1)));
    // Still a float on disk: read as an int it rounds half to even.
    EXPECT_EQ(reopened.GetFloat("changesKind", 0), 2.5f);
    EXPECT_EQ(reopened.GetInt("changesKind", 0), 2);
    EXPECT_EQ(reopened.GetInt("setAfterFlush", 0), 9);
    // Handing out 2.5 as 2 must leave the stored float alone, so reads queue nothing to write.
    EXPECT_FALSE(reopened.HasPendingChanges());
    EXPECT_TRUE(logs.empty());
}

// With the rollback journal the file alone holds every flush while the store is still open, so a copy
// of that one file (as the browser's IndexedDB makes) has it all; a store the desktop wrote with its
// write-ahead log opens so too.
TEST_F(StoreTest, RollbackJournalKeepsEveryFlushInTheOneFile) {
    {
        KeyValueStore desktop(file);
        desktop.SetInt("levels", 2);
    }
    KeyValueStore store(file, KeyValueStore::Journal::Rollback);
    EXPECT_EQ(store.GetInt("levels", 0), 2);
    store.SetInt("GoldAmount", 75);
    store.SetFloat("PlayerExp", 12.5f);
    ASSERT_TRUE(store.Flush());
    // The search matches names that merely contain the fragment, so a journal file left beside the
    // database would lengthen the list and fail.
    EXPECT_EQ(FilesNamed("progress.db"), std::vector<fs::path>{file});

    const fs::path copy = dir / "copy" / "progress.db";
    fs::create_directories(copy.parent_path());
    // Copied while the store is still open, so nothing written at its close can help: the flush
    // alone must have completed the file.
    fs::copy_file(file, copy);
    KeyValueStore copied(copy, KeyValueStore::Journal::Rollback);
    EXPECT_EQ(copied.GetInt("levels", 0), 2);
    EXPECT_EQ(copied.GetInt("GoldAmount", 0), 75);
    EXPECT_EQ(copied.GetFloat("PlayerExp", 0), 12.5f);
    EXPECT_TRUE(logs.empty());
}

// A missing key yields the caller's default; a key of the other kind converts.
TEST_F(StoreTest, ReadsUseDefaultsAndConvertBetweenKinds) {
    KeyValueStore store;
    EXPECT_FALSE(store.HasKey("Farm2Gold"));
    EXPECT_EQ(store.GetInt("Farm2Gold", -1), -1);
    EXPECT_EQ(store.GetFloat("ExpToNextLevel", 100.0f), 100.0f);

    struct FloatAsInt {
        float stored;
        std::int32_t expected;
    };
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, while 2.51 goes to the nearest, 3.
    // Values outside the int range clamp to its ends, where a plain cast would be undefined: 1e10
    // gives IntMax. 2147483520 is the largest float below 2^31 and must come through unclamped.
    const FloatAsInt floats[] = {{2.5f, 2},         {3.5f, 4},         {-2.5f, -2},
                                 {-3.5f, -4},       {0.5f, 0},         {-0.5f, 0},
                                 {2.49f, 2},        {2.51f, 3},        {-7.0f, -7},
                                 {1e10f, IntMax},   {-1e10f, IntMin},  {2147483520.0f, 2147483520},
                                 {FLT_MAX, IntMax}, {-FLT_MAX, IntMin}};
    for (const auto& c : floats) {
        store.SetFloat("value", c.stored);
        EXPECT_TRUE(store.HasKey("value"));
        EXPECT_EQ(store.GetInt("value", 99), c.expected) << c.stored;
    }

    struct IntAsFloat {
        std::int32_t stored;
        float expected;
    };
    // A float has 24 bits of precision: 16777217 is 2^24 + 1, halfway between two floats, and
    // rounds to the even 16777216. IntMax rounds up to 2^31.
    const IntAsFloat ints[] = {{3, 3.0f}, {-1, -1.0f}, {16777217, 16777216.0f}, {IntMax, 2147483648.0f}};
    for (const auto& c : ints) {
        store.SetInt("value", c.stored);
        EXPECT_EQ(store.GetFloat("value", 99), c.expected) << c.stored;
    }
}

TEST_F(StoreTest, NonFiniteFloatsAreRefusedAndTheOldValueKept) {
    const float refused[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    KeyValueStore store(file);
    store.SetFloat("PlayerExp", 12.5f);
    // With nothing pending from here on, HasPendingChanges can only turn true below if a refused
    // value was queued.
    ASSERT_TRUE(store.Flush());
    for (float value : refused) {
        logs.clear();
        store.SetFloat("PlayerExp", value);
        store.SetFloat("fresh", value);
        EXPECT_EQ(store.GetFloat("PlayerExp", 0), 12.5f) << value;
        EXPECT_FALSE(store.HasKey("fresh")) << value;
        EXPECT_FALSE(store.HasPendingChanges()) << value;
        EXPECT_EQ(CountLogs(LogType::Warning, "'PlayerExp'"), 1u) << value;
    }
}

// Keys go in as bound parameters, byte for byte: quotes and SQL stay text, nothing is cut or merged.
TEST_F(StoreTest, HostileKeysAreStoredUnchanged) {
    // The key with a zero byte inside needs its explicit length of 3, as a plain literal would end
    // at the zero. Code that treated keys as C strings would merge it with the key "a" before it.
    const std::string keys[] = {"",
                                "'",
                                "\"",
                                "it's",
                                "'; DROP TABLE prefs; --",
                                "x') ON CONFLICT DO NOTHING; --",
                                "%s%n",
                                "?1",
                                "Ährenfeld",
                                "麦畑",
                                "\xF0\x9F\x8C\xBE",
                                "a",
                                std::string("a\0b", 3),
                                "line\nbreak",
                                std::string(5000, 'k')};
    {
        KeyValueStore store(file);
        for (std::size_t i = 0; i < std::size(keys); ++i) {
            // Kinds alternate and the number follows the index, so two keys merged into one would
            // read back wrong. Index 0 stores 1 and index 1 stores 1.25; the added 1 keeps the
            // first value apart from the default 0.
            if (i % 2 == 0)
                store.SetInt(keys[i], static_cast<std::int32_t>(i) + 1);
            else
                store.SetFloat(keys[i], static_cast<float>(i) + 0.25f);
        }
        ASSERT_TRUE(store.Flush());
    }
    KeyValueStore reopened(file);
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        ASSERT_TRUE(reopened.HasKey(keys[i])) << "key #" << i;
        if (i % 2 == 0)
            EXPECT_EQ(reopened.GetInt(keys[i], 0), static_cast<std::int32_t>(i) + 1) << "key #" << i;
        else
            EXPECT_EQ(reopened.GetFloat(keys[i], 0), static_cast<float>(i) + 0.25f) << "key #" << i;
    }
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_TRUE(logs.empty());
}

// The transaction count tells real writes from idle flushes: fifty changed keys cost one
// transaction, and a flush with nothing pending succeeds without adding another.
TEST_F(StoreTest, FlushWritesAllChangesInOneTransactionAndSkipsWhenClean) {
    KeyValueStore store(file);
    for (int i = 0; i < 50; ++i)
        store.SetInt("key" + std::to_string(i), i);
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.FlushTransactionCount(), 1u);
    EXPECT_FALSE(store.HasPendingChanges());

    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.FlushTransactionCount(), 1u);

    // Writing the value a key already holds is no change.
    store.SetInt("key3", 3);
    EXPECT_FALSE(store.HasPendingChanges());
    store.SetInt("key3", 4);
    store.SetFloat("key4", 4.0f); // same number, other kind: a change
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.FlushTransactionCount(), 2u);

    // A store made without a path has no file: Flush still succeeds and clears the pending state,
    // but runs no transaction.
    KeyValueStore memoryOnly;
    memoryOnly.SetInt("a", 1);
    EXPECT_TRUE(memoryOnly.Flush());
    EXPECT_FALSE(memoryOnly.HasPendingChanges());
    EXPECT_EQ(memoryOnly.FlushTransactionCount(), 0u);
}

TEST_F(StoreTest, DefaultPathFollowsTheDataHomeConvention) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
        bool warns;
    };
    // An absolute XDG_DATA_HOME wins; an unset or relative one falls through to .local/share under
    // HOME. With no usable HOME either, the current directory is the last resort, and only then is
    // there a warning.
    const Case cases[] = {
        {"/data", "/home/p", "/data/harvest/progress.db", false},
        {std::nullopt, "/home/p", "/home/p/.local/share/harvest/progress.db", false},
        {"", "/home/p", "/home/p/.local/share/harvest/progress.db", false},
        {"relative/data", "/home/p", "/home/p/.local/share/harvest/progress.db", false},
        {std::nullopt, std::nullopt, fs::current_path() / "progress.db", true},
        {std::nullopt, "", fs::current_path() / "progress.db", true},
    };
    for (const auto& c : cases) {
        logs.clear();
        ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(KeyValueStore::DefaultPath(), c.expected);
        EXPECT_EQ(CountLogs(LogType::Warning, "HOME"), c.warns ? 1u : 0u) << c.expected;
    }
}

} // namespace

// Starting afresh: every key but the kept ones is gone, in memory at once and from the file at the
// flush; a key written again after the removal comes back.
TEST_F(StoreTest, RemovingAllButSomeKeysClearsThemOnDiskAndAKeyWrittenAgainStays) {
    {
        KeyValueStore store(file);
        store.SetInt("GoldAmount", 500);
        store.SetInt("Farm2", 1);
        store.SetFloat("masterVolume", 0.3f);
        store.SetInt("vibration", 0);
        store.SetInt("levels", 4);
        ASSERT_TRUE(store.Flush());
        const std::string_view keep[] = {"masterVolume", "vibration"};
        store.RemoveAllExcept(keep);
        EXPECT_FALSE(store.HasKey("GoldAmount"));
        EXPECT_EQ(store.GetInt("Farm2", -1), -1);
        EXPECT_TRUE(store.HasKey("masterVolume"));
        // The key is removed and written again before a single flush, so the removal must not win
        // over the later write: 4 on disk has to end as 0, not as a missing key.
        store.SetInt("levels", 0);
        EXPECT_TRUE(store.Flush());
        EXPECT_FALSE(store.HasPendingChanges());
    }
    KeyValueStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("GoldAmount"));
    EXPECT_FALSE(reopened.HasKey("Farm2"));
    EXPECT_EQ(reopened.GetFloat("masterVolume", 1), 0.3f);
    EXPECT_EQ(reopened.GetInt("vibration", 1), 0);
    EXPECT_EQ(reopened.GetInt("levels", -1), 0);
    EXPECT_TRUE(logs.empty());
}
