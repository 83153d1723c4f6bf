/*
 * Checks a store of typed preferences from its values in memory to the JSON file that Save writes,
 * and the application-wide Preferences built on it. A store reads its file when constructed, so
 * many tests save through one store and read back through a second on the same path to see what
 * really reached the disk. A fault hook in Files counts or fails the steps of a write, and a log
 * capture holds the errors reported. The hook, the data root, the application and its store are
 * shared by the whole process and must be reset after each test.
 */
#include "engine/io/PreferenceStore.h"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan::engine {
namespace {

namespace fs = std::filesystem;
using tolvan::testing::LogCapture;
using tolvan::testing::TempFolder;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ended the test early, so no test inherits another's global state.
    void TearDown() override {
        // One test's hook refers to a counter on its own stack and is still set when that test
        // returns. Left in place, a later write would call it after the counter is gone.
        Files::SetFaultHook(nullptr);
        Preferences::UseStore(nullptr);
        Paths::SetDataRoot({});
        Application::Reset();
    }
    // Nothing exists at this path until a test saves or writes there.
    fs::path File() const { return folder / "preferences.json"; }

    TempFolder folder;
    // Captures from before the test body starts, so tests that loop clear it each round to count
    // only that round's errors.
    LogCapture log;
};

TEST_F(PreferenceStoreTest, TypedValuesAndDefaults) {
    PreferenceStore store;
    store.SetInt("i", 5);
    store.SetFloat("f", 0.25f);
    store.SetString("s", "text");

    // Each row reads one key through all three getters. Only the getter of the stored type finds
    // the value; there is no conversion, so the int 5 read as a float gives -1.5.
    struct Case {
        const char* key;
        std::int32_t asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults are -1, -1.5 and "none": a key read as another type gives the default.
    const Case cases[] = {
        {"i", 5, -1.5f, "none"},
        {"f", -1, 0.25f, "none"},
        {"s", -1, -1.5f, "text"},
        {"missing", -1, -1.5f, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store.GetFloat(c.key, -1.5f), c.asFloat) << c.key;
        EXPECT_EQ(store.GetString(c.key, "none"), c.asString) << c.key;
    }
    // Without a default argument a missing key reads as zero or as empty text.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetFloat("missing"), 0.0f);
    EXPECT_EQ(store.GetString("missing"), "");
    EXPECT_TRUE(store.HasKey("f"));
    EXPECT_FALSE(store.HasKey("missing"));
}

TEST_F(PreferenceStoreTest, SettingAnotherTypeReplacesTheValue) {
    PreferenceStore store;
    store.SetInt("k", 3);
    store.SetString("k", "three");
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetString("k"), "three");
    // A key has one value whatever its type: the string took the int's place instead of standing
    // beside it.
    EXPECT_EQ(store.Count(), 1u);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    PreferenceStore store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    // Deleting a key that does not exist does nothing.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
}

