/*
 * Checks that the credential store keeps its JSON file private, durable and out of the log. Each
 * test works on one file in a temp folder, and reads results back through a second store on the
 * same path, or from the file itself, when it matters what reached the disk rather than what is in
 * memory. Write failures are provoked through the fault hook in Files. The umask, that hook, the
 * default store and the data root are process-wide, so the fixture restores them after each test.
 */
#include "engine/io/CredentialStore.h"

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan::engine {
namespace {

namespace fs = std::filesystem;
using tolvan::testing::LogCapture;
using tolvan::testing::TempFolder;

// Permission bits with the file type masked off. A failed stat returns 07777, which no test
// expects, so a missing file fails the comparison instead of passing by chance.
mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return 07777;
    return info.st_mode & 07777;
}

class CredentialStoreTest : public ::testing::Test {
protected:
    // umask returns the previous mask, which TearDown puts back. With a mask of 0 the system
    // strips nothing, so a file created with 0666 would really end up as 0666.
    void SetUp() override { previousUmask = ::umask(0); }  // the store must not rely on the umask
    void TearDown() override {
        ::umask(previousUmask);
        // Cleared here as well as in the tests, because a failed ASSERT leaves a test early with
        // the hook still set.
        Files::SetFaultHook(nullptr);
        CredentialStore::UseDefault(nullptr);
        Paths::SetDataRoot({});
    }
    fs::path File() const { return folder / "credentials.json"; }

    mode_t previousUmask = 0;
    TempFolder folder;
    LogCapture log;
};

TEST_F(CredentialStoreTest, FileIsCreatedReadableOnlyByTheUser) {
    CredentialStore store(File());
    ASSERT_TRUE(store.Set("tolvan.device.id", "3f2b8c1e-0000-4000-8000-000000000001"));
    EXPECT_EQ(ModeOf(File()), 0600u);
    // The second Set writes the file again, and the mode must hold for that write too.
    ASSERT_TRUE(store.Set("tolvan.device.id", "changed"));
    EXPECT_EQ(ModeOf(File()), 0600u);
}

TEST_F(CredentialStoreTest, SecretsSurviveARestartAndDeletesToo) {
    {
        CredentialStore store(File());
        store.Set("a", "first secret");
        store.Set("b", "second secret");
        store.Delete("a");
    }
    // The first store is gone by now, so these values can only come from the file.
    CredentialStore store(File());
    EXPECT_FALSE(store.Get("a").has_value());
    EXPECT_EQ(store.Get("b"), "second secret");
    EXPECT_TRUE(store.Has("b"));
}

TEST_F(CredentialStoreTest, ExistingFileReadableByOthersIsNarrowed) {
    folder.Write("credentials.json", R"({"version":1,"secrets":{"k":"v"}})");
    fs::permissions(File(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Opening is enough to narrow 0644 to 0600; nothing has been written through the store yet.
    CredentialStore store(File());
    EXPECT_EQ(ModeOf(File()), 0600u);
    EXPECT_EQ(store.Get("k"), "v");
}

TEST_F(CredentialStoreTest, DamagedFileIsLoggedWithoutItsContents) {
    // The text parses, but "n" is a number where a string belongs. Only that entry is dropped: "k"
    // stays readable, while the whole original text goes to the .bad copy.
    const std::string text = R"({"version":1,"secrets":{"k":"hunter2-secret", "n": 5}})";
    folder.Write("credentials.json", text);
    CredentialStore store(File());
    EXPECT_EQ(store.Get("k"), "hunter2-secret");
    EXPECT_FALSE(store.Has("n"));
    EXPECT_TRUE(log.Contains(LogType::Error, "is damaged"));
    EXPECT_FALSE(log.AnyContains("hunter2"));
    EXPECT_EQ(TempFolder::Read(folder / "credentials.json.bad"), text);
    EXPECT_EQ(ModeOf(folder / "credentials.json.bad"), 0600u);
}

TEST_F(CredentialStoreTest, DeeplyNestedFileIsDamaged) {
    // The brackets balance, so only the depth of 5000 is wrong. Here nothing is kept, not even the
    // well-formed "k".
    const std::string text = R"({"version":1,"secrets":{"k":"hunter2-secret"},"junk":)" + std::string(5000, '[') +
                             std::string(5000, ']') + "}";
    folder.Write("credentials.json", text);
    CredentialStore store(File());
    EXPECT_FALSE(store.Has("k"));
    EXPECT_TRUE(log.Contains(LogType::Error, "is damaged"));
    EXPECT_FALSE(log.AnyContains("hunter2"));
    EXPECT_EQ(TempFolder::Read(folder / "credentials.json.bad"), text);
}

TEST_F(CredentialStoreTest, FailedWriteIsReportedAndThePreviousFileKept) {
    CredentialStore store(File());
    ASSERT_TRUE(store.Set("k", "old"));
    // Lets every step pass except the rename, so the new contents never take the place of the old
    // file.
    Files::SetFaultHook([](Files::WriteStep step, const fs::path&) { return step != Files::WriteStep::Rename; });
    EXPECT_FALSE(store.Set("k", "new-secret-value"));
    Files::SetFaultHook(nullptr);
    EXPECT_EQ(CredentialStore(File()).Get("k"), "old");
    EXPECT_FALSE(log.AnyContains("new-secret-value"));
}

TEST_F(CredentialStoreTest, AfterAFailedWriteEvenAnUnchangedValueIsWrittenAgain) {
    struct Case {
        const char* name;
        std::function<bool(CredentialStore&)> change;
        std::optional<std::string> onDisk;
    };
    const Case cases[] = {
        {"set", [](CredentialStore& store) { return store.Set("k", "new"); }, "new"},
        {"delete", [](CredentialStore& store) { return store.Delete("k"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves its file behind; each case has to start from an empty store.
        fs::remove(File());
        CredentialStore store(File());
        ASSERT_TRUE(store.Set("k", "old"));
        Files::SetFaultHook([](Files::WriteStep step, const fs::path&) { return step != Files::WriteStep::Rename; });
        EXPECT_FALSE(c.change(store));
        // The same change again: nothing new in memory, but the file still lags behind.
        EXPECT_FALSE(c.change(store));
        Files::SetFaultHook(nullptr);
        // For "set" the file holds "old" through both failures. This third call must write
        // although the value was already given twice, and the file then holds "new".
        EXPECT_TRUE(c.change(store));
        EXPECT_EQ(CredentialStore(File()).Get("k"), c.onDisk);
    }
}

TEST_F(CredentialStoreTest, DefaultStoreLivesBesideThePreferences) {
    Paths::SetDataRoot(folder.Path());
    CredentialStore::Default().Set("k", "v");
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_EQ(ModeOf(File()), 0600u);
}

}  // namespace
}  // namespace tolvan::engine
