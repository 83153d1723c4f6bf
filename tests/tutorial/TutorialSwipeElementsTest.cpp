// Swipe demonstrations: the icon that glides from a drag's start to its ends, the lock that
// holds everything while the start is awaited and then allows only the start, the names the
// steps wait for, and the building demonstration that is done once the placement controls
// show, also when they showed before it was reached; the item swipe over crafting slots; the
// sowing swipe that counts what is still to sow.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "buildings/placement/PlacementHandler.h"
#include "buildings/plots/PlotBuildingView.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "protocol/FarmPlotSpawnModule.h"
#include "quests/conditions/ItemConditions.h"
#include "support/BuildingSpawn.h"
#include "tutorial/elements/SwipeAlongPathAddonElement.h"
#include "world/views/ObjViewRegistry.h"
#include "core/Account.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialElementTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/SwipeToGroundAddonElement.h"
#include "tutorial/elements/SwipeToUiAddonElement.h"
#include "tutorial/ui/TutorialSwipeIconUi.h"
#include "world/frontend/FrontEnd.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {
namespace {

// Starts tutorial steps from JSON records and plays the part of the game around them: a test
// registers the UI elements a step waits for, raises the placement flag or spawns farm plots, lets
// time pass with Step, and reads the step's state. The locks are read from the same LockManager
// the steps write to, so a lock left behind by one step would show up in a later check. Where a
// test starts several tutorials in turn, it calls End, empties the addon and resets the shared
// state between them, or one round would decide the next.
class TutorialSwipeElementsTest : public testing::TutorialElementTest {
protected:
    void TearDown() override {
        // The handler and the view registry are reached through statics and outlive the test, so a
        // raised flag or a leftover plot would leak into the next one. Existing() can give null,
        // in which case there is no flag to lower.
        if (PlacementHandler* placement = PlacementHandler::Existing()) placement->IsShown = false;
        ObjViewRegistry::Instance().DestroyAllViews();
        TutorialElementTest::TearDown();
    }
    LockManager& Locks() const { return Game::LockManager(); }};

TEST_F(TutorialSwipeElementsTest, TheDestinationNamesFollowTheNumberOfTargets) {
    struct Case {
        std::string destination;
        int32_t targets;
        std::vector<std::string> expected;
    };
    // A name ending in a dot is a prefix and gets an index for each target, from 0 up to the count
    // less one, even when there is one target. A name without the dot is complete and is used as
    // it stands.
    const std::vector<Case> cases = {
        {"CraftingMenu.Slot.", 1, {"CraftingMenu.Slot.0"}},
        {"OrderboardUi.DeliverButton", 1, {"OrderboardUi.DeliverButton"}},
        {"CraftingMenu.Slot.", 3, {"CraftingMenu.Slot.0", "CraftingMenu.Slot.1", "CraftingMenu.Slot.2"}},
    };
    for (const Case& c : cases) {
        SwipeToUiAddonElement element;
        element.uiIdentifierDestination = c.destination;
        element.totalTargets = c.targets;
        EXPECT_EQ(element.DestinationIdentifiers(), c.expected) << c.destination << " x" << c.targets;
    }
}

TEST_F(TutorialSwipeElementsTest, AUiSwipeLocksEverythingUntilItsStartThenOnlyTheStartAndRunsAfterAQuarterSecond) {
    // The start's name is the prefix joined with overrideStartDescId, here
    // "ProductionUi.Recipe.5004", which is the name registered below.
    Start(R"({"$type": "Tolvan.SwipeToUiAddonElement", "uiIdentifierStart": "ProductionUi.Recipe.",
              "uiIdentifierDestination": "CraftingMenu.Slot.", "overrideStartDescId": 5004,
              "swipeAnimationDuration": 1.0})",
          Quest(71001));
    auto* swipe = Element<SwipeToUiAddonElement>(0);
    ASSERT_NE(swipe->SwipeIcon(), nullptr);
    EXPECT_FALSE(swipe->SwipeIcon()->gameObject()->activeSelf()) << "hidden until the first run";
    EXPECT_TRUE(Locks().LockAllTemporary);

    // Registering the start changes the locks at once, with no Step in between: the lock on
    // everything goes and the lock to this one element takes its place.
    engine::GameObject* start = Register("ProductionUi.Recipe.5004");
    EXPECT_FALSE(Locks().LockAllTemporary);
    EXPECT_EQ(Locks().UiLockToUiElement.Get(), start);
    Register("CraftingMenu.Slot.0");
    // 0.1 seconds is short of the quarter second. The next step brings the sum to 0.3, past the
    // wait, and one more frame runs before the icon is expected to be visible.
    Step(0.1);
    EXPECT_FALSE(swipe->SwipeIcon()->gameObject()->activeSelf()) << "the run waits a quarter second";
    Step(0.2);
    Step(0.1);
    EXPECT_TRUE(swipe->SwipeIcon()->gameObject()->activeSelf());

    End();
    EXPECT_FALSE(Locks().LockAllTemporary);
    EXPECT_FALSE(Locks().UiLockToUiElement);
    // The icon has to be gone from the dynamic parent, not merely hidden, or each swipe step would
    // leave one behind.
    EXPECT_EQ(manager->DynamicParent()->GetComponentsInChildren<TutorialSwipeIconUi>(true).size(), 0u);
}

