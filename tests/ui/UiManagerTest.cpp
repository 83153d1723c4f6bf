// The window manager's creation of elements under its dynamic parent, and the one-shot
// post-creation hook of the UI element base as the enable step and CreateChild<T> share it.

#include "ui/kernel/UiManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "engine/EngineTestSupport.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "support/LogCapture.h"
#include "ui/kernel/BaseUi.h"
#include "ui/TestUiElements.h"

namespace tolvan {
namespace {

using engine::GameObject;
using engine::Template;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PlainWidget;
using testing::RecordingUi;
using testing::TakeUiJournal;
using testing::UiJournal;
using testing::WindowUi;

// Builds the template JSON for one object with a single component. Node("w", "Test.WindowUi")
// gives the name "w", active true, no children, and a component of that type with the label "w".
// The label equals the name so that journal entries can be matched to the object.
nlohmann::json Node(const std::string& name, const std::string& type, bool active = true,
                    nlohmann::json children = nlohmann::json::array()) {
    nlohmann::json component = {{"$type", type}};
    // The plain widget gets no label; the other test types write theirs into the journal.
    if (type != "Test.PlainWidget") component["label"] = name;
    return {{"name", name}, {"active", active}, {"components", {component}}, {"children", children}};
}

// Notes "hook:<label>" for the element it reaches.
BaseUi::PostAwakeHook NotingHook() {
    // The cast is checked because the hook receives the element by its base type. An element that
    // is no RecordingUi is noted as "hook:?" instead of failing.
    return [](BaseUi* element) {
        auto* recording = dynamic_cast<RecordingUi*>(element);
        UiJournal().push_back("hook:" + (recording ? recording->label : std::string("?")));
    };
}

// Fixture with a canvas root and a UiManager for testing element creation. Elements and hooks
// write to a journal that lies outside the fixture, and the pending hook is a static member of
// BaseUi. Both therefore outlive a test and are reset around each one.
class UiManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing::RegisterTestUiTypes();
        // Clears entries left by an earlier test, so the exact lists below start from nothing.
        UiJournal().clear();
        BaseUi::OnPostAwake = nullptr;
        root = GameObject::CreateWithRectTransform("UI");
        root->AddComponent<engine::Canvas>();
        manager = root->AddComponent<UiManager>();
    }
    void TearDown() override {
        // A test may end with its hook still pending, as the last one here does. Without this
        // reset, an element of the next test could take it.
        BaseUi::OnPostAwake = nullptr;
        EngineTest::TearDown();
    }

    GameObject* root = nullptr;
    UiManager* manager = nullptr;
};

// Nothing in SetUp registers the manager explicitly. Adding the component is enough.
TEST_F(UiManagerTest, BecomesTheGamesWindowManagerWhenItWakes) { EXPECT_EQ(Game::UI().Get(), manager); }

// Where CreateChild puts a new element.
enum class ParentCase { None, DynamicContainer, DestroyedContainer, Given };

// Runs the parent test once for each case, on top of the same set-up.
class UiManagerParentTest : public UiManagerTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(UiManagerParentTest, CreatesUnderTheGivenParentElseTheDynamicParent) {
    GameObject* container = GameObject::CreateWithRectTransform("DynamicElements", root->transform());
    GameObject* given = GameObject::CreateWithRectTransform("Given", root->transform());
    engine::Transform* parent = nullptr;
    // The expected fallback is the manager's own transform, as long as no usable container is set.
    engine::Transform* dynamicParent = root->transform();
    switch (GetParam()) {
        case ParentCase::None: break;
        case ParentCase::DynamicContainer:
            manager->dynamicElements = container;
            dynamicParent = container->transform();
            break;
        // The field is set first and the container destroyed afterwards, so the manager holds a
        // reference to a dead object. It has to notice this and fall back to the root.
        case ParentCase::DestroyedContainer:
            manager->dynamicElements = container;
            engine::Object::DestroyImmediate(container);
            break;
        // The container is set here too, so the test shows that a given parent wins over it and
        // not merely over the root.
        case ParentCase::Given:
            manager->dynamicElements = container;
            dynamicParent = container->transform();
            parent = given->transform();
            break;
    }
    // DynamicParent ignores the parent passed to CreateChild: in the Given case it is still the
    // container, although the window goes elsewhere.
    EXPECT_EQ(manager->DynamicParent(), dynamicParent);

    WindowUi* window = manager->CreateChild<WindowUi>(Template(Node("Window", "Test.WindowUi")), parent);

    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent(), parent != nullptr ? parent : dynamicParent);
    // An instance carries the template's name with "(Clone)" appended. Code that looks for
    // elements by name has to allow for that.
    EXPECT_EQ(window->name(), "Window(Clone)");
}

INSTANTIATE_TEST_SUITE_P(Parents, UiManagerParentTest,
                         ::testing::Values(ParentCase::None, ParentCase::DynamicContainer,
                                           ParentCase::DestroyedContainer, ParentCase::Given),
                         [](const ::testing::TestParamInfo<ParentCase>& info) {
                             // The returned text becomes part of the test name, so it has to be
                             // unique and made of letters and digits only.
                             switch (info.param) {
                                 case ParentCase::None: return "NoContainer";
                                 case ParentCase::DynamicContainer: return "DynamicContainer";
                                 case ParentCase::DestroyedContainer: return "DestroyedContainer";
                                 case ParentCase::Given: return "GivenParent";
                             }
                             // Reached only for a value outside the enum. It gives the lambda a
                             // result on that path as well.
                             return "Unknown";
                         });

