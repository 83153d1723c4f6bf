// Timed touches from a file: what a line may hold and when each touch reaches the input.

#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/TouchScript.h"
#include "engine/time/Player.h"

namespace tolvan::engine {
namespace {

TEST(TouchScriptTest, ReadsTouchesInTimeOrderAndSkipsCommentsAndBlankLines) {
    std::string error;
    const auto script = TouchScript::Parse("# a tap\n\n2.5 300 200 ended\n2 300 200 began\n2.5 310 200 moved\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Entries().size(), 3u);
    EXPECT_EQ(script->Entries()[0].phase, TouchPhase::Began);
    EXPECT_EQ(script->Entries()[0].seconds, 2.0);
    // Equal times keep the file's order.
    EXPECT_EQ(script->Entries()[1].phase, TouchPhase::Ended);
    EXPECT_EQ(script->Entries()[2].phase, TouchPhase::Moved);
    EXPECT_EQ(script->Entries()[2].position, Vector2(310.0f, 200.0f));
}

TEST(TouchScriptTest, ALineThatIsNoTouchIsRefusedWithItsNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 2 3 began\n1 2 pressed\n", "line 2: not"},
        {"1 2 3 pressed\n", "line 1: unknown phase \"pressed\""},
        {"-1 2 3 began\n", "line 1: the time must be 0 or more"},
        {"1 nan 3 began\n", "line 1:"},
        {"1 2 3 began extra\n", "line 1: not"},
        {"1 2 3 began 10\n", "line 1: not"},
        {"1 2 3 began 1 2\n", "line 1: not"},
        {"1 type\n", "line 1: not \"<seconds> type <text>\""},
        {"-1 type Anna\n", "line 1: not \"<seconds> type <text>\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(TouchScript::Parse(c.text, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(TouchScriptTest, ASecondFingerTouchesBesideThePrimaryOne) {
    Player player;
    std::string error;
    auto script = TouchScript::Parse("0.1 100 50 began 0\n0.1 300 50 began 1\n0.2 320 50 moved 1\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->Entries()[1].finger, 1);
    EXPECT_EQ(script->Entries()[0].finger, 0);
    script->Install(player);
    player.RunFrames(6, 0.05);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(320.0f, 50.0f));
    Input::Reset();
}

TEST(TouchScriptTest, EachTouchReachesTheInputInTheFirstFrameAtItsTime) {
    Player player;
    std::string error;
    auto script = TouchScript::Parse("0.5 100 50 began\n0.6 100 50 ended\n", error);
    ASSERT_TRUE(script) << error;
    script->Install(player);
    bool down = false;
    bool up = false;
    double downAt = 0.0;
    for (int frame = 0; frame < 40 && !up; ++frame) {
        player.RunFrames(1, 0.05);
        if (Input::GetMouseButtonDown(0)) {
            down = true;
            downAt = player.RealtimeSinceStart();
            EXPECT_EQ(Input::mousePosition(), Vector2(100.0f, 50.0f));
        }
        up = Input::GetMouseButtonUp(0);
    }
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
    EXPECT_GE(downAt, 0.5 - 1e-9);
    EXPECT_LT(downAt, 0.55 + 1e-9);
    Input::Reset();
}

TEST(TouchScriptTest, TypedTextReachesTheKeyboardInputAtItsTimeWithItsBlanks) {
    Player player;
    std::string error;
    auto script = TouchScript::Parse("0.1 100 50 began\n0.3 type Anna belle\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Entries().size(), 2u);
    EXPECT_FALSE(script->Entries()[0].typed);
    script->Install(player);
    std::string typed;
    double typedAt = 0.0;
    for (int frame = 0; frame < 20 && typed.empty(); ++frame) {
        player.RunFrames(1, 0.05);
        typed = Input::inputString();
        typedAt = player.RealtimeSinceStart();
    }
    EXPECT_EQ(typed, "Anna belle");
    EXPECT_GE(typedAt, 0.3 - 1e-9);
    Input::Reset();
}

}  // namespace
}  // namespace tolvan::engine