TEST_F(PreferenceStoreTest, ValuesSurviveARestartExactly) {
    {
        PreferenceStore store(File());
        store.SetInt("tolvan.min", std::numeric_limits<std::int32_t>::min());
        store.SetInt("tolvan.max", std::numeric_limits<std::int32_t>::max());
        // 0.1f has no exact binary form, so the text in the file must carry enough digits to give
        // back the same float.
        store.SetFloat("audio.volume", 0.1f);
        store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        // JSON has no number for NaN or infinity, so both need some other form in the file to
        // survive.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetString("tolvan.news.17", "Read");
        // Covers letters outside ASCII, a four-byte UTF-8 sequence, and quotes and a line break,
        // which JSON must escape.
        store.SetString("unicode", "Zahrádka \xF0\x9F\x8C\xBB \"quoted\"\n");
        store.SetString("", "empty key");
        ASSERT_TRUE(store.Save());
    }
    // The first store is gone by now, so everything read from here on comes from the file.
    PreferenceStore store(File());
    EXPECT_EQ(store.Count(), 9u);
    EXPECT_EQ(store.GetInt("tolvan.min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(store.GetInt("tolvan.max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(store.GetFloat("audio.volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("tolvan.news.17"), "Read");
    EXPECT_EQ(store.GetString("unicode"), "Zahrádka \xF0\x9F\x8C\xBB \"quoted\"\n");
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreNotOnDisk) {
    {
        PreferenceStore store(File());
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        // The store goes out of scope with this change unsaved. Its destructor does not write, so
        // the file keeps 1.
        store.SetInt("a", 2);
        EXPECT_TRUE(store.HasUnsavedChanges());
    }
    EXPECT_EQ(PreferenceStore(File()).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, InvalidUtf8DoesNotStopTheSave) {
    PreferenceStore store(File());
    // The first byte announces a two-byte UTF-8 sequence and the second is no continuation byte.
    // Only the key has to survive; the test makes no claim about what the text becomes.
    store.SetString("bad", "\xC3\x28");
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(PreferenceStore(File()).HasKey("bad"));
}

TEST_F(PreferenceStoreTest, SaveWithoutChangesWritesNothing) {
    PreferenceStore store(File());
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    int writes = 0;
    // The hook is called at each step of a write, and true lets the step go ahead. Counting only
    // Open counts each file write once.
    Files::SetFaultHook([&](Files::WriteStep step, const fs::path&) {
        if (step == Files::WriteStep::Open) ++writes;
        return true;
    });
    // Setting an equal value does not mark the store as changed, so the Save below succeeds
    // without opening a file.
    store.SetInt("a", 1);  // same value
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(writes, 0);
    store.SetInt("a", 2);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(writes, 1);
}

TEST_F(PreferenceStoreTest, WriteFailingAtAnyStepLeavesThePreviousFileIntact) {
    {
        PreferenceStore store(File());
        store.SetString("k", "old");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = TempFolder::Read(File());

    // A save writes and syncs a temp file, then renames it over the real one. The old file is
    // therefore whole until the last step, wherever the save fails.
    for (const auto failing :
         {Files::WriteStep::Open, Files::WriteStep::Write, Files::WriteStep::Sync, Files::WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(failing));
        log.Clear();
        PreferenceStore store(File());
        store.SetString("k", "new");
        // Fails exactly one step and lets the others pass, so each round stops at a different
        // point.
        Files::SetFaultHook([failing](Files::WriteStep step, const fs::path&) { return step != failing; });
        EXPECT_FALSE(store.Save());
        // Removed straight away, so the fault is limited to the one Save.
        Files::SetFaultHook(nullptr);

        EXPECT_TRUE(log.Contains(LogType::Error, "preferences not saved"));
        EXPECT_EQ(TempFolder::Read(File()), before);
        // A failed save also clears away its temp file, however far it got.
        EXPECT_FALSE(fs::exists(Files::TempPathFor(File())));
        EXPECT_EQ(PreferenceStore(File()).GetString("k"), "old");
        // Still in memory and still to be saved.
        EXPECT_EQ(store.GetString("k"), "new");
        // The store must stay marked as changed, or the next Save would take it for up to date and
        // skip the write.
        EXPECT_TRUE(store.HasUnsavedChanges());
    }

    // With no fault set the same change now goes through, so the failed rounds left nothing behind
    // that blocks a save.
    PreferenceStore store(File());
    store.SetString("k", "new");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(File()).GetString("k"), "new");
}

TEST_F(PreferenceStoreTest, TempFileLeftByACrashIsIgnoredAndRemoved) {
    {
        PreferenceStore store(File());
        store.SetInt("level", 12);
        ASSERT_TRUE(store.Save());
    }
    // A save that died before its rename leaves a half-written temp file behind.
    folder.Write("preferences.json.tmp", "{\"version\":1,\"values\":{\"level\":{\"type\":\"int\",\"val");
    // Loading reads only the real file, so level is 12 whatever the temp file holds, and removes
    // the leftover.
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("level"), 12);
    EXPECT_FALSE(fs::exists(Files::TempPathFor(File())));
    // A leftover temp file is an expected case and is not reported as an error.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferenceStoreTest, CorruptFileIsKeptUntilTheNextSave) {
    const std::string garbage = "{\"values\": [not json";
    folder.Write("preferences.json", garbage);

    // Loading copies the damaged file to a .bad file beside it and leaves the original in place.
    // Nothing is lost even if this store is never saved.
    PreferenceStore store(File());
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Error, "is not a preference file"));
    EXPECT_EQ(TempFolder::Read(File()), garbage);
    EXPECT_EQ(TempFolder::Read(folder / "preferences.json.bad"), garbage);

    store.SetInt("fresh", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(File()).GetInt("fresh"), 1);
    // The save replaced the original, so the .bad copy is now the only place with the old content.
    EXPECT_EQ(TempFolder::Read(folder / "preferences.json.bad"), garbage);
}

TEST_F(PreferenceStoreTest, UnreadableFilesOfManyShapesStartEmpty) {
    // These are an empty file, valid JSON that is not an object, an object whose "values" is
    // missing or no object, and bytes that are not UTF-8. Even "{}" is reported as an error and
    // not taken for an empty store.
    for (const char* text : {"", "null", "[]", "42", "{}", "{\"values\": 3}", "\xFF\xFE"}) {
        SCOPED_TRACE(text);
        log.Clear();
        folder.Write("preferences.json", text);
        PreferenceStore store(File());
        EXPECT_EQ(store.Count(), 0u);
        EXPECT_FALSE(log.Messages(LogType::Error).empty());
    }
}

TEST_F(PreferenceStoreTest, AStoreThatExistsButCannotBeReadIsNeverSavedOver) {
    // A folder where the file should be: it exists, and reading it fails.
    fs::create_directories(File());
    // Unlike damaged content, which is copied aside, what cannot be read cannot be kept. The store
    // therefore works in memory but refuses to save, since a save could destroy values it never
    // saw.
    PreferenceStore store(File());
    EXPECT_TRUE(log.Contains(LogType::Error, "exists but cannot be read"));
    store.SetString("k", "new");
    EXPECT_EQ(store.GetString("k"), "new");
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogType::Error, "not saving over the unreadable"));
    EXPECT_FALSE(fs::exists(Files::TempPathFor(File())));
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(PreferenceStoreTest, BadEntriesAreDroppedAndTheRestKept) {
    folder.Write("preferences.json", R"({"version":1,"values":{
        "good": {"type":"int","value":7},
        "huge": {"type":"int","value":4294967296},
        "wrongType": {"type":"int","value":"7"},
        "unknown": {"type":"bool","value":true},
        "shape": 5,
        "name": {"type":"string","value":"Ada"}}})");
    // Four entries are dropped with one error each: 4294967296 is 2^32 and does not fit 32 bits,
    // "7" is text under an int, bool is not a known type, and 5 is not an entry at all.
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("good"), 7);
    EXPECT_EQ(store.GetString("name"), "Ada");
    EXPECT_EQ(store.Count(), 2u);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 4u);
    // The file as a whole was readable, but the next save would lose the dropped entries, so a
    // copy is kept here too.
    EXPECT_TRUE(fs::exists(folder / "preferences.json.bad"));
}