TEST_F(TutorialSwipeElementsTest, AUiSwipeWithoutTargetsDoesNothing) {
    testing::LogCapture log;
    Start(R"({"$type": "Tolvan.SwipeToUiAddonElement", "uiIdentifierStart": "A.", "uiIdentifierDestination": "B.",
              "totalTargets": 0})",
          Quest(71001));
    EXPECT_TRUE(log.AnyContains("TotalTargets can not be less than 1"));
    EXPECT_EQ(Element<SwipeToUiAddonElement>(0)->SwipeIcon(), nullptr);
    // A step that refuses to run must not take the lock either, since no start would ever come to
    // release it.
    EXPECT_FALSE(Locks().LockAllTemporary);
}

TEST_F(TutorialSwipeElementsTest, TheBuildingSwipeHoldsTheTutorialUntilThePlacementControlsShow) {
    for (const bool shownBefore : {false, true}) {
        PlacementHandler::Instance().IsShown = shownBefore;
        // A frame passes with the flag as set above, so in the second round the controls are
        // already up before the step is reached, and no change of the flag follows that the step
        // could react to.
        Step();
        Start(R"({"$type": "Tolvan.SwipeToGroundAddonElement", "uiIdentifier": "BuildMenu.Building."},
                 {"$type": "Tolvan.LockCameraAddonElement"})",
              Quest(71001));
        // In the first round the step has to hold at index 0 until the flag rises, and one frame
        // is then enough to move on to the camera lock.
        if (!shownBefore) {
            EXPECT_EQ(Current(), 0);
            PlacementHandler::Instance().IsShown = true;
            Step();
        }
        EXPECT_EQ(Current(), 1) << (shownBefore ? "shown before the step" : "shown during the step");
        EXPECT_EQ(Element<SwipeToGroundAddonElement>(0)->SwipeIcon(), nullptr);
        End();
        PlacementHandler::Instance().IsShown = false;
        addon = {};
    }
}

