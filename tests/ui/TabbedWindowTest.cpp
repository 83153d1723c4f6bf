// Tabbed windows keep exactly one tab selected: set up on the first open, a tab without
// content skipped, the current tab re-selected one frame after each later open; and the
// shop's simple tab button.

#include "ui/kernel/TabbedWindow.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "engine/EngineTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "support/LogCapture.h"
#include "economy/ui/ShopTabUi.h"
#include "ui/kernel/TolvanTabUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs windows of three tabs through opening, closing, reopening and switching, and compares the
// order in which tabs show and hide their content. Tabs write "<name>.show" or "<name>.hide" into
// this one static journal, and a test empties it to look only at the steps that follow. MakeWindow
// delivers a closed window that has not been opened yet, so the first Open does the setup; later
// opens select their tab a frame later, which is why those tests call Step. The last test covers
// the shop's tab button without a window.
std::vector<std::string>& TabJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// Swapping with an empty vector returns the entries and clears the journal at once, so an entry
// can't be seen by two checks.
std::vector<std::string> TakeTabJournal() {
    std::vector<std::string> taken;
    taken.swap(TabJournal());
    return taken;
}

class TestTab : public TolvanTabUi {
public:
    // Tests clear this to make the window treat the tab as empty and pass over it.
    bool content = true;
    bool HasContent() override { return content; }
    // The base runs first and the entry follows, so the journal records a step once the tab has
    // carried it out.
    void ShowContent() override {
        TolvanTabUi::ShowContent();
        TabJournal().push_back(name() + ".show");
    }
    void HideContent() override {
        TolvanTabUi::HideContent();
        TabJournal().push_back(name() + ".hide");
    }
};

class TestTabbedWindow : public TabbedWindow<TestTab> {
public:
    // When set, reopening shows this tab.
    engine::Toggle* reopenAt = nullptr;
    // Lets a test choose the tab for reopening; while reopenAt is null the window's own answer
    // stands.
    engine::Toggle* GetCurrentTabToggle() override {
        return reopenAt != nullptr ? reopenAt : TabbedWindow<TestTab>::GetCurrentTabToggle();
    }
};

class TabbedWindowTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        // The journal is static and outlives a test, so entries of the previous one must go.
        TabJournal().clear();
        GameObject* root = GameObject::CreateWithRectTransform("UI");
        root->AddComponent<UiManager>();
        Step();
    }

    // A window with three tabs; the template marks tab `preselected` (1-based, 0 for none) on.
    TestTabbedWindow* MakeWindow(int preselected) {
        GameObject* object = GameObject::CreateWithRectTransform("Shop");
        // Stays inactive until the group and all tabs are linked, so the window wakes with its
        // list complete.
        object->SetActive(false);
        auto* group = object->AddComponent<engine::ToggleGroup>();
        auto* window = object->AddComponent<TestTabbedWindow>();
        window->toggleGroup = group;
        for (int i = 1; i <= 3; ++i) {
            GameObject* tabObject = GameObject::CreateWithRectTransform("t" + std::to_string(i), object->transform());
            auto* toggle = tabObject->AddComponent<engine::Toggle>();
            auto* tab = tabObject->AddComponent<TestTab>();
            tab->Toggle = toggle;
            // Marked without notifying, like a state saved in a template: no listener runs and
            // nothing reaches the journal. The number is 1-based, so 2 means tabs[1].
            if (i == preselected) toggle->SetIsOnWithoutNotify(true);
            window->tabs.emplace_back(tab);
        }
        // Switching on and off once wakes the finished window and leaves it closed, ready for its
        // first Open.
        object->SetActive(true);
        object->SetActive(false);
        return window;
    }

    // Returns the names of all toggles that are on, in tab order, so a second selected tab fails
    // the comparison just as a missing one does.
    static std::vector<std::string> TogglesOn(TestTabbedWindow* window) {
        std::vector<std::string> on;
        for (const auto& tab : window->tabs) {
            if (tab->Toggle->isOn()) on.push_back(tab->name());
        }
        return on;
    }
};

