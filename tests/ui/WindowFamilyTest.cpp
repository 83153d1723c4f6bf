// The window family as the login and scene travel use it: the game's button under the
// interaction lock and its tap spacing, the shipped notification and one-button popups,
// opening single elements through the window manager, and the window stack.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/loca/LocaSources.h"
#include "core/TravelServices.h"
#include "engine/EngineTestSupport.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerEventData.h"
#include "support/TestBundles.h"
#include "support/LocaTables.h"
#include "support/LogCapture.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/LockManager.h"
#include "ui/popups/NotificationPopup.h"
#include "ui/popups/SimpleTextPopup.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the real popups, tooltip and buttons from the shipped content under a small UI root with
// one UiManager. Most tests open an element through the manager, whose setup callback fills it in
// before it is shown, then tap its buttons and look at what ran and what is still open. Taps pass
// through the global lock manager and through each button's own clock, so tests that tap the same
// button again have to mind the server time between taps. The content directory is found from this
// source file: three parents up lead out of tests/ui to the directory that holds both tests and
// content.
const std::filesystem::path ShippedContent =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";

// A press and release over the button, as the event system delivers it.
void Tap(TolvanButton* button) {
    engine::PointerEventData data;
    // The handler is called directly, with no raycast and no hit test, so only the button's own
    // conditions decide whether the tap counts.
    button->OnPointerClick(data);
}

// Collects the buttons in sibling order, which is the order they were added in, and tests rely on
// that when they index the result.
std::vector<TolvanButton*> ButtonsIn(engine::Transform* container) {
    std::vector<TolvanButton*> buttons;
    for (int i = 0; i < container->childCount(); ++i) {
        GameObject* child = container->GetChild(i)->gameObject();
        // A child whose destruction was requested stays in the hierarchy until the frame ends.
        // Without this line, buttons that a new Setup has just removed would still be counted.
        if (child->IsDestroyRequested()) continue;
        if (auto* button = child->GetComponent<TolvanButton>()) buttons.push_back(button);
    }
    return buttons;
}

// Builds the root, its dynamic container and the manager anew for each test. Much of what SetUp
// touches is shared by the process (texts, preferences, content root, visual database, locks), so
// every addition there needs its counterpart in TearDown.
class WindowFamilyTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
        testing::UseEnglishTable({
            {"notice.header", "Notice"},
            {"notice.body", "Something happened."},
            {"buttons.ok", "OK"},
            {"buttons.cancel", "Cancel"},
        });
        RegisterClientTypes();
        engine::Resources::SetContentRoot(ShippedContent);
        UiManager::BindFeatureWindowHolders();
        testing::TestBundles::UseAppVisualDatabase();
        // Locks are global state; a lock left on by an earlier test would make every ordinary tap
        // here fail.
        Game::LockManager() = LockManager();
        root = GameObject::CreateWithRectTransform("UI");
        container = GameObject::CreateWithRectTransform("Dynamic", root->transform());
        manager = root->AddComponent<UiManager>();
        // Opened elements are parented to this container, so it has to be set before any test
        // opens one.
        manager->dynamicElements = container;
        // Server time starts well past the first tap's spacing.
        Step(2.0);
    }
    void TearDown() override {
        Game::LockManager() = LockManager();
        // The base ends the scene's run while the visual database, content root and texts are
        // still in place, so whatever is torn down there can still reach them.
        EngineTest::TearDown();
        testing::TestBundles::ReleaseAppVisualDatabase();
        engine::Resources::SetContentRoot({});
        Loca::ResetInstance();
        Loca::SetSources(LocaSources::Default());
        engine::Preferences::UseStore(nullptr);
    }

    // Opens the notification with fixed texts and lets the caller add the buttons. Setup has to
    // come first because it removes the buttons of the previous use. The callback is held by
    // reference, which works because OpenElement runs it before returning.
    NotificationPopup* OpenNotice(std::function<void(NotificationPopup&)> buttons) {
        return manager->OpenElement<NotificationPopup>([&](NotificationPopup& popup) {
            popup.Setup("notice.header", "notice.body");
            buttons(popup);
        });
    }

    GameObject* root = nullptr;
    GameObject* container = nullptr;
    UiManager* manager = nullptr;
};

