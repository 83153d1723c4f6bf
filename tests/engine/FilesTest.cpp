/*
 * Checks file writing, reading, listing and deletion against a real temporary folder. Writes go to
 * a temp file beside the target and are then renamed over it, so the tests look at both paths: the
 * target holds either the old or the new contents, and the temp is gone afterwards. A fault hook
 * makes a chosen step fail, and the captured log shows which failures are reported and which stay
 * quiet.
 */
#include "engine/io/Files.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan::engine {
namespace {

namespace fs = std::filesystem;
using tolvan::testing::LogCapture;
using tolvan::testing::TempFolder;

class FilesTest : public ::testing::Test {
protected:
    // The hook is static, so one left in place would make writes fail in later tests.
    void TearDown() override { Files::SetFaultHook(nullptr); }
    TempFolder folder;
    LogCapture log;
};

TEST_F(FilesTest, WriteAtomicCreatesFoldersAndReplacesWholeFiles) {
    const fs::path file = folder / "a/b/c.bin";
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("first, longer contents")));
    // Three bytes replace a much longer text, so any leftover tail of the first contents would
    // show in the comparison.
    ASSERT_TRUE(Files::WriteAtomic(file, std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));
    EXPECT_EQ(Files::ReadBytes(file), (std::vector<std::uint8_t>{0x00, 0xFF, 0x10}));
    EXPECT_FALSE(fs::exists(Files::TempPathFor(file)));
}

TEST_F(FilesTest, ModeIsAppliedEvenOverAStaleTempFile) {
    const fs::path file = folder / "secret";
    // A world-readable temp left behind must not pass its mode on.
    folder.Write(Files::TempPathFor(file).filename().string(), "stale");
    fs::permissions(Files::TempPathFor(file), fs::perms::all);
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("s"), Files::OwnerOnlyMode()));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask strips the file type bits from st_mode and leaves the permissions, here read and
    // write for the owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, FailureBeforeTheRenameKeepsTheOldFile) {
    const fs::path file = folder.Write("data.json", "old");
    // Returning false makes a step fail. Every step before the rename passes, so the new contents
    // are already written when the fault strikes.
    Files::SetFaultHook([](Files::WriteStep step, const fs::path&) { return step != Files::WriteStep::Rename; });
    EXPECT_FALSE(Files::WriteAtomic(file, std::string_view("new")));
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_FALSE(fs::exists(Files::TempPathFor(file)));
    EXPECT_TRUE(log.Contains(LogType::Error, "failed at rename"));
}

TEST_F(FilesTest, MissingFilesReadAsNothingQuietly) {
    EXPECT_FALSE(Files::ReadText(folder / "none").has_value());
    EXPECT_FALSE(Files::ReadBytes(folder.Path()).has_value());  // a folder is not a file
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FilesTest, ListAndDelete) {
    folder.Write("dir/b", "");
    folder.Write("dir/a", "");
    folder.Write("dir/sub/c", "");
    // The listing is sorted and one level deep: sub appears as an entry, but the file inside it
    // does not.
    EXPECT_THAT(Files::List(folder / "dir"),
                ::testing::ElementsAre(folder / "dir/a", folder / "dir/b", folder / "dir/sub"));
    EXPECT_TRUE(Files::List(folder / "nothing").empty());
    EXPECT_TRUE(Files::DeleteFile(folder / "dir/a"));
    EXPECT_TRUE(Files::DeleteDirectory(folder / "dir"));
    EXPECT_FALSE(fs::exists(folder / "dir"));
    EXPECT_TRUE(Files::DeleteDirectory(folder / "dir"));  // already gone
}

}  // namespace
}  // namespace tolvan::engine