// A damaged file can hold anything; nesting far beyond what a preference file has is refused
// as damage before it is built into a tree.
TEST_F(PreferenceStoreTest, DeeplyNestedFileIsDamaged) {
    // The brackets sit beside a valid entry, yet the count below is zero: too much nesting
    // condemns the whole file, not only the part that has it.
    const std::string text = R"({"version":1,"values":{"good":{"type":"int","value":7}},"junk":)" +
                             std::string(5000, '[') + std::string(5000, ']') + "}";
    folder.Write("preferences.json", text);
    PreferenceStore store(File());
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_TRUE(log.Contains(LogType::Error, "is not a preference file"));
    EXPECT_EQ(TempFolder::Read(folder / "preferences.json.bad"), text);
}

// Above the signed 64-bit range a number would wrap into the 32-bit range if read as signed.
TEST_F(PreferenceStoreTest, IntegersBeyondTheSignedRangeAreDroppedNotWrapped) {
    // These are 2^64 - 1 and 2^64 - 7. Read as signed 64-bit numbers they would become -1 and -7,
    // which fit 32 bits and would pass a range check made after the conversion.
    folder.Write("preferences.json", R"({"version":1,"values":{
        "minusOne": {"type":"int","value":18446744073709551615},
        "minusSeven": {"type":"int","value":18446744073709551609},
        "seven": {"type":"int","value":7}}})");
    PreferenceStore store(File());
    EXPECT_FALSE(store.HasKey("minusOne"));
    EXPECT_FALSE(store.HasKey("minusSeven"));
    EXPECT_EQ(store.GetInt("seven"), 7);
    EXPECT_EQ(store.Count(), 1u);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

TEST_F(PreferenceStoreTest, InMemoryStoreSavesNothing) {
    PreferenceStore store;
    store.SetInt("a", 1);
    // Without a path Save has nothing to do and reports success, so callers need no special case
    // for a store in memory.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(Files::List(folder.Path()).empty());
}

TEST_F(PreferenceStoreTest, AppStoreLivesInTheDataFolderAndIsSavedOnQuit) {
    // The root is set before Preferences is used, and the application's store then takes its path
    // from it.
    Paths::SetDataRoot(folder / "data");
    Preferences::SetString("tolvan.language", "cs-CZ");
    EXPECT_EQ(Preferences::Store().FilePath(), folder / "data" / "preferences.json");
    // Setting a value only changes memory; the file appears when the application quits.
    EXPECT_FALSE(fs::exists(folder / "data" / "preferences.json"));

    Application::Quit();
    Application::NotifyQuitting();
    EXPECT_EQ(PreferenceStore(folder / "data" / "preferences.json").GetString("tolvan.language"), "cs-CZ");
}

TEST_F(PreferenceStoreTest, ReplacedAppStoreIsTheOneSavedOnQuit) {
    Paths::SetDataRoot(folder.Path());
    Preferences::SetInt("first", 1);
    // Replacing the store neither saves the old one here nor keeps it for later: "first" never
    // reaches a file, while "second" is written on quit.
    Preferences::UseStore(std::make_unique<PreferenceStore>(folder / "other.json"));
    Preferences::SetInt("second", 2);
    Application::NotifyQuitting();
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_EQ(PreferenceStore(folder / "other.json").GetInt("second"), 2);
}

}  // namespace
}  // namespace tolvan::engine
