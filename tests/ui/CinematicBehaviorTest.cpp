// The intro film: a held touch skips it once, a short one only shows the hint, and the
// analytics funnel hears of the opening and of the skip.

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "services/analytics/Tracking.h"
#include "support/RecordingTracker.h"
#include "ui/screens/CinematicBehavior.h"

namespace tolvan {
namespace {

// Plays a two-state film built from JSON in memory and checks how the length of a press decides
// between showing the hint and skipping. The fixture registers the component types, hands Tracking
// a recording tracker and then makes the film. Presses are injected into the engine's input while
// a manual clock moves the frames on. The funnel events the tracker collected are read back as
// short strings and compared as a list.
const char* kFilm = R"({
  "name": "Cinematic",
  "components": [
    {"$type": "Engine.Animator", "controller": {
      "name": "Film",
      "parameters": [{"name": "Skip", "type": "Trigger"}],
      "clips": [{"name": "Film", "length": 30.0}, {"name": "End", "length": 1.0}],
      "layers": [{"name": "Base Layer", "defaultState": "Film",
        "states": [{"name": "Film", "clip": "Film"}, {"name": "End", "clip": "End"}],
        "anyStateTransitions": [{"to": "End", "conditions": [{"parameter": "Skip", "mode": "If"}]}]}]}},
    {"$type": "Tolvan.CinematicBehavior", "animator": {"$path": ""}, "onSkipTrigger": "Skip",
     "skipContainer": {"$path": "SkipHint"}}],
  "children": [{"name": "SkipHint", "active": false}]
})";

class CinematicBehaviorTest : public ::testing::Test {
protected:
    // The clock is declared before the player because members are built in declaration order and
    // the player takes the clock.
    CinematicBehaviorTest() : clock(std::make_shared<engine::ManualClock>()), player(clock) {
        RegisterClientTypes();
        tracker = std::make_shared<testing::RecordingTracker>();
        Tracking::Reset();
        // The opening step is expected before the first press, so the tracker has to be in place
        // before the film is made and runs its first frame.
        Tracking::Initialize(tracker);
        film = engine::Template(nlohmann::json::parse(kFilm)).Instantiate();
        cinematic = film->GetComponent<CinematicBehavior>();
        player.RunFrames(1);
    }
    ~CinematicBehaviorTest() override {
        engine::Input::Reset();
        engine::Object::DestroyImmediate(film);
        Tracking::Reset();
    }

    // The funnel steps recorded, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& event : tracker->events) {
            if (event.name != "funnel") continue;
            const auto* step = event.Find("stepName");
            const auto* type = event.Find("stepType");
            // A funnel event without a name or a type is left out of the list; a value that is not
            // a string would make std::get throw.
            if (step == nullptr || type == nullptr) continue;
            steps.push_back(std::get<std::string>(*step) + "/" + std::get<std::string>(*type));
        }
        return steps;
    }

    // The frame after the release gives the film an update with the pointer up before the test
    // looks at it.
    void Hold(double seconds) {
        engine::Input::InjectPointerDown(engine::Vector2(10.0f, 10.0f));
        player.RunFor(seconds, 0.05);
        engine::Input::InjectPointerUp();
        player.RunFrames(1);
    }

    std::shared_ptr<engine::ManualClock> clock;
    engine::Player player;
    std::shared_ptr<testing::RecordingTracker> tracker;
    engine::GameObject* film = nullptr;
    CinematicBehavior* cinematic = nullptr;
};

TEST_F(CinematicBehaviorTest, AShortTapShowsTheHintAndAHeldPressSkipsOnce) {
    ASSERT_NE(cinematic, nullptr);
    EXPECT_EQ(Steps(), std::vector<std::string>{"IntroOpened/intro"});
    EXPECT_FALSE(film->transform()->Find("SkipHint")->gameObject()->activeSelf());

    Hold(0.1);
    EXPECT_TRUE(film->transform()->Find("SkipHint")->gameObject()->activeSelf());
    EXPECT_TRUE(cinematic->canBeSkipped);
    EXPECT_FALSE(cinematic->isSkipped) << "a press of 0.1 s does not skip";

    // The tap of 0.1 s has already made the film skippable, so this press of 0.5 s meets a film
    // with the hint on show.
    Hold(0.5);
    EXPECT_TRUE(cinematic->isSkipped);
    Hold(1.0);
    EXPECT_EQ(Steps(), (std::vector<std::string>{"IntroOpened/intro", "IntroSkipped/intro"}))
        << "holding again after the skip records nothing more";
}

}  // namespace
}  // namespace tolvan
