/*
 * Checks the process-wide application and screen state: queued pause, focus and quit events, the
 * notices run before quitting, and the safe area kept inside the screen. Requests only enter a
 * queue, which TakeQueuedEvents hands over and empties. Quitting has two stages: Quit queues an
 * event and raises the request flag, and NotifyQuitting later runs the listeners. As everything is
 * static, the fixture resets both classes after each test.
 */
#include "engine/app/Application.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "support/LogCapture.h"

namespace tolvan::engine {
namespace {

using ::testing::ElementsAre;
using tolvan::testing::LogCapture;

// Turns events into one comparable string, with + for true, - for false and a space after each: a
// lost focus followed by a pause reads "focus- pause+ ".
std::string Describe(const std::vector<AppEvent>& events) {
    std::string text;
    for (const AppEvent& event : events) {
        switch (event.kind) {
            case AppEvent::Kind::Pause: text += "pause"; break;
            case AppEvent::Kind::Focus: text += "focus"; break;
            case AppEvent::Kind::Quit: text += "quit"; break;
        }
        text += event.value ? "+ " : "- ";
    }
    return text;
}

class ApplicationTest : public ::testing::Test {
protected:
    void TearDown() override {
        Application::Reset();
        Screen::Reset();
    }
};

TEST_F(ApplicationTest, QueuedEventsComeOutInOrderOnce) {
    Application::QueueFocus(false);
    Application::QueuePause(true);
    Application::QueuePause(false);
    Application::QueueFocus(true);
    EXPECT_EQ(Describe(Application::TakeQueuedEvents()), "focus- pause+ pause- focus+ ");
    EXPECT_TRUE(Application::TakeQueuedEvents().empty());
}

TEST_F(ApplicationTest, QuitIsQueuedOnceAndSetsTheFlag) {
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::QueuePause(true);
    Application::Quit();
    // The second call adds nothing: a single "quit+ " comes out, behind the pause queued before
    // it.
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Describe(Application::TakeQueuedEvents()), "pause+ quit+ ");
    // Quitting does not run the notices by itself: the loop delivers Quit first.
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(ApplicationTest, BeforeQuitNoticesRunOnceInOrder) {
    std::vector<int> calls;
    Application::AddBeforeQuitListener([&] { calls.push_back(1); });
    const int removed = Application::AddBeforeQuitListener([&] { calls.push_back(2); });
    Application::AddBeforeQuitListener([&] { calls.push_back(3); });
    Application::RemoveBeforeQuitListener(removed);

    Application::NotifyQuitting();
    // Listeners run in the order they were added, and a repeated notice does not run them again.
    Application::NotifyQuitting();
    EXPECT_THAT(calls, ElementsAre(1, 3));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(ApplicationTest, NoticeMayWithdrawALaterOneAndAThrowingOneStopsNothing) {
    LogCapture log;
    std::vector<int> calls;
    int later = 0;
    // Captures later by reference, because its id is only assigned further down, after this
    // listener has been added.
    Application::AddBeforeQuitListener([&] {
        calls.push_back(1);
        Application::RemoveBeforeQuitListener(later);
    });
    Application::AddBeforeQuitListener([] { throw std::runtime_error("flush failed"); });
    later = Application::AddBeforeQuitListener([&] { calls.push_back(3); });
    Application::AddBeforeQuitListener([&] {
        calls.push_back(4);
        Application::AddBeforeQuitListener([&] { calls.push_back(5); });  // too late for this quit
    });

    Application::NotifyQuitting();
    // Listener 3 was withdrawn during the run and 5 was added during it, so neither is called. The
    // exception is logged and the run goes on to 4.
    EXPECT_THAT(calls, ElementsAre(1, 4));
    EXPECT_TRUE(log.Contains(LogType::Exception, "flush failed"));
}

TEST_F(ApplicationTest, FixedFactsAndIdentifier) {
    EXPECT_EQ(Application::Identifier(), "com.tolvan.client");
    Application::SetIdentifier("com.tolvan.client.staging");
    EXPECT_EQ(Application::Identifier(), "com.tolvan.client.staging");
    EXPECT_EQ(Application::Platform(), "android");
    EXPECT_FALSE(Application::IsEditor());
    EXPECT_TRUE(Application::IsPlaying());
    Application::Reset();
    EXPECT_EQ(Application::Identifier(), "com.tolvan.client");
}

TEST_F(ApplicationTest, ScreenDefaultsAndSafeArea) {
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1920, 1080}));

    Screen::SetResolution(1280, 720);
    // With no safe area set, it follows the whole screen.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1280, 720}));

    Screen::SetSafeArea({88, 0, 1104, 720});
    EXPECT_EQ(Screen::SafeArea(), (Rect{88, 0, 1104, 720}));
    // A smaller screen clips the safe area; one that reaches outside is clipped too.
    Screen::SetResolution(1000, 500);
    // The left edge stays at 88 and the width shrinks to 1000 - 88 = 912; the height drops from
    // 720 to 500.
    EXPECT_EQ(Screen::SafeArea(), (Rect{88, 0, 912, 500}));
    Screen::SetSafeArea({-10, -10, 2000, 2000});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1000, 500}));
    // Sizes below 1 are raised to 1, so neither side of the screen is ever zero or negative.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::Width(), 1);
    EXPECT_EQ(Screen::Height(), 1);
}

}  // namespace
}  // namespace tolvan::engine