TEST_F(TabbedWindowTest, TheFirstOpenShowsTheTabTheTemplateMarked) {
    TestTabbedWindow* window = MakeWindow(2);

    window->Open();

    // The exact match also rules out that t1 was shown briefly before t2.
    EXPECT_THAT(TakeTabJournal(), ElementsAre("t2.show"));
    EXPECT_THAT(TogglesOn(window), ElementsAre("t2"));
    EXPECT_EQ(window->ActiveTab(), window->tabs[1].Get());
    EXPECT_TRUE(window->IsSetup());
}

TEST_F(TabbedWindowTest, ASelectedTabThatLostItsContentGivesWayToTheFirstWithContent) {
    TestTabbedWindow* window = MakeWindow(2);
    window->Open();
    window->Close();
    // Emptied while the window is closed. With t1 and t2 both without content, the search from the
    // front ends at t3.
    window->tabs[1]->content = false;
    window->tabs[0]->content = false;
    TakeTabJournal();

    window->Open();
    Step();

    EXPECT_THAT(TogglesOn(window), ElementsAre("t3"));
    EXPECT_TRUE(window->tabs[2]->IsOpen());
    EXPECT_FALSE(window->tabs[1]->IsOpen());
}

TEST_F(TabbedWindowTest, ReopeningSwitchesToTheChosenTabOneFrameLater) {
    TestTabbedWindow* window = MakeWindow(1);
    window->Open();
    window->Close();
    window->reopenAt = window->tabs[2]->Toggle.Get();
    TakeTabJournal();

    window->Open();
    // Right after Open the old tab is still on; the chosen one takes over in the Step that
    // follows.
    EXPECT_THAT(TogglesOn(window), ElementsAre("t1"));
    Step();

    EXPECT_THAT(TogglesOn(window), ElementsAre("t3"));
    EXPECT_THAT(TakeTabJournal(), ElementsAre("t1.hide", "t3.show"));
}

TEST_F(TabbedWindowTest, SwitchingTabsHidesTheOldContentAndShowsTheNew) {
    TestTabbedWindow* window = MakeWindow(1);
    window->Open();
    TakeTabJournal();

    window->tabs[1]->Toggle->SetIsOn(true);
    EXPECT_THAT(TakeTabJournal(), ElementsAre("t1.hide", "t2.show"));
    // Selecting the tab that is already on changes nothing, so its content must be neither hidden
    // nor shown again.
    window->tabs[1]->Toggle->SetIsOn(true);

    EXPECT_THAT(TakeTabJournal(), IsEmpty());
    EXPECT_THAT(TogglesOn(window), ElementsAre("t2"));
}

TEST_F(TabbedWindowTest, NoTabWithContentIsAnErrorAndTheSelectionStays) {
    TestTabbedWindow* window = MakeWindow(1);
    // Emptied before the first Open, so the setup finds no candidate. It reports the error and
    // leaves the template's mark on t1.
    for (const auto& tab : window->tabs) tab->content = false;
    tolvan::testing::LogCapture log;

    window->Open();

    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "TabbedWindow: Could not preselect any tab because they do not have any content"));
    EXPECT_THAT(TogglesOn(window), ElementsAre("t1"));
}

TEST_F(TabbedWindowTest, AShopTabSetUpTwiceRunsItsActionOncePerTap) {
    GameObject* object = GameObject::CreateWithRectTransform("ShopTab");
    auto* toggle = object->AddComponent<engine::Toggle>();
    GameObject* badge = GameObject::CreateWithRectTransform("Badge", object->transform());
    auto* tab = object->AddComponent<ShopTabUi>();
    tab->toggle = toggle;
    tab->notificationContainer = badge;
    int taps = 0;

    tab->Setup("seeds", {}, 0, [&taps] { ++taps; });
    // The second Setup must replace the first action: if both stayed attached, one tap would count
    // 2. Its count of 3 also replaces the 0 and brings up the badge.
    tab->Setup("seeds", {}, 3, [&taps] { ++taps; });
    toggle->SetIsOn(true);
    // Switching off must not run the action, so turning the toggle on and off again counts as one
    // tap.
    toggle->SetIsOn(false);

    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(badge->activeSelf());
    tab->UpdateNotifications(0);
    EXPECT_FALSE(badge->activeSelf());
}

}  // namespace
}  // namespace tolvan