TEST_F(WindowFamilyTest, NotificationPopupShowsTheTextsAndOneButtonPerCall) {
    NotificationPopup* popup = OpenNotice([](NotificationPopup& p) {
        // The first button is made without an action and the second with one that does nothing;
        // both forms must give a visible, labelled button.
        p.SetupNewButton(NotificationPopup::ButtonType::TextButtonRed, "buttons.cancel");
        p.SetupNewButton(NotificationPopup::ButtonType::TextButtonBlue, "buttons.ok", [] {});
    });

    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(popup->header->HeaderText->text(), "Notice");
    EXPECT_EQ(popup->messageText->text(), "Something happened.");
    EXPECT_TRUE(popup->header->CloseButton->gameObject()->activeSelf());
    const std::vector<TolvanButton*> buttons = ButtonsIn(popup->buttonsContainer.Get());
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->TextComponent->text(), "Cancel");
    EXPECT_EQ(buttons[1]->TextComponent->text(), "OK");
    // Each button is a copy with its own label; the templates stay as they were.
    EXPECT_NE(buttons[0]->TextComponent.Get(), popup->redButton->TextComponent.Get());
    EXPECT_EQ(popup->redButton->TextComponent->text(), "");
    // Buttons made by the popup opt out of the interaction lock, so a question can still be
    // answered while a tutorial has the rest of the UI locked.
    EXPECT_TRUE(buttons[0]->IgnoreTutorialLock);
}

TEST_F(WindowFamilyTest, NotificationPopupButtonRunsItsActionThenCloses) {
    struct Case {
        const char* name;
        bool withAction;
    };
    std::vector<std::string> seen;
    bool listening = false;
    for (const Case& c : {Case{"with action", true}, Case{"without action", false}}) {
        SCOPED_TRACE(c.name);
        seen.clear();
        NotificationPopup* popup = OpenNotice([&](NotificationPopup& p) {
            std::function<void()> action;
            if (c.withAction) {
                // Notes whether the popup was still shown at the moment the action ran, which
                // tells an action run before the close from one run after it. The reference to the
                // popup stays valid because the manager keeps the instance.
                action = [&seen, &p] { seen.push_back(p.IsShown ? "action while shown" : "action after close"); };
            }
            p.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, "buttons.ok", action);
        });
        ASSERT_NE(popup, nullptr);
        // The one instance is reused for the second case.
        if (!std::exchange(listening, true)) {
            // Subscribed once only: the subscription stays on the reused popup, and a second one
            // would record "closed" twice in the later case.
            popup->OnFullyClosed.Subscribe([&seen](BaseUiElement*) { seen.push_back("closed"); });
        }
        const std::vector<TolvanButton*> buttons = ButtonsIn(popup->buttonsContainer.Get());
        ASSERT_EQ(buttons.size(), 1u);

        Tap(buttons[0]);

        if (c.withAction) {
            EXPECT_THAT(seen, ElementsAre("action while shown", "closed"));
        } else {
            EXPECT_THAT(seen, ElementsAre("closed"));
        }
        EXPECT_FALSE(popup->IsShown);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        Step(2.0);
    }
}

