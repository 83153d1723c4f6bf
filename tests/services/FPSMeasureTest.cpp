// The frame-rate measure: whole-second samples, a report 15 s after a scene sync and one
// when the next loading screen is created, none before the settling time is over.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "engine/ui/Text.h"
#include "services/analytics/FPSMeasure.h"
#include "services/analytics/Tracking.h"
#include "support/RecordingTracker.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {
namespace {

using tolvan::testing::RecordingTracker;

class FPSMeasureTest : public ::testing::Test {
protected:
    FPSMeasureTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        tracker = std::make_shared<RecordingTracker>();
        Tracking::Reset();
        Tracking::Initialize(tracker);
        root = engine::GameObject::CreateWithRectTransform("UI");
        auto* container = engine::GameObject::CreateWithRectTransform("Dynamic", root->transform());
        root->AddComponent<UiManager>()->dynamicElements = container;
        measure = engine::GameObject::Create("Fps")->AddComponent<FPSMeasure>();
        player.RunFrames(1, 0.1);
    }
    ~FPSMeasureTest() override {
        engine::Object::DestroyImmediate(measure->gameObject());
        engine::Object::DestroyImmediate(root);
        Tracking::Reset();
    }
    std::vector<int> Report(std::size_t index, const char* key) const {
        return {std::get<int32_t>(*tracker->events.at(index).Find(key))};
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<RecordingTracker> tracker;
    engine::GameObject* root = nullptr;
    FPSMeasure* measure = nullptr;
};

TEST_F(FPSMeasureTest, SamplesGiveTheirMeanMinimumAndMaximum) {
    measure->Recalculate();
    for (int frames : {59, 60, 61}) {
        // A second of frames at that rate; the last frame of each second opens the next sample.
        player.RunFrames(frames, 1.0 / frames);
    }
    player.RunFrames(1, 0.001);
    EXPECT_EQ(measure->fpsUpdateCount, 3);
    EXPECT_FLOAT_EQ(measure->minFPS, 59.0f);
    EXPECT_FLOAT_EQ(measure->maxFPS, 61.0f);
    EXPECT_FLOAT_EQ(measure->trackingAverageFPS, 60.0f);
}

TEST_F(FPSMeasureTest, TheShownRateIsColouredByItsBand) {
    auto* label = engine::GameObject::CreateWithRectTransform("Value")->AddComponent<engine::Text>();
    measure->fpsText = label;
    measure->displayFps = true;
    struct Case {
        int frames;
        engine::Color colour;
    };
    // Rates well inside each band: a sample may count a frame more or less than was run.
    for (const Case& c : {Case{10, engine::Color::red}, Case{25, engine::Color::yellow}, Case{50, engine::Color::green}}) {
        measure->Recalculate();
        player.RunFrames(c.frames, 1.0 / c.frames);
        player.RunFrames(1, 0.0001);
        EXPECT_EQ(label->text(), std::to_string(static_cast<int>(measure->lastFPS)) + " (0.0avg)");
        EXPECT_EQ(label->color(), c.colour) << c.frames;
    }
    engine::Object::DestroyImmediate(label->gameObject());
}

TEST_F(FPSMeasureTest, ASceneLeftAfterSixtySecondsReportsTwiceAndOneLeftAfterEightNever) {
    Game::EventBus().Post(TolvanEvent::SceneSynced);
    player.RunFor(8.0, 0.05);
    Game::UI()->Dispose();  // the scene change drops the delayed actions
    Game::EventBus().Post(TolvanEvent::LoadingScreenCreated);
    EXPECT_TRUE(tracker->events.empty());

    Game::EventBus().Post(TolvanEvent::SceneSynced);
    player.RunFor(60.0, 0.05);
    ASSERT_EQ(tracker->Names(), std::vector<std::string>{"performanceMetrics"});
    EXPECT_EQ(Report(0, "avgFps"), std::vector<int>{20});
    Game::EventBus().Post(TolvanEvent::LoadingScreenCreated);
    ASSERT_EQ(tracker->events.size(), 2u);
    EXPECT_TRUE(std::get<bool>(*tracker->events[1].Find("isReliable")));
    EXPECT_NEAR(measure->fpsUpdateCount, 50, 1);
}

}  // namespace
}  // namespace tolvan