TEST_F(TutorialSwipeElementsTest, AnItemSwipeWithNoFreeSlotStillRunsOnTheFillUpPath) {
    // The draggable's name is its prefix joined with harvestableDescId. No slot is registered at
    // all, so the swipe finds no destination to build its path from.
    Start(R"({"$type": "Tolvan.SwipeAlongUiPathAddonElement", "draggableItemUiElementPrefix": "Draggable.ItemDesc.",
              "slotItemUiElementPrefix": "CraftingMenu.Slot.", "harvestableDescId": 4001, "totalTargets": 2})",
          Quest(71001));
    EXPECT_TRUE(Locks().LockAllTemporary);
    engine::GameObject* draggable = Register("Draggable.ItemDesc.4001");
    EXPECT_EQ(Locks().UiLockToUiElement.Get(), draggable);
    testing::LogCapture log;
    Step(0.3);
    Step(0.1);
    // The short path is filled up by the lerper, which logs this error, so the step keeps running
    // instead of failing on a missing slot.
    EXPECT_TRUE(log.AnyContains("Vector3Lerper: path needs to have minimum 2 points!"));
    End();
    EXPECT_FALSE(Locks().UiLockToUiElement);
}

TEST_F(TutorialSwipeElementsTest, ASowingSwipeShowsOnlyThePlotsStillToSow) {
    constexpr int32_t kSeed = 110001, kSprout = 110002;
    auto& design = FrontEnd::Instance()->DesignDB();
    // The two crops form a chain: the seed's next step is the sprout, and -1 ends it. The swipe
    // has to follow this link to recognise a sprout as a seed already sown.
    for (const auto& [id, next] : {std::pair{kSeed, kSprout}, std::pair{kSprout, -1}}) {
        auto crop = std::make_shared<CropCycleDesc>();
        crop->id = id;
        crop->nextStepDescId = next;
        design.Register(crop);
    }
    auto field = std::make_shared<PlotBuildingDesc>();
    field->id = 230201;
    field->crops = {kSeed};
    design.Register(field);
    auto quest = Quest(71001);
    auto sow = std::make_shared<ConditionPlantSeed>();
    sow->targetDescId = kSeed;
    sow->targetCount = 2;
    quest->conditions.push_back(sow);

    struct Case {
        std::vector<int32_t> plots;  // the crop on each plot, -1 for none
        int32_t stillRequired;
        std::size_t shown;
    };
    // What is still required is the target of 2 less the plots already sown: one sprout leaves 1,
    // three seeds give 2 - 3 = -1. The plots shown are limited both by that number and by how many
    // are empty, so a single empty plot with 2 required shows 1.
    const Case cases[] = {
        {{-1, -1, -1}, 2, 2},
        {{kSprout, -1, -1}, 1, 1},    // the next growth stage counts as sown
        {{kSeed, kSeed, kSeed}, -1, 0},  // more than asked: nothing to show
        {{-1}, 2, 1},                 // too few plots: shown as far as they go
    };
    // Ids run on across the cases, so no two plots of this test share one.
    int32_t objId = 500;
    for (const Case& c : cases) {
        for (const int32_t crop : c.plots) {
            protocol::FarmPlotSpawnModule spawn;
            spawn.stateDescId = crop;
            testing::SpawnBuilding(field, ++objId, Game::Account().MyPlayerId, spawn);
        }
        testing::LogCapture log;
        Start(R"({"$type": "Tolvan.SwipeAlongPathAddonElement", "uiIdentifier": "PlantingUi.Cycle."})", quest);
        const auto* swipe = Element<SwipeAlongPathAddonElement>(0);
        EXPECT_EQ(swipe->StillRequiredAmount(), c.stillRequired) << c.plots.size();
        EXPECT_EQ(swipe->TargetViews().size(), c.shown) << c.plots.size();
        // The message is expected just where fewer plots are shown than are required. The clamp to
        // 0 matters: -1 cast straight to size_t would be a huge number, and the third case would
        // wrongly expect the message.
        EXPECT_EQ(log.AnyContains("Did not find required amount of plots"), c.shown < std::size_t(std::max(0, c.stillRequired)));
        EXPECT_TRUE(Locks().LockAllTemporary) << "everything waits for the seed's slot";
        End();
        addon = {};
        // Plots of this case must be gone before the next one starts, or they would be counted as
        // sown or empty there too.
        ObjViewRegistry::Instance().DestroyAllViews();
        Step();
    }
}

}  // namespace
}  // namespace tolvan
