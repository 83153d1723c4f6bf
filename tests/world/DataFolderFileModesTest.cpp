// The files the client keeps in its data folder besides the secrets: preferences, the
// download cache, pending notifications and the analytics lines. They are the user's alone
// from the moment they are created, whatever the umask says.

#include <sys/stat.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Preferences.h"
#include "platform/AnalyticsSdk.h"
#include "services/notifications/PendingNotificationsSerializer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "world/assets/BundleCache.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;

// Every permission bit set. No case expects this, so a file that was never made fails the
// comparison.
constexpr mode_t Missing = 07777;

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Missing;
    // st_mode also holds the file type, which the mask drops. The set-id and sticky bits stay in,
    // so a stray one would show.
    return info.st_mode & 07777;
}

class DataFolderFileModesTest : public ::testing::Test {
protected:
    // With a umask of 0 the system takes no bits away, so a file created without a strict mode
    // shows up as open. A strict umask in the shell would hide that. The umask belongs to the
    // whole process, so TearDown puts it back.
    void SetUp() override { previousUmask = ::umask(0); }
    void TearDown() override {
        ::umask(previousUmask);
        engine::Preferences::UseStore(nullptr);
        engine::Paths::SetDataRoot({});
        engine::Application::Reset();
    }

    mode_t previousUmask = 0;
    testing::LogCapture log;
};

TEST_F(DataFolderFileModesTest, EveryFileTheClientKeepsIsTheUsersAlone) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& root)> run;
        const char* checked;  // relative to the data folder
        mode_t expected;
    };
    const Case cases[] = {
        {"preferences",
         [](const fs::path& root) {
             // The root has to be set before Save, so that the preferences are written below this
             // case's folder.
             engine::Paths::SetDataRoot(root);
             engine::Preferences::SetInt("k", 1);
             ASSERT_TRUE(engine::Preferences::Save());
         },
         "preferences.json", 0600},
        {"the download cache's folder",
         [](const fs::path& root) { ASSERT_TRUE(BundleCache(root / "bundlecache").Store("a/b", "bytes", 0xb19943ce)); },
         "bundlecache", 0700},
        {"pending notifications",
         [](const fs::path& root) { ASSERT_TRUE(PendingNotificationsSerializer(root / "notifications.bin").Serialize({})); },
         "notifications.bin", 0600},
        {"analytics lines",
         [](const fs::path& root) {
             platform::JsonLinesAnalyticsSdk sdk(root / "analytics-events.jsonl");
             sdk.RecordEvent({"start", {}});
         },
         "analytics-events.jsonl", 0600},
        {"analytics lines an earlier build left open",
         [](const fs::path& root) {
             fs::create_directories(root);
             // The file is there before the recorder opens it. A mode passed on opening counts
             // only when the file is created, so an existing one has to be narrowed separately.
             ASSERT_TRUE(engine::Files::WriteAtomic(root / "analytics-events.jsonl", "{}\n"));
             platform::JsonLinesAnalyticsSdk sdk(root / "analytics-events.jsonl");
             sdk.RecordEvent({"start", {}});
         },
         "analytics-events.jsonl", 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so none finds files left by the one before.
        testing::TempFolder folder;
        // A failed ASSERT inside run leaves only that function; the mode is still checked and the
        // loop goes on.
        c.run(folder / "data");
        EXPECT_EQ(ModeOf(folder / "data" / c.checked), c.expected) << std::oct << ModeOf(folder / "data" / c.checked);
        // Reset in the loop as well as in TearDown, because the folder ends with this round and
        // the next case must not write to it.
        engine::Preferences::UseStore(nullptr);
        engine::Paths::SetDataRoot({});
    }
}

TEST_F(DataFolderFileModesTest, ACachedBundleIsTheUsersAlone) {
    testing::TempFolder folder;
    BundleCache cache(folder / "bundlecache");
    // Store refuses bytes that do not match the given CRC, so the number has to change whenever
    // the text does.
    ASSERT_TRUE(cache.Store("a/b", "bytes", 0xb19943ce));
    EXPECT_EQ(ModeOf(folder / "bundlecache" / BundleCache::FileNameFor("a/b")), 0600u);
    // The folder needs the execute bit on top, without which its owner could not open the files in
    // it.
    EXPECT_EQ(ModeOf(folder / "bundlecache"), 0700u);
}

}  // namespace
}  // namespace tolvan
