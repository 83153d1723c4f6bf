/*
 * Runs file and directory helpers against real files in a temporary folder and checks three
 * things: what is on disk afterwards, what was logged, and how long the helpers asked to wait. The
 * waits go to a hook that records them instead of sleeping, so the retry tests finish at once. The
 * hook is static state of IOHelper: the fixture installs it before a test and removes it
 * afterwards. The PathHelper directory test uses the same fixture because its waits arrive at that
 * hook too.
 */
#include "core/util/IOHelper.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/util/PathHelper.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

namespace fs = std::filesystem;

class IOHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.Path();
        // The hook captures this, so it must be gone before the fixture is destroyed; TearDown
        // resets it for that reason.
        IOHelper::SetWaitHook([this](std::chrono::milliseconds wait) { waits_.push_back(wait); });
    }
    void TearDown() override { IOHelper::SetWaitHook(nullptr); }
    std::string Path(const std::string& name) const { return (root_ / name).string(); }
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next call. The parent directory must exist, as ofstream does not create it and would
    // fail silently.
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // A missing file reads as an empty string, so comparing with non-empty text also proves that
    // the file exists.
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testing::TempFolder temp_;
    fs::path root_;
    std::vector<std::chrono::milliseconds> waits_;
    testing::LogCapture log_;
};

TEST_F(IOHelperTest, RetryLogsAndWaitsAfterEachFailure) {
    int attempts = 0;
    const bool done = IOHelper::Retry([&] {
        if (++attempts <= 2) {
            throw std::runtime_error("busy " + std::to_string(attempts));
        }
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(log_.Messages(engine::LogType::Error), (std::vector<std::string>{"busy 1", "busy 2"}));
    // With parentheses this is the count constructor: two entries of 100 ms, one for each failed
    // attempt and none for the third, which succeeds.
    EXPECT_EQ(waits_, (std::vector<std::chrono::milliseconds>(2, std::chrono::milliseconds(100))));
}

TEST_F(IOHelperTest, RetryGivesUpAfterTheLastAttempt) {
    struct Case {
        int maxRetryCount;
        int attempts;
    };
    // The limit counts attempts, not repeats after the first: 3 gives three calls and 1 gives one.
    // With 0 or -2 the action is not run at all, and the result is still false.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.maxRetryCount);
        int attempts = 0;
        // The comma puts the increment before the throw, so failing attempts are counted too.
        EXPECT_FALSE(IOHelper::Retry([&] { ++attempts, throw std::runtime_error("no"); }, c.maxRetryCount));
        EXPECT_EQ(attempts, c.attempts);
    }
}

TEST_F(IOHelperTest, CopyFileReplacesTheDestination) {
    Write(Path("a.txt"), "new");
    Write(Path("b.txt"), "old");
    EXPECT_TRUE(IOHelper::CopyFile(Path("a.txt"), Path("b.txt")));
    EXPECT_EQ(Read(Path("b.txt")), "new");
    EXPECT_TRUE(log_.Messages(engine::LogType::Error).empty());
}

TEST_F(IOHelperTest, CopyFileOfAMissingSourceFailsWithTheSummaryLine) {
    EXPECT_FALSE(IOHelper::CopyFile(Path("missing"), Path("b.txt"), true, 2));
    const auto errors = log_.Messages(engine::LogType::Error);
    // Two attempts log one error apiece and the summary follows as the third. The assertion stops
    // the test before back() is called on a list of the wrong size.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors.back(), "Could not copy file '" + Path("missing") + "' to '" + Path("b.txt") +
                                 "' after 2 retries. Please try again manually!");
    // The last failure is followed by a wait as well, so two attempts give two waits.
    EXPECT_EQ(waits_.size(), 2u);
}

TEST_F(IOHelperTest, CopyDirectoryFilesCopiesOnlyDirectFiles) {
    fs::create_directories(Path("src/sub"));
    fs::create_directories(Path("dst"));
    Write(Path("src/one.txt"), "1");
    Write(Path("src/two.txt"), "2");
    Write(Path("src/sub/deep.txt"), "3");
    EXPECT_TRUE(IOHelper::CopyDirectoryFiles(Path("src"), Path("dst")));
    EXPECT_EQ(Read(Path("dst/one.txt")), "1");
    EXPECT_EQ(Read(Path("dst/two.txt")), "2");
    EXPECT_FALSE(fs::exists(Path("dst/sub")));

    fs::create_directories(Path("empty"));
    fs::create_directories(Path("dst2"));
    EXPECT_TRUE(IOHelper::CopyDirectoryFiles(Path("empty"), Path("dst2")));
    EXPECT_TRUE(fs::is_empty(Path("dst2")));
}

TEST_F(IOHelperTest, CreateAndDeleteDirectories) {
    EXPECT_TRUE(IOHelper::CreateDirectory(Path("a/b/c")));
    EXPECT_TRUE(fs::is_directory(Path("a/b/c")));
    EXPECT_TRUE(IOHelper::CreateDirectory(Path("a/b/c")));  // already there

    Write(Path("a/b/c/file"), "x");
    EXPECT_TRUE(IOHelper::DeleteDirectory(Path("a")));
    EXPECT_FALSE(fs::exists(Path("a")));
    // The whole list is compared, so the two CreateDirectory calls above must not have logged at
    // this level.
    EXPECT_EQ(log_.Messages(engine::LogType::Log),
              std::vector<std::string>{"Successfully deleted directory! " + Path("a")});
    // A folder that is not there is deleted already.
    EXPECT_TRUE(IOHelper::DeleteDirectory(Path("a"), false));
}

TEST_F(IOHelperTest, CreateDirectoryBlockedByAFile) {
    // A regular file stands where the parent directory would have to be, so both attempts fail.
    Write(Path("blocker"), "x");
    EXPECT_FALSE(IOHelper::CreateDirectory(Path("blocker/sub"), true, 2));
    EXPECT_EQ(log_.Messages(engine::LogType::Error).back(),
              "Could not create directory '" + Path("blocker/sub") + "' after 2 retries. Please try again manually!");
}

TEST_F(IOHelperTest, PathHelperCleanDirectoryLeavesItEmpty) {
    fs::create_directories(Path("work/inner"));
    Write(Path("work/inner/f"), "x");
    PathHelper::CleanDirectory(Path("work"));
    EXPECT_TRUE(fs::is_directory(Path("work")));
    EXPECT_TRUE(fs::is_empty(Path("work")));
    // Checked before the next PathHelper call, so the single wait belongs to CleanDirectory.
    EXPECT_EQ(waits_, std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(100)});

    PathHelper::MakeSureDirectoryExists(Path("x/y"));
    EXPECT_TRUE(fs::is_directory(Path("x/y")));
}

TEST(PathHelperTest, ConvertSlashes) {
    EXPECT_EQ(PathHelper::ConvertSlashes("Assets\\Bundles\\farm"), "Assets/Bundles/farm");
    EXPECT_EQ(PathHelper::ConvertSlashes("already/fine"), "already/fine");
    EXPECT_EQ(PathHelper::ConvertSlashes(""), "");
}

}  // namespace
}  // namespace tolvan