TEST_F(UiManagerTest, ActiveRootTakesTheHookInItsEnableStepBeforeItsChildren) {
    BaseUi::OnPostAwake = NotingHook();
    const Template window(Node("w", "Test.WindowUi", true, {Node("m", "Test.MenuUi")}));

    WindowUi* created = manager->CreateChild<WindowUi>(window, nullptr);

    ASSERT_NE(created, nullptr);
    // The hook is used up by the time CreateChild returns, so CreateChild must not run it a second
    // time for the same element.
    EXPECT_FALSE(BaseUi::OnPostAwake);
    // The hook comes before the root's own subscribing, so it can prepare the element first. The
    // child is enabled afterwards and finds no hook left.
    EXPECT_THAT(TakeUiJournal(),
                ElementsAre("hook:w", "w.OnSubscribe", "w.OnEnableUi", "m.OnSubscribe", "m.OnEnableUi"));
}

TEST_F(UiManagerTest, InactiveRootGetsTheHookFromCreateChildAndRunsItOnlyOnce) {
    BaseUi::OnPostAwake = NotingHook();
    // An inactive root has no enable step during creation, so CreateChild itself has to deliver
    // the hook.
    const Template window(Node("w", "Test.WindowUi", false));

    WindowUi* created = manager->CreateChild<WindowUi>(window, nullptr);

    ASSERT_NE(created, nullptr);
    EXPECT_FALSE(BaseUi::OnPostAwake);
    EXPECT_THAT(TakeUiJournal(), ElementsAre("hook:w"));
    // The later activation goes through the enable step, but the hook is spent and only the
    // regular calls follow.
    created->gameObject()->SetActive(true);
    EXPECT_THAT(TakeUiJournal(), ElementsAre("w.OnSubscribe", "w.OnEnableUi"));
    // A further element does not get the old hook either, which shows that the slot was emptied
    // and not just skipped for the first element.
    manager->CreateChild<WindowUi>(Template(Node("next", "Test.WindowUi")), nullptr);
    EXPECT_THAT(TakeUiJournal(), ElementsAre("next.OnSubscribe", "next.OnEnableUi"));
}

TEST_F(UiManagerTest, AnyElementThatBecomesEnabledTakesThePendingHook) {
    WindowUi* waiting = manager->CreateChild<WindowUi>(Template(Node("waiting", "Test.WindowUi", false)), nullptr);
    ASSERT_NE(waiting, nullptr);
    // Installed after the element was created, so only the enable step can pick it up. The hook is
    // not bound to the element it was meant for: whichever is enabled first takes it.
    BaseUi::OnPostAwake = NotingHook();

    waiting->gameObject()->SetActive(true);
    waiting->gameObject()->SetActive(false);

    EXPECT_FALSE(BaseUi::OnPostAwake);
    // Disabling mirrors enabling: OnDisableUi runs first and OnUnsubscribe last.
    EXPECT_THAT(TakeUiJournal(), ElementsAre("hook:waiting", "waiting.OnSubscribe", "waiting.OnEnableUi",
                                             "waiting.OnDisableUi", "waiting.OnUnsubscribe"));
}

TEST_F(UiManagerTest, AHookInstalledByTheRunningHookWaitsForTheNextElement) {
    BaseUi::OnPostAwake = [](BaseUi* element) {
        UiJournal().push_back("first:" + dynamic_cast<RecordingUi*>(element)->label);
        // Replaces the hook while the first one is still running. The slot has to be emptied
        // before the call, since emptying it afterwards would erase this new hook.
        BaseUi::OnPostAwake = [](BaseUi* next) {
            UiJournal().push_back("second:" + dynamic_cast<RecordingUi*>(next)->label);
        };
    };

    // Both elements are inactive, so each creation delivers exactly one hook: "a" takes the first,
    // "b" the one installed meanwhile.
    manager->CreateChild<WindowUi>(Template(Node("a", "Test.WindowUi", false)), nullptr);
    manager->CreateChild<WindowUi>(Template(Node("b", "Test.WindowUi", false)), nullptr);

    EXPECT_THAT(TakeUiJournal(), ElementsAre("first:a", "second:b"));
    EXPECT_FALSE(BaseUi::OnPostAwake);
}

TEST_F(UiManagerTest, ARootWithoutTheRequestedComponentIsAnErrorAndGivesNothing) {
    tolvan::testing::LogCapture log;

    // The template is valid but its root is a menu, not the requested window. The caller gets null
    // and an error that names both the instance and the missing type.
    EXPECT_EQ(manager->CreateChild<WindowUi>(Template(Node("menu", "Test.MenuUi")), nullptr), nullptr);
    // An empty template takes a separate path with its own message, and also ends in null.
    EXPECT_EQ(manager->CreateChild<WindowUi>(Template(), nullptr), nullptr);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "CreateChild: menu(Clone) has no component Test.WindowUi"));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the template is empty"));
}

TEST_F(UiManagerTest, ARootWithoutAUiElementLeavesTheHookPending) {
    BaseUi::OnPostAwake = NotingHook();

    // The widget is created and active, but it is not a UI element that could take the hook.
    PlainWidget* widget = manager->CreateChild<PlainWidget>(Template(Node("plain", "Test.PlainWidget")), nullptr);

    ASSERT_NE(widget, nullptr);
    // The hook stays installed for the next UI element and is not dropped with this creation.
    EXPECT_TRUE(BaseUi::OnPostAwake);
    EXPECT_THAT(TakeUiJournal(), IsEmpty());
}

}  // namespace
}  // namespace tolvan