// The action reopens the same popup instance while the click on its first button is still being
// handled. The close that normally follows an action must then be skipped, or it would shut the
// second question before anyone could answer it.
TEST_F(WindowFamilyTest, ANotificationButtonWhoseActionAsksTheNextQuestionLeavesItOpen) {
    bool confirmed = false;
    NotificationPopup* popup = OpenNotice([&](NotificationPopup& first) {
        first.SetupNewButton(NotificationPopup::ButtonType::TextButtonBlue, "buttons.ok", [&] {
            OpenNotice([&](NotificationPopup& second) {
                second.SetupNewButton(NotificationPopup::ButtonType::TextButtonGreen, "buttons.ok",
                                      [&] { confirmed = true; });
            });
        });
    });
    ASSERT_NE(popup, nullptr);
    // at() throws on an empty list, which gtest reports as a failure, where plain indexing would
    // be undefined.
    Tap(ButtonsIn(popup->buttonsContainer.Get()).at(0));
    Step(2.0);

    EXPECT_TRUE(popup->IsShown);
    const std::vector<TolvanButton*> buttons = ButtonsIn(popup->buttonsContainer.Get());
    // One button, not two: the second Setup replaced the first question's button with its own, and
    // tapping it must reach the new action.
    ASSERT_EQ(buttons.size(), 1u);
    Tap(buttons[0]);
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(popup->IsShown);
}

TEST_F(WindowFamilyTest, NotificationPopupSetupRemovesEarlierButtonsAndRefusesUnknownTypes) {
    tolvan::testing::LogCapture log;
    NotificationPopup* popup = OpenNotice([](NotificationPopup& p) {
        p.SetupNewButton(NotificationPopup::ButtonType::TextButtonRed, "buttons.cancel");
        p.SetupNewButton(NotificationPopup::ButtonType::TextButtonRed, "buttons.cancel");
    });
    ASSERT_NE(popup, nullptr);
    // Hides the close button on purpose, so that finding it active after the next Setup shows that
    // Setup brings it back.
    popup->ShowCloseButton(false);

    popup->Setup("notice.header", "notice.body");
    // The value 7 is no known button type. The call gives null, adds nothing to the container and
    // logs the number; the empty container also shows that both earlier red buttons are gone.
    EXPECT_EQ(popup->SetupNewButton(static_cast<NotificationPopup::ButtonType>(7), "buttons.ok"), nullptr);

    EXPECT_THAT(ButtonsIn(popup->buttonsContainer.Get()), IsEmpty());
    EXPECT_TRUE(popup->header->CloseButton->gameObject()->activeSelf());
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "NotificationPopup: Trying to create button that is not implemented: 7"));
}

TEST_F(WindowFamilyTest, OpenElementReusesTheInstanceAndRunsTheSetupBeforeEachOpen) {
    std::vector<std::string> seen;
    NotificationPopup* first = manager->OpenElement<NotificationPopup>(
        [&](NotificationPopup& p) { seen.push_back(p.IsShown ? "setup while shown" : "setup before open"); });
    ASSERT_NE(first, nullptr);
    // Closing hides the popup without giving up the instance, so the next OpenElement finds it and
    // runs the setup on it while it is not shown.
    first->Close();
    NotificationPopup* second = manager->OpenElement<NotificationPopup>(
        [&](NotificationPopup& p) { seen.push_back(p.IsShown ? "setup while shown" : "setup before open"); });

    EXPECT_EQ(first, second);
    EXPECT_THAT(seen, ElementsAre("setup before open", "setup before open"));
    EXPECT_EQ(second->transform()->parent(), container->transform());
}

TEST_F(WindowFamilyTest, ACachedElementIsHiddenUntilOpenedAndMadeAnewAfterDispose) {
    SimpleTextPopup* cached = manager->GetUiElementInstance<SimpleTextPopup>();
    ASSERT_NE(cached, nullptr);
    EXPECT_FALSE(cached->gameObject()->activeSelf());
    // A handle is kept rather than comparing pointers later: it turns empty when its object is
    // destroyed, whereas a new popup might land on the old address.
    const engine::Handle<SimpleTextPopup> old(cached);

    manager->Dispose();
    // Gives the destruction requested by Dispose a frame to take effect before a new popup is
    // asked for.
    Step();
    SimpleTextPopup* fresh = manager->OpenElement<SimpleTextPopup>();

    EXPECT_FALSE(old);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
}

