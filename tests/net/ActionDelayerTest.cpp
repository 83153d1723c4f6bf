/*
 * Checks that queued actions are held back by a delay and then run one per frame in the order they
 * were added, first on the component alone and then through the laggy dispatcher. A manual clock
 * drives the player, so the tests step frames of 1/8 s and can tell which frame an action falls
 * in. Actions and the message handler append to one shared list, which is compared once the frames
 * have run.
 */
#include "net/time/ActionDelayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/time/Time.h"
#include "net/dispatch/ModuleHold.h"
#include "net/dispatch/TolvanDispatcherLaggy.h"
#include "protocol/TimeResponseModule.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;

class ActionDelayerTest : public ::testing::Test {
protected:
    ActionDelayerTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        delayer = engine::GameObject::Create("Delayer")->AddComponent<ActionDelayer>();
    }

    // Adds an action whose delay is exactly `seconds`, recording the frame it runs in.
    void Add(const std::string& name, float seconds) {
        // Equal bounds leave nothing to the draw, so the due time is exact.
        delayer->SetDelay(seconds, seconds);
        delayer->AddAction([this, name] { ran.push_back(name + "@" + std::to_string(engine::Time::frameCount())); });
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    ActionDelayer* delayer = nullptr;
    std::vector<std::string> ran;
};

TEST_F(ActionDelayerTest, DefaultsToThreeToSixTenthsOfASecond) {
    EXPECT_FLOAT_EQ(delayer->delayMin, 0.3f);
    EXPECT_FLOAT_EQ(delayer->delayMax, 0.6f);
}

TEST_F(ActionDelayerTest, ActionsRunInTheOrderAddedOnePerFrameAfterTheHeadIsDue) {
    Add("first", 0.5f);
    // Due at 0.3 s, yet it waits behind the head, which first runs at frame 5 (0.625 s); the
    // overdue ones then follow one per frame.
    Add("second", 0.3f);
    Add("third", 0.4f);
    // Frames of 1/8 s: real time 0.5 at frame 4, which is not yet later than the head's time.
    player.RunFrames(4, 0.125);
    EXPECT_TRUE(ran.empty());
    player.RunFrames(4, 0.125);
    EXPECT_THAT(ran, ElementsAre("first@5", "second@6", "third@7"));
    EXPECT_EQ(delayer->PendingActions(), 0u);
}

TEST_F(ActionDelayerTest, TheDelayIsDrawnWithinTheRange) {
    delayer->SetDelay(1.0f, 2.0f);
    for (int i = 0; i < 20; ++i)
        delayer->AddAction([this] { ran.push_back(std::to_string(engine::Time::realtimeSinceStartup())); });
    player.RunFrames(8, 0.125);  // up to 1.0 s: none is due yet
    EXPECT_TRUE(ran.empty());
    // Even a draw of 2.0 s is due by frame 17 (2.125 s), so the twentieth action runs by frame 36
    // of the 48 stepped.
    player.RunFrames(40, 0.125);  // 6 s: all ran, one a frame
    EXPECT_EQ(ran.size(), 20u);
}

TEST_F(ActionDelayerTest, NothingRunsOnceTheComponentIsGone) {
    Add("late", 0.1f);
    // The component goes with its object, so delayer must not be used after this line.
    engine::Object::DestroyImmediate(delayer->gameObject());
    player.RunFrames(10, 0.125);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ActionDelayerTest, TheLaggyDispatcherDelaysEveryModuleAndKeepsTheirOrder) {
    ModuleHold::Release();
    TolvanDispatcherLaggy dispatcher(0.5f, 0.5f);
    dispatcher.AddSystemMessageHandler<protocol::TimeResponseModule>(
        [this](const protocol::TimeResponseModule& m) { ran.push_back(std::to_string(m.clientTime)); });
    dispatcher.Dispatch(std::make_unique<protocol::TimeResponseModule>(1, 0));
    dispatcher.Dispatch(std::make_unique<protocol::TimeResponseModule>(2, 0));
    ASSERT_NE(engine::GameObject::Find("DispatchDelayer"), nullptr);
    player.RunFrames(4, 0.125);
    EXPECT_TRUE(ran.empty());
    // Frame 5 (0.625 s) hands over the first module and frame 6 the second.
    player.RunFrames(2, 0.125);
    EXPECT_THAT(ran, ElementsAre("1", "2"));
}

}  // namespace
}  // namespace tolvan
