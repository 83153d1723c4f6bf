// Tutorial steps that point and stage: the UI arrow that waits for its target (everything
// locked meanwhile), restricts the interface to it, waits for its use and rewinds on a wrong
// press, and frees its own registration when it goes; the highlight that needs an earlier
// object arrow; steps that act only at the end of their tutorial, once however often the
// ending runs.

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/scene/GameObject.h"
#include "orders/Cargoboards.h"
#include "support/LogCapture.h"
#include "tutorial/TutorialElementTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/Tutorials.h"
#include "tutorial/elements/ShowArrowOnObjectAddonElement.h"
#include "tutorial/elements/ShowArrowOnUiAddonElement.h"
#include "tutorial/ui/TutorialArrowUi.h"
#include "ui/kernel/LockManager.h"

namespace tolvan {
namespace {

// Keeps track of the UI elements a test registers, so that they can be taken out of the registry
// again whatever the test did with them.
class TutorialPointerElementsTest : public testing::TutorialElementTest {
protected:
    void TearDown() override {
        // The last arrow's view id is static; left set, it would give the highlight test the arrow
        // that it needs to be missing.
        ShowArrowOnObjectAddonElement::LastArrowOnObjectViewId = -1;
        // Runs before the base class ends the tutorial and resets the state. Unregistering takes a
        // reference to the object, so those already destroyed are skipped.
        for (const auto& [identifier, object] : registered)
            if (object) Game::TutorialManager().UiRegistry.UnregisterIdentifier(identifier, *object, true);
        TutorialElementTest::TearDown();
    }
    LockManager& Locks() const { return Game::LockManager(); }
    // Stands in for an interface element coming up: waiting steps react inside this call, without
    // a frame in between.
    engine::GameObject* Register(const std::string& identifier) {
        engine::GameObject* object = engine::GameObject::CreateWithRectTransform(identifier, manager->DynamicParent());
        Game::TutorialManager().UiRegistry.RegisterIdentifier(identifier, *object);
        registered.emplace_back(identifier, engine::Handle<engine::GameObject>(object));
        return object;
    }
    // Posts the interaction event directly, so no element with that identifier has to exist;
    // "HUD.Other" and "HUD.Storage" are never registered.
    static void Press(const std::string& identifier) {
        Game::EventBus().Post<TolvanEvent::UiElementInteracted>(std::string(identifier));
    }
    std::size_t Arrows() const {
        return manager->DynamicParent()->GetComponentsInChildren<TutorialArrowUi>(true).size();
    }

    std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> registered;
};

// A step that both restricts the interface to its target and waits for its use. The arrow it makes
// is itself registered, as "Arrow.Build".
constexpr const char* BlockingArrow =
    R"({"$type": "Tolvan.ShowArrowOnUiAddonElement", "uiIdentifier": "HUD.BuildMenuButton",
        "lockInteractionToObject": true, "blockUntilInteracted": true, "arrowUiIdentifier": "Arrow.Build"})";

// Start runs before the target exists, so the first lock is the one on everything; registering the
// target swaps it for a lock on that element. The camera step behind gives the tutorial an index 1
// to move to.
TEST_F(TutorialPointerElementsTest, AUiArrowLocksEverythingUntilItsTargetRegistersThenOnlyTheTarget) {
    Start(std::string(BlockingArrow) + R"(, {"$type": "Tolvan.LockCameraAddonElement"})", Quest(71001));
    EXPECT_TRUE(Locks().LockAllTemporary) << "the target is not there yet";
    engine::GameObject* target = Register("HUD.BuildMenuButton");
    EXPECT_FALSE(Locks().LockAllTemporary);
    EXPECT_EQ(Locks().UiLockToUiElement.Get(), target);
    Step();
    Step();
    EXPECT_EQ(Arrows(), 1u) << "the arrow comes a frame later";

    Press("HUD.Other");
    EXPECT_EQ(Current(), 0) << "another press does not count";
    Press("HUD.BuildMenuButton");
    EXPECT_EQ(Current(), 1) << "the next step starts at once";
    // The target still exists, so an empty lock means that the finished step released it.
    EXPECT_TRUE(Locks().UiLockToUiElement.IsReallyNull());
    // The locks change at once, but the arrow object is gone only after a frame.
    Step();
    EXPECT_EQ(Arrows(), 0u);
}

