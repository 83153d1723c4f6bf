// Who may read what the client keeps on disk: the data folder and the copies of damaged
// stores (which hold secrets such as the guest id) are the user's alone, whatever the
// umask says.

#include <sys/stat.h>

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/io/CredentialStore.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan::engine {
namespace {

namespace fs = std::filesystem;
using tolvan::testing::TempFolder;

// Stands for a path that cannot be read. The widest mode expected below is 01777, so a missing
// path never matches.
constexpr mode_t Missing = 07777;

// The mask keeps the sticky bit as well as the permissions, which the shared-folder case needs to
// tell 01777 from 0777.
mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Missing;
    return info.st_mode & 07777;
}

class DataFolderModesTest : public ::testing::Test {
protected:
    // With a mask of 0, modes come from the calls under test and not from the environment the
    // tests run in.
    void SetUp() override { previousUmask = ::umask(0); }
    void TearDown() override {
        ::umask(previousUmask);
        CredentialStore::UseDefault(nullptr);
        Preferences::UseStore(nullptr);
        Paths::SetDataRoot({});
        Application::Reset();
    }

    mode_t previousUmask = 0;
    tolvan::testing::LogCapture log;
};

// Valid JSON with one bad entry: "broken" claims to be an int but holds a string. The device id
// beside it is what makes the .bad copy worth protecting.
constexpr const char* DamagedPreferences = R"({"version":1,"values":{
    "tolvan.device.id": {"type":"string","value":"3f2b8c1e-0000-4000-8000-00000000abcd"},
    "broken": {"type":"int","value":"x"}}})";
constexpr const char* DamagedCredentials =
    R"({"version":1,"secrets":{"tolvan.device.id":"3f2b8c1e-0000-4000-8000-00000000abcd","n":5}})";

// ASSERT needs a void function and returns from this helper only; the calling test carries on
// after a failure.
void WriteFile(const fs::path& file, std::string_view text) { ASSERT_TRUE(Files::WriteAtomic(file, text)); }

// The chmod sets the exact mode, sticky bit included, whatever create_directories gave the folder.
void MakeFolder(const fs::path& folder, mode_t mode) {
    fs::create_directories(folder);
    ::chmod(folder.c_str(), mode);
}

TEST_F(DataFolderModesTest, SecretsOnDiskAreTheUsersAlone) {
    struct Case {
        const char* name;
        // Prepares the data folder `root` (inside a fresh temp folder) and starts the client's stores on it.
        std::function<void(const fs::path& root)> run;
        const char* checked;  // relative to the temp folder
        mode_t expected;
    };
    const Case cases[] = {
        {"damaged preferences keep a private copy",
         [](const fs::path& root) {
             MakeFolder(root, 0700);
             WriteFile(root / "preferences.json", DamagedPreferences);
             // Constructing the store is the whole step: it reads the file, finds the damage and
             // leaves the copy.
             PreferenceStore store(root / "preferences.json");
         },
         "data/preferences.json.bad", 0600},
        {"an earlier world-readable copy is replaced by a private one",
         [](const fs::path& root) {
             MakeFolder(root, 0700);
             // This copy is made readable by others with 0644 below. The new one must not inherit
             // that mode.
             WriteFile(root / "preferences.json.bad", "older copy");
             ::chmod((root / "preferences.json.bad").c_str(), 0644);
             WriteFile(root / "preferences.json", DamagedPreferences);
             PreferenceStore store(root / "preferences.json");
         },
         "data/preferences.json.bad", 0600},
        {"damaged credentials keep a private copy",
         [](const fs::path& root) {
             MakeFolder(root, 0700);
             WriteFile(root / "credentials.json", DamagedCredentials);
             CredentialStore store(root / "credentials.json");
         },
         "data/credentials.json.bad", 0600},
        {"the preferences create the data folder",
         [](const fs::path& root) {
             // The root does not exist yet, so its mode is the one the preferences chose when
             // creating it.
             Paths::SetDataRoot(root);
             Preferences::SetInt("k", 1);
             Preferences::Save();
         },
         "data", 0700},
        {"the credential store creates the data folder and its missing parents",
         [](const fs::path& root) {
             // Two levels are missing below the root. The check looks at "share", the one in
             // between, since a parent left open would be easy to overlook.
             Paths::SetDataRoot(root / "share" / "tolvan");
             CredentialStore::Default().Set("k", "v");
         },
         "data/share", 0700},
        {"an open data folder is narrowed by the preferences",
         [](const fs::path& root) {
             MakeFolder(root, 0755);
             Paths::SetDataRoot(root);
             // Asking for the store is enough to narrow 0755 to 0700; nothing is saved.
             Preferences::Store();
         },
         "data", 0700},
        {"an open data folder is narrowed by the credential store",
         [](const fs::path& root) {
             MakeFolder(root, 0777);
             Paths::SetDataRoot(root);
             CredentialStore::Default();
         },
         "data", 0700},
        {"a shared folder is not closed",
         [](const fs::path& root) {
             // Sticky and open to everybody, the way /tmp is. Narrowing such a folder would shut
             // out its other users, so it keeps its mode, and saving into it still works.
             MakeFolder(root, 01777);
             Paths::SetDataRoot(root);
             Preferences::SetInt("k", 1);
             EXPECT_TRUE(Preferences::Save());
         },
         "data", 01777},
        {"a private data folder is left as it is",
         [](const fs::path& root) {
             // Group and others have no access already, so there is nothing to narrow, and the
             // owner's missing write permission is not added either.
             MakeFolder(root, 0500);
             Paths::SetDataRoot(root);
             Preferences::Store();
         },
         "data", 0500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.run(folder / "data");
        EXPECT_EQ(ModeOf(folder / c.checked), c.expected) << std::oct << ModeOf(folder / c.checked);
        // The default stores are process-wide. Without this, the next case could go on using a
        // store opened on the previous case's folder, as TearDown runs only after the last case.
        CredentialStore::UseDefault(nullptr);
        Preferences::UseStore(nullptr);
        Paths::SetDataRoot({});
    }
}

TEST_F(DataFolderModesTest, PrivateFolderIsCreatedWithEveryMissingParent) {
    TempFolder folder;
    ASSERT_TRUE(Files::EnsurePrivateDirectory(folder / "a" / "b" / "c"));
    // Each level is checked, because a recursive create could easily apply the private mode to the
    // last folder alone.
    for (const char* path : {"a", "a/b", "a/b/c"}) EXPECT_EQ(ModeOf(folder / path), 0700u) << path;

    // A plain file stands where a folder is wanted, first as the target itself and then as a
    // parent. Each refusal logs one error, hence two.
    WriteFile(folder / "file", "x");
    EXPECT_FALSE(Files::EnsurePrivateDirectory(folder / "file"));
    EXPECT_FALSE(Files::EnsurePrivateDirectory(folder / "file" / "below"));
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace tolvan::engine