TEST_F(WindowFamilyTest, AnElementTypeWithoutTemplateIsAnErrorAndOpensNothing) {
    tolvan::testing::LogCapture log;

    // BaseWindow has no template of its own in the visual database, so there is nothing to
    // instantiate; the caller gets null and must be ready for it.
    EXPECT_EQ(manager->OpenElement<BaseWindow>(), nullptr);

    EXPECT_TRUE(log.Contains(engine::LogType::Error, "UiManager: no template for Tolvan.BaseWindow"));
}

TEST_F(WindowFamilyTest, SimpleTextPopupClosesOnConfirmOnlyWhenAsked) {
    for (const bool autoClose : {true, false}) {
        SCOPED_TRACE(autoClose ? "auto close" : "stays open");
        int confirmed = 0;
        SimpleTextPopup* popup = manager->OpenElement<SimpleTextPopup>([&](SimpleTextPopup& p) {
            p.Setup("notice.header", "notice.body", "buttons.ok", autoClose, [&confirmed] { ++confirmed; });
        });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->messageText->text(), "Something happened.");
        EXPECT_EQ(popup->okButton->TextComponent->text(), "OK");

        Tap(popup->okButton.Get());
        // Longer than the button's spacing of 1000 ms. Without it the second tap in the "stays
        // open" case would be refused and the count would stay at 1.
        Step(1.5);
        if (!autoClose) Tap(popup->okButton.Get());

        EXPECT_EQ(confirmed, autoClose ? 1 : 2);
        // With auto close one tap confirms and hides the popup. Without it the popup stays up, and
        // each accepted tap runs the action again, which makes two.
        EXPECT_EQ(popup->IsShown, !autoClose);
        popup->Close();
        Step(1.5);
    }
}