// The target is registered first this time, so the step has nothing to wait for. Once the arrow is
// gone its identifier must resolve to null, and a new object registered under it must be the one
// returned.
TEST_F(TutorialPointerElementsTest, AGoneArrowFreesItsIdentifierForTheNextArrow) {
    Register("HUD.BuildMenuButton");
    Start(BlockingArrow, Quest(71001));
    Step();
    Step();
    ASSERT_NE(Game::TutorialManager().UiRegistry.GetElementByIdentifier("Arrow.Build"), nullptr);
    Press("HUD.BuildMenuButton");
    Step();
    EXPECT_EQ(Game::TutorialManager().UiRegistry.GetElementByIdentifier("Arrow.Build"), nullptr);
    engine::GameObject* next = Register("Arrow.Build");
    EXPECT_EQ(Game::TutorialManager().UiRegistry.GetElementByIdentifier("Arrow.Build"), next);
}

// The tracking step at 0 passes at once and the arrow waits at 1. A wrong press goes back to 0 and
// forward to 1 again, so the index looks unchanged; the second "qStart" is what proves the rewind.
TEST_F(TutorialPointerElementsTest, AWrongPressRewindsToTheNamedStepAndTheArrowComesBack) {
    Register("HUD.BuildMenuButton");
    Start(R"({"$type": "Tolvan.TrackAddonElement", "trackingName": "Start"},
             {"$type": "Tolvan.ShowArrowOnUiAddonElement", "uiIdentifier": "HUD.BuildMenuButton",
              "blockUntilInteracted": true,
              "resetToAddonElementOnWrongInteraction": {"$path": "", "$type": "Tolvan.TrackAddonElement"}})",
          Quest(71001, "q"));
    Step();
    Step();
    Press("HUD.Storage");
    EXPECT_EQ(Current(), 1) << "rewound to the first step and forward again";
    EXPECT_EQ(EventParams("uiInteraction", "UIName"), (std::vector<std::string>{"qStart", "qStart"}));
    // The target is still registered when the arrow step starts again, so it has no reason to lock
    // everything.
    EXPECT_FALSE(Locks().LockAllTemporary);
    Step();
    Step();
    EXPECT_EQ(Arrows(), 1u) << "one arrow: the old one went with the reset";
}

// Without an earlier object arrow the step logs the problem and stays unfinished at index 0; it is
// not skipped. The capture begins before Start because Start already runs the step.
TEST_F(TutorialPointerElementsTest, AHighlightOfTheLastObjectArrowNeedsSuchAnArrow) {
    testing::LogCapture log;
    Start(R"({"$type": "Tolvan.HighlightObjectAddonElement", "useViewIdFromLastArrowOnObject": true,
              "blockUntilInteracted": true})",
          Quest(71001));
    EXPECT_TRUE(
        log.AnyContains("HighlightObjectAddonElement: useViewIdFromLastArrowOnObject set, but no view-id set?"));
    EXPECT_EQ(Current(), 0);
    EXPECT_FALSE(addon->Elements().at(0)->IsFinished());
}

TEST_F(TutorialPointerElementsTest, TheLeavingNpcIsOrderedAwayOnceAlsoWhenTheQuestIsRemoved) {
    Game::Tutorials().ActiveTutorialQuests = {71001};
    Game::TutorialManager().ActivateClientsideQuestAddon([] {
        // The 30 second delay holds the tutorial at its first step and no frame is run, so the NPC
        // step is never reached before the removal.
        auto quest = Quest(71001);
        quest->prefab = Template(R"({"$type": "Tolvan.DelayAddonElement", "delaySeconds": 30},
                                    {"$type": "Tolvan.HandleAntagonistLeavingAddonElement", "npcDescId": 3007})");
        return quest;
    }());
    // Capturing begins after the activation, so what is counted comes from the removal. No NPC
    // 3007 exists here, and the message about skipping its movement serves as the trace of the
    // attempt.
    testing::LogCapture log;
    Game::EventBus().Post<TolvanEvent::TutorialRemoved>(71001);
    std::size_t walks = 0;
    // The entries are counted, because a simple search could not tell one order from two.
    for (const auto& entry : log.Entries())
        if (entry.message.find("Skipping npc movement, due to npc not found with descId: 3007") != std::string::npos)
            ++walks;
    EXPECT_EQ(walks, 1u) << "a tutorial never reached still sends its NPC away, once";
}

// With no cargo there is no filled crate to wait for, so the step completes during Start. The
// camera step then holds index 1 and keeps the tutorial active.
TEST_F(TutorialPointerElementsTest, ACrateSkipWithNoFilledCrateLetsTheTutorialGoOn) {
    Game::Cargoboards().Data.Cargos = {};
    Start(R"({"$type": "Tolvan.CargoboardSlotSkipAddonElement", "checkIfSlotIsFilled": 1},
             {"$type": "Tolvan.LockCameraAddonElement"})",
          Quest(71001));
    EXPECT_EQ(Current(), 1);
    EXPECT_TRUE(Game::TutorialManager().IsAnyAddonActive());
}

}  // namespace
}  // namespace tolvan
