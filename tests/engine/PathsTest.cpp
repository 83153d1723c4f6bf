/*
 * Checks where the data root lands, first from XDG_DATA_HOME and HOME, then from an override that
 * beats both. The override outlives a single test, so the fixture fixes the environment before
 * each test and drops the override after it.
 */
#include "engine/io/Paths.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace tolvan::engine {
namespace {

namespace fs = std::filesystem;

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("HOME", "/home/farmer", 1);
        ::unsetenv("XDG_DATA_HOME");
    }
    void TearDown() override { Paths::SetDataRoot({}); }
};

TEST_F(PathsTest, DataRootFollowsTheEnvironment) {
    struct Case {
        const char* xdg;  // nullptr: unset
        const char* expected;
    };
    // Unset, empty and relative values all fall back to the path under HOME; only an absolute one
    // is used.
    const Case cases[] = {
        {nullptr, "/home/farmer/.local/share/tolvan"},
        {"", "/home/farmer/.local/share/tolvan"},
        {"relative/data", "/home/farmer/.local/share/tolvan"},  // relative values are invalid
        {"/var/xdg", "/var/xdg/tolvan"},
    };
    for (const Case& c : cases) {
        if (c.xdg == nullptr) {
            ::unsetenv("XDG_DATA_HOME");
        } else {
            ::setenv("XDG_DATA_HOME", c.xdg, 1);
        }
        // The root must follow each change of the variable, so a value remembered from an earlier
        // case would fail here.
        EXPECT_EQ(Paths::DataRoot(), fs::path(c.expected)) << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST_F(PathsTest, OverrideWinsAndIsMadeAbsolute) {
    Paths::SetDataRoot("/tmp/somewhere");
    EXPECT_EQ(Paths::DataRoot(), fs::path("/tmp/somewhere"));
    EXPECT_EQ(Paths::PersistentDataPath(), fs::path("/tmp/somewhere"));
    EXPECT_EQ(Paths::TemporaryCachePath(), fs::path("/tmp/somewhere/cache"));

    Paths::SetDataRoot("rel");
    EXPECT_EQ(Paths::DataRoot(), fs::current_path() / "rel");

    // An empty path removes the override and the environment decides again.
    Paths::SetDataRoot({});
    EXPECT_EQ(Paths::DataRoot(), fs::path("/home/farmer/.local/share/tolvan"));
}

}  // namespace
}  // namespace tolvan::engine