// The button's taps under the lock and its spacing (1000 ms of server time by default).
TEST_F(WindowFamilyTest, TolvanButtonTakesTapsOnlyUnderTheLockAndTheSpacing) {
    struct Case {
        const char* name;
        // Receives the button's object as well, because one row locks the UI to that very button.
        std::function<void(LockManager&, GameObject* button)> lock;
        bool ignoreLock;
        bool interactable;
        // Seconds to step before each tap, counted from the previous tap; 0.0 taps at once. The
        // number of entries is the number of taps.
        std::vector<double> gapsBeforeTaps;
        int accepted;
    };
    // The spacing runs from the last accepted tap and must be exceeded, not just met. Gaps of 0.0,
    // 0.5 and 0.4 put the taps at 0, 0.5 and 0.9 s, so only the first counts, and a gap of exactly
    // 1.0 s is still refused. With 1.1 s each time all three pass.
    const std::vector<Case> cases = {
        {"free, far apart", [](LockManager&, GameObject*) {}, false, true, {0.0, 1.1, 1.1}, 3},
        {"exactly the spacing is too soon", [](LockManager&, GameObject*) {}, false, true, {0.0, 1.0}, 1},
        {"within the spacing", [](LockManager&, GameObject*) {}, false, true, {0.0, 0.5, 0.4}, 1},
        {"ui locked", [](LockManager& l, GameObject*) { l.UiLockAll = true; }, false, true, {0.0, 1.5}, 0},
        {"everything locked", [](LockManager& l, GameObject*) { l.LockAll = true; }, false, true, {0.0}, 0},
        {"locked, but ignores the lock", [](LockManager& l, GameObject*) { l.LockAll = true; }, true, true, {0.0}, 1},
        {"locked to this button",
         [](LockManager& l, GameObject* b) { l.UiLockToUiElement = b; },
         false,
         true,
         {0.0},
         1},
        {"locked to another object",
         [](LockManager& l, GameObject*) { l.UiLockToUiElement = GameObject::CreateWithRectTransform("Other"); },
         false,
         true,
         {0.0},
         0},
        {"world lock on some descs",
         [](LockManager& l, GameObject*) { l.WorldLockToDescId = {12}; },
         false,
         true,
         {0.0},
         0},
        {"not interactable", [](LockManager&, GameObject*) {}, false, false, {0.0, 1.5}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an unlocked state; otherwise the lock of the previous row would
        // carry over and be mixed with the new one.
        Game::LockManager() = LockManager();
        // A new button per row also means a new click clock, so taps of one row never hold back
        // those of the next.
        GameObject* object = GameObject::CreateWithRectTransform("Button", container->transform());
        auto* button = object->AddComponent<TolvanButton>();
        button->IgnoreTutorialLock = c.ignoreLock;
        button->SetInteractable(c.interactable);
        int accepted = 0;
        button->AddListener([&accepted] { ++accepted; });
        // Comes after the button is made, since a lock can name it as the one element left usable.
        c.lock(Game::LockManager(), object);

        for (const double gap : c.gapsBeforeTaps) {
            if (gap > 0.0) Step(gap);
            Tap(button);
        }

        EXPECT_EQ(accepted, c.accepted);
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(WindowFamilyTest, ARefusedTapLeavesTheSpacingClockAlone) {
    auto* button = GameObject::CreateWithRectTransform("Button", container->transform())->AddComponent<TolvanButton>();
    int accepted = 0;
    button->AddListener([&accepted] { ++accepted; });
    // Two listeners on purpose: one accepted tap runs both, so the expected count of 2 stands for
    // a single tap.
    button->AddListener([&accepted] { ++accepted; });

    Game::LockManager().UiLockAll = true;
    // Refused by the lock. If this tap had set the click time, the next one, made without any step
    // in between, would fall within the spacing and the count would be 0.
    Tap(button);
    Game::LockManager().UiLockAll = false;
    Tap(button);

    EXPECT_EQ(accepted, 2);
}

TEST_F(WindowFamilyTest, ATapAfterTheClockWentBackIsAccepted) {
    auto* button = GameObject::CreateWithRectTransform("Button", container->transform())->AddComponent<TolvanButton>();
    int accepted = 0;
    button->AddListener([&accepted] { ++accepted; });
    // Accepted, and it records the click time that is then moved.
    Tap(button);
    // The server clock was corrected backwards by a minute.
    button->lastClickTimeStamp += 60000;
    // The recorded click now lies 60000 ms ahead of the present, so the elapsed time is negative.
    // Tested against the spacing alone, that would refuse taps for more than a minute; the button
    // accepts them instead.
    Tap(button);

    EXPECT_EQ(accepted, 2);
}

TEST_F(WindowFamilyTest, ACopiedButtonRunsOnlyItsOwnListeners) {
    auto* original =
        GameObject::CreateWithRectTransform("Button", container->transform())->AddComponent<TolvanButton>();
    std::vector<std::string> seen;
    original->AddListener([&seen] { seen.push_back("original"); });
    // The listener was added at run time and does not travel with the copy. The popups depend on
    // this, as they make their buttons by copying a template.
    GameObject* copyObject = engine::Object::Instantiate(original->gameObject(), container->transform());
    auto* copy = copyObject->GetComponent<TolvanButton>();
    copy->AddListener([&seen] { seen.push_back("copy"); });

    Tap(copy);

    EXPECT_THAT(seen, ElementsAre("copy"));
}

TEST_F(WindowFamilyTest, WindowsStackTracksFocusAndClearStackClosesEverything) {
    // Records every focus change as "name:type", with "none" when no window has the focus, so that
    // one list shows both the order and the number of the notifications.
    std::vector<std::string> changes;
    auto name = [](BaseWindow* w) { return w == nullptr ? std::string("none") : w->name(); };
    manager->WindowsStackManager().OnFocussedWindowChanged.Subscribe([&](BaseWindow* window, StackedWindowType type) {
        changes.push_back(name(window) + ":" + std::to_string(static_cast<int>(type)));
    });
    NotificationPopup* notice = manager->OpenElement<NotificationPopup>();
    ASSERT_NE(notice, nullptr);
    GameObject* otherObject = GameObject::CreateWithRectTransform("Other", container->transform());
    // Made by hand next to the manager's own popup, because OpenElement would reuse that one
    // instance and the stack needs two windows. Calling Open on it directly still puts it on the
    // stack.
    auto* other = otherObject->AddComponent<NotificationPopup>();
    other->Open();

    EXPECT_EQ(manager->WindowsStackManager().FocussedWindow.Get(), other);
    other->Close();
    EXPECT_EQ(manager->WindowsStackManager().FocussedWindow.Get(), notice);
    // Opened again so that the stack holds two windows when it is cleared.
    other->Open();
    manager->WindowsStackManager().ClearStack();

    EXPECT_TRUE(manager->WindowsStackManager().IsStackEmpty());
    EXPECT_FALSE(notice->IsShown);
    EXPECT_FALSE(other->IsShown);
    // The manager's popup takes its name from the template, so it is read here and not written out
    // in the expected list.
    const std::string n = notice->name();
    // In order: the notice opens, the other opens over it, closes and hands the focus back, then
    // opens again. The last two entries both come from ClearStack and carry no window; the notice
    // never regains the focus on the way down.
    EXPECT_THAT(changes, ElementsAre(n + ":0", "Other:1", n + ":1", "Other:1", "none:2", "none:2"));
}

TEST_F(WindowFamilyTest, TravelAsksThroughTheNotificationPopupWhileAManagerLives) {
    // The hook is present because the fixture has added a UiManager. The assertion guards the call
    // below, as calling an empty std::function throws.
    ASSERT_TRUE(TravelServices::Instance().OpenNotificationPopup);
    int confirmed = 0;
    TravelServices::Instance().OpenNotificationPopup(
        {"notice.header", "notice.body", "buttons.cancel", "buttons.ok", [&confirmed] { ++confirmed; }});
    NotificationPopup* popup = manager->GetUiElementInstance<NotificationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsShown);
    const std::vector<TolvanButton*> buttons = ButtonsIn(popup->buttonsContainer.Get());
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->TextComponent->text(), "Cancel");

    // The second button carries the confirm text and the action; the first one only cancels. The
    // tap runs the action and then closes the popup.
    Tap(buttons[1]);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(popup->IsShown);

    // Destroying the root takes the manager with it, and the hook must go too; otherwise travel
    // code could call into a manager that no longer exists.
    engine::Object::DestroyImmediate(root);
    EXPECT_FALSE(TravelServices::Instance().OpenNotificationPopup);
}

TEST_F(WindowFamilyTest, ClosingAWindowClosesTheTooltipOpenedOverIt) {
    // A popup without buttons is enough, as only its closing matters here.
    NotificationPopup* popup = OpenNotice([](NotificationPopup&) {});
    TooltipUi* tooltip = manager->GetUiElementInstance<TooltipUi>();
    ASSERT_NE(tooltip, nullptr) << "the shipped tooltip template";
    // The tooltip is opened by its own method and is no child of the popup, so hiding the popup's
    // object would not hide it; the window's close has to do so.
    tooltip->Open([](TooltipUi& panel) { panel.SetHeaderText("Wheat"); });
    ASSERT_TRUE(tooltip->gameObject()->activeSelf());
    EXPECT_EQ(tooltip->headerText->text(), "Wheat");
    popup->Close();
    EXPECT_FALSE(tooltip->gameObject()->activeSelf());
}

TEST_F(WindowFamilyTest, TheSharedTooltipPanelIsMadeOnceFromTheShippedTemplate) {
    TooltipUi* shared = TooltipUi::GetInstance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(TooltipUi::GetInstance(), shared);
    EXPECT_EQ(shared->transform()->parent(), container->transform());
    // Even with no resources to list, the last flag asks for a row saying that the thing is free,
    // hence one entry and not zero.
    shared->Open([](TooltipUi& panel) { panel.SetResources({}, false, true); });
    EXPECT_EQ(shared->resourceCostEntries().size(), 1u) << "the free row from the row template";
    TooltipUi::Destroy();
    // Lets the destruction take effect, so that GetInstance has to make a new panel and cannot
    // return the old one.
    Step();
    EXPECT_NE(TooltipUi::GetInstance(), nullptr) << "made anew after it was destroyed";
}

}  // namespace
}  // namespace tolvan
