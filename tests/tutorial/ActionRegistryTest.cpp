// Tutorial targets by name: actions left for an identifier run once, at its next
// registration, in the order they were left; a registration belongs to its object.

#include "tutorial/ActionRegistry.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "core/Game.h"
#include "support/LogCapture.h"
#include "support/TestIsolation.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/UiElementIdentifier.h"
#include "tutorial/WorldObjectIdentifier.h"

namespace tolvan {
namespace {

class ActionRegistryTest : public engine::testing::EngineTest {
protected:
    // Run on the object named Button, Record("first") leaves the line "first@Button", so one
    // comparison checks both order and target. The name is captured by value because the action
    // may run long after the call; the fixture is captured by address and must outlive it.
    ActionRegistry::Action Record(const std::string& name) {
        return [this, name](engine::GameObject& object) { ran.push_back(name + "@" + object.name()); };
    }

    // This name is the prefix of the registry's error texts, which the tests below match word for
    // word.
    ActionRegistry registry{"UiRegistry"};
    std::vector<std::string> ran;
};

TEST_F(ActionRegistryTest, WaitingActionsRunOnceInOrderAtTheNextRegistration) {
    registry.ExecuteOnElementByIdentifier("HUD.WorldMapButton", Record("first"));
    registry.ExecuteOnElementByIdentifier("HUD.WorldMapButton", Record("second"));
    EXPECT_TRUE(ran.empty());
    auto* button = engine::GameObject::Create("Button");
    registry.RegisterIdentifier("HUD.WorldMapButton", *button);
    EXPECT_EQ(ran, (std::vector<std::string>{"first@Button", "second@Button"}));
    EXPECT_FALSE(registry.HasPendingActions("HUD.WorldMapButton"));
    registry.ExecuteOnElementByIdentifier("HUD.WorldMapButton", Record("now"));
    EXPECT_EQ(ran.back(), "now@Button") << "a registered target runs the action at once";
    // Taking the button out and putting it back would show a replay: the three lines are first,
    // second and now, and a fourth would mean an action was kept after it ran.
    registry.UnregisterIdentifier("HUD.WorldMapButton", *button);
    registry.RegisterIdentifier("HUD.WorldMapButton", *button);
    EXPECT_EQ(ran.size(), 3u) << "nothing ran twice";
}

TEST_F(ActionRegistryTest, AnActionLeftWhileTheWaitingOnesRunWaitsForTheNextRegistration) {
    // This runs inside RegisterIdentifier and dereferences the lookup, so the registration must be
    // in place before the waiting actions run. It takes its own target out first: with the target
    // still registered, the inner action would run at once instead of waiting.
    registry.ExecuteOnElementByIdentifier("Target", [this](engine::GameObject&) {
        ran.push_back("outer");
        registry.UnregisterIdentifier("Target", *registry.GetElementByIdentifier("Target"));
        registry.ExecuteOnElementByIdentifier("Target", Record("inner"));
    });
    auto* target = engine::GameObject::Create("Target");
    registry.RegisterIdentifier("Target", *target);
    EXPECT_EQ(ran, std::vector<std::string>{"outer"});
    // The pass that ran the outer action must neither pick up what was added during it nor wipe it
    // when the pass ends, so the inner action is still waiting here.
    EXPECT_TRUE(registry.HasPendingActions("Target"));
    registry.RegisterIdentifier("Target", *target);
    EXPECT_EQ(ran.back(), "inner@Target");
}

TEST_F(ActionRegistryTest, ASecondObjectUnderAnIdentifierIsRefusedAndCannotRemoveTheFirst) {
    testing::LogCapture log;
    auto* first = engine::GameObject::Create("First");
    auto* second = engine::GameObject::Create("Second");
    registry.RegisterIdentifier("WorldMap.TravelToAZButton", *first);
    registry.RegisterIdentifier("WorldMap.TravelToAZButton", *second);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "UiRegistry: Tried to register tutorial ui element twice with the same name: "
                             "WorldMap.TravelToAZButton"));
    // The second object was refused, yet it still asks to be unregistered, so removal has to
    // compare the object and not just the identifier.
    registry.UnregisterIdentifier("WorldMap.TravelToAZButton", *second);
    EXPECT_EQ(registry.GetElementByIdentifier("WorldMap.TravelToAZButton"), first)
        << "the refused duplicate's disable leaves the first registration";
}

