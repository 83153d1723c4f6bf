#include "buildings/ToolBelt.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace tolvan {
namespace {

TEST(ToolBelt, UnknownToolKindIsLoggedAndStoredUnderKindZero) {
    tolvan::testing::LogCapture log;
    ToolBelt belt;
    belt.UpdateToolList({{3, 40003}, {11, 40011}, {12, 40999}});
    EXPECT_EQ(belt.GetToolDescId(3), 40003);
    EXPECT_EQ(belt.GetToolDescId(11), 40011);
    EXPECT_EQ(belt.GetToolDescId(12), -1);
    EXPECT_EQ(belt.GetToolDescId(0), 40999);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Trying to update unknown tool type 12"));
}

}  // namespace
}  // namespace tolvan
