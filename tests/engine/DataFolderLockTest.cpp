// One client a data folder, and what interrupted writes left behind.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/io/DataFolderLock.h"
#include "engine/io/Files.h"

namespace tolvan::engine {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named after itself. SetUp removes it first, since an interrupted run may
// have left it behind.
class DataFolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("tolvan-lock-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "sub");
    }
    void TearDown() override { fs::remove_all(folder); }
    // The stream is a temporary, so the file is closed when the statement ends. It creates no
    // folders, which is why SetUp makes "sub".
    void Touch(const fs::path& file) { std::ofstream(folder / file) << "x"; }

    fs::path folder;
};

TEST_F(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    std::string error;
    auto first = std::make_unique<DataFolderLock>();
    ASSERT_TRUE(first->Acquire(folder, error)) << error;
    // Both locks live in this one process, so holding must exclude a second object and not only a
    // second process.
    DataFolderLock second;
    EXPECT_FALSE(second.Acquire(folder, error));
    EXPECT_NE(error.find("in use by another running client"), std::string::npos) << error;
    EXPECT_TRUE(first->held());
    // Destroying the holder releases the lock, and the object refused before can then acquire it.
    first.reset();
    EXPECT_TRUE(second.Acquire(folder, error)) << error;
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldTheLockSaysWhy) {
    DataFolderLock lock;
    std::string error;
    // Acquire does not create the folder it is given.
    EXPECT_FALSE(lock.Acquire(folder / "missing", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(DataFolderLockTest, TheHolderRemovesOnlyLeftoverTemporaries) {
    // A leftover has a name in front of ".tmp" and then nothing, or a dot and digits.
    // "a.bin.tmp.x1" fails on the digits, and "sub/.tmp" has no name in front.
    for (const char* name : {"a.bin.tmp", "a.bin.tmp.4242", "sub/prefs.tmp.7", "a.tmpx", "a.bin.tmp.x1", "notes.txt",
                             "sub/.tmp"})
        Touch(name);
    DataFolderLock lock;
    lock.RemoveLeftoverTemporaries();  // not held: nothing may go
    EXPECT_TRUE(fs::exists(folder / "a.bin.tmp"));
    std::string error;
    ASSERT_TRUE(lock.Acquire(folder, error)) << error;
    lock.RemoveLeftoverTemporaries();
    for (const char* gone : {"a.bin.tmp", "a.bin.tmp.4242", "sub/prefs.tmp.7"}) EXPECT_FALSE(fs::exists(folder / gone)) << gone;
    for (const char* kept : {"a.tmpx", "a.bin.tmp.x1", "notes.txt", "sub/.tmp", ".lock"})
        EXPECT_TRUE(fs::exists(folder / kept)) << kept;
}

TEST_F(DataFolderLockTest, TwoProcessesWriteTheSameFileThroughDifferentTemporaries) {
    const fs::path file = folder / "guest.bin";
    // The name carries the process id, so two processes writing guest.bin never share a temporary.
    const std::string temp = Files::TempPathFor(file).string();
    EXPECT_EQ(temp, file.string() + ".tmp." + std::to_string(::getpid()));
    ASSERT_TRUE(Files::WriteAtomic(file, std::string_view("account")));
    EXPECT_FALSE(fs::exists(temp));
    EXPECT_EQ(Files::ReadText(file).value_or(""), "account");
}

}  // namespace
}  // namespace tolvan::engine