TEST_F(ActionRegistryTest, AGoneObjectCountsAsAbsentAndGivesWayToANewRegistration) {
    auto* old = engine::GameObject::Create("Old");
    registry.RegisterIdentifier("Target", *old);
    // The object dies without unregistering, which leaves its identifier pointing at something
    // gone. From here a new action has to wait as if nothing were registered, and the next
    // registration must take the place over rather than be refused as a duplicate.
    engine::Object::DestroyImmediate(old);
    registry.ExecuteOnElementByIdentifier("Target", Record("waiting"));
    EXPECT_TRUE(ran.empty());
    testing::LogCapture log;
    auto* fresh = engine::GameObject::Create("Fresh");
    registry.RegisterIdentifier("Target", *fresh);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "twice"));
    EXPECT_EQ(ran, std::vector<std::string>{"waiting@Fresh"});
}

struct UnregisterCase {
    const char* name;
    bool ignoreUnknown;
    bool logged;
};

class ActionRegistryUnregisterTest : public ActionRegistryTest, public ::testing::WithParamInterface<UnregisterCase> {};

TEST_P(ActionRegistryUnregisterTest, UnregisteringAnUnknownIdentifierIsLoggedUnlessIgnored) {
    testing::LogCapture log;
    auto* object = engine::GameObject::Create("Object");
    // Leaving an action does not make the identifier a registered one, so the call below still
    // meets an unknown identifier.
    registry.ExecuteOnElementByIdentifier("Unknown", Record("kept"));
    registry.UnregisterIdentifier("Unknown", *object, GetParam().ignoreUnknown);
    EXPECT_EQ(log.Contains(engine::LogType::Error,
                           "UiRegistry: Tried to unregister tutorial ui element, but is not registered: Unknown"),
              GetParam().logged);
    EXPECT_TRUE(registry.HasPendingActions("Unknown")) << "waiting actions are not touched";
    // Dropping actions that have not run takes this call; unregistering leaves them waiting.
    registry.ClearExecuteOnElement("Unknown");
    EXPECT_FALSE(registry.HasPendingActions("Unknown"));
}

INSTANTIATE_TEST_SUITE_P(Flags, ActionRegistryUnregisterTest,
                         ::testing::Values(UnregisterCase{"Logged", false, true},
                                           UnregisterCase{"Ignored", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Objects marked in the editor: a UI object is a target while enabled, a world object from
// its creation to its destruction, hidden or not.
class IdentifierComponentTest : public engine::testing::EngineTest {
protected:
    // The engine goes first, while the registries still exist, so that marked objects left alive,
    // such as the button, can leave them before the process state is reset.
    void TearDown() override {
        EngineTest::TearDown();
        testing::TestIsolation::ResetProcessState();
    }
    template <class Marker>
    static engine::GameObject* Marked(const char* name, std::string Marker::*field, const char* identifier) {
        // The object is inactive while the marker is added, because a UI marker registers when it
        // is enabled and would do so before its identifier is set. Marker is deduced from the
        // member pointer: &UiElementIdentifier::identifier makes it UiElementIdentifier, and the
        // same pointer then says which field to fill.
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Marker>()->*field = identifier;
        object->SetActive(true);
        return object;
    }
};

TEST_F(IdentifierComponentTest, AUiObjectIsATargetWhileEnabledAndAWorldObjectUntilItIsDestroyed) {
    ActionRegistry& ui = Game::TutorialManager().UiRegistry;
    ActionRegistry& world = Game::TutorialManager().WorldRegistry;
    engine::GameObject* button = Marked("Button", &UiElementIdentifier::identifier, "Shop.BuyButton");
    engine::GameObject* well = Marked("Well", &WorldObjectIdentifier::worldIdentifier, "Farm.Well");
    EXPECT_EQ(ui.GetElementByIdentifier("Shop.BuyButton"), button);
    EXPECT_EQ(world.GetElementByIdentifier("Farm.Well"), well);
    EXPECT_EQ(ui.GetElementByIdentifier("Farm.Well"), nullptr) << "each registry holds its own kind";

    button->SetActive(false);
    well->SetActive(false);
    EXPECT_EQ(ui.GetElementByIdentifier("Shop.BuyButton"), nullptr);
    EXPECT_EQ(world.GetElementByIdentifier("Farm.Well"), well) << "hiding a world object keeps it";
    button->SetActive(true);
    EXPECT_EQ(ui.GetElementByIdentifier("Shop.BuyButton"), button);

    // The lookup alone would also be empty for an object that is merely gone. The log adds that
    // the well, destroyed while hidden, did not try to unregister an identifier the registry no
    // longer knew.
    testing::LogCapture log;
    engine::Object::DestroyImmediate(well);
    EXPECT_FALSE(world.GetElementByIdentifier("Farm.Well"));
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Tried to unregister"));
}

}  // namespace
}  // namespace tolvan
