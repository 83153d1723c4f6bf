// The window manager, the window stack and the popup queue driven one frame at a time by
// scripted open, close and enqueue steps, against the focus changes and openings they must
// give; the blur under the topmost blurring window; one instance per window type; the
// dynamic parent; the window that shows rewards; the exit area.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "core/GameSettings.h"
#include "engine/EngineTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/io/Resources.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "support/TestBundles.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/BlurredImage.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/LazyUiInstance.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiElementsQueueManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {
namespace {

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Three parent_path() calls climb from tests/ui/WindowKernelTest.cpp to the root of the source
// tree, where content lies. The path comes from __FILE__, so the tree must still be at the place
// it was compiled from when the tests run.
const std::filesystem::path ShippedContent =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content";

// The journal is a function-local static so that window methods and capture-less callbacks can
// reach it without a pointer to the fixture. It outlives every test, which is why SetUp has to
// clear it.
std::vector<std::string>& KernelJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// Swapping with an empty vector hands over the lines and empties the journal in one go, so each
// expectation sees only what was noted since the last take.
std::vector<std::string> TakeKernelJournal() {
    std::vector<std::string> taken;
    taken.swap(KernelJournal());
    return taken;
}

// Windows that note when they get the focus; A and B blur what lies behind them, C does
// not (its template says so).
class KernelWindow : public BasePopup {
public:
    // This line ("A.focus") comes from the window itself. The similar "focus A 0" comes from the
    // stack manager's event, and the expected journals put the window's own line first.
    void OnFocus() override { KernelJournal().push_back(name() + ".focus"); }
};
// The manager keeps one instance per type, so two windows open at the same time need two types,
// even empty ones.
class WindowA : public KernelWindow {};
class WindowB : public KernelWindow {};
class WindowC : public KernelWindow {};
// A queued element that is no window (a bar).
class BarElement : public BaseUiElement {};
// A window that shows reward slots.
class RewardWindow : public KernelWindow, public IRewardPositionWindow {
public:
    // One anchor serves every slot index: the window's own transform.
    engine::Transform* GetRewardStartAnchor(int) override { return transform(); }
    bool IsRewardSourceActive(int) override { return true; }
    void OnRewardSpawn() override {}
};

// The type string must equal a name registered in SetUp, since the template refers to its
// component through "$type" alone. IsBgBlurred is written into the component's data, so it is the
// value an instance starts with.
engine::Template WindowTemplate(const std::string& name, const std::string& type, bool blurred = true) {
    nlohmann::json component = {{"$type", type}, {"IsBgBlurred", blurred}};
    return engine::Template(nlohmann::json{{"name", name}, {"active", true}, {"components", {component}}});
}

// Each test gets a fresh UiManager on a "UI" root with a "Dynamic" container for the windows it
// creates. Scripts go through Run, and whatever windows and manager report ends up in the shared
// journal.
class WindowKernelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterClientTypes();
        // The bases given here let a lookup by base type find the derived window, as the
        // GetComponent<KernelWindow>() count further down does.
        engine::TypeRegistry::Register<KernelWindow>("Test.KernelWindow").Base<BasePopup>();
        engine::TypeRegistry::Register<WindowA>("Test.WindowA").Base<KernelWindow>();
        engine::TypeRegistry::Register<WindowB>("Test.WindowB").Base<KernelWindow>();
        engine::TypeRegistry::Register<WindowC>("Test.WindowC").Base<KernelWindow>();
        engine::TypeRegistry::Register<BarElement>("Test.BarElement").Base<BaseUiElement>();
        engine::TypeRegistry::Register<RewardWindow>("Test.RewardWindow").Base<KernelWindow>();
        UiManager::RegisterElementTemplate<WindowA>(WindowTemplate("A", "Test.WindowA"));
        UiManager::RegisterElementTemplate<WindowB>(WindowTemplate("B", "Test.WindowB"));
        UiManager::RegisterElementTemplate<WindowC>(WindowTemplate("C", "Test.WindowC", false));
        UiManager::RegisterElementTemplate<BarElement>(
            engine::Template(nlohmann::json{{"name", "Bar"}, {"components", {{{"$type", "Test.BarElement"}}}}}));
        UiManager::RegisterElementTemplate<RewardWindow>(WindowTemplate("Reward", "Test.RewardWindow"));
        engine::Resources::SetContentRoot(ShippedContent);
        UiManager::BindFeatureWindowHolders();
        testing::TestBundles::UseAppVisualDatabase();
        // The settings outlive a test, and one test below leaves the blur switched off, so it is
        // switched on here before any window opens.
        Game::Settings().UiBlurEnabled.ChangeSetting(true, false, false);
        // Assigning a new LockManager drops any lock an earlier test has set, such as UiLockAll in
        // the exit area test.
        Game::LockManager() = LockManager();
        KernelJournal().clear();

        root = GameObject::CreateWithRectTransform("UI");
        container = GameObject::CreateWithRectTransform("Dynamic", root->transform());
        manager = root->AddComponent<UiManager>();
        manager->dynamicElements = container;
        // A null window is written as "none". In the scripts below the number is 0 for a window
        // opened on an empty stack, 1 for a focus given while the stack already held a window, and
        // 2 when no window is left.
        manager->WindowsStackManager().OnFocussedWindowChanged.Subscribe(
            [](BaseWindow* window, StackedWindowType type) {
                KernelJournal().push_back("focus " + (window != nullptr ? window->name() : std::string("none")) + " " +
                                          std::to_string(static_cast<int>(type)));
            });
        Step();
    }
    // Undoes the global state SetUp changed. The visual database and the content root are let go
    // only after EngineTest has taken down its own part.
    void TearDown() override {
        Game::LockManager() = LockManager();
        EngineTest::TearDown();
        testing::TestBundles::ReleaseAppVisualDatabase();
        engine::Resources::SetContentRoot({});
    }

    template <typename T>
    T* Element() {
        // Asking the manager creates the window on the first call and returns the same one
        // afterwards, so the renaming and subscribing below must bear being run again.
        T* element = manager->GetUiElementInstance<T>();
        if (element == nullptr) return nullptr;
        // Journal lines read "A.shown" rather than "A(Clone).shown".
        std::string label = element->name();
        // Cuts from "(Clone)" to the end, so "A(Clone)" becomes "A". On later calls the mark is
        // gone and the name stays as it is.
        if (const auto clone = label.find("(Clone)"); clone != std::string::npos) label.erase(clone);
        element->gameObject()->SetName(label);
        // insert() reports true only for an address not seen before, so an element is subscribed
        // once. Without this check each further step on A would add another pair of callbacks and
        // its lines would appear twice.
        if (noted.insert({element, true}).second) Note(element);
        return element;
    }

    static void Note(BaseUiElement* element) {
        element->OnShow.Subscribe([](BaseUiElement* e) { KernelJournal().push_back(e->name() + ".shown"); });
        element->OnFullyClosed.Subscribe([](BaseUiElement* e) { KernelJournal().push_back(e->name() + ".closed"); });
    }

    // Runs a script of steps: "open A", "close A", "enqueue A", "frame", "clear".
    void Run(const std::vector<std::string>& steps) {
        // Steps run back to back within the same frame unless the script says "frame". That is
        // what lets a script show whether something happens at once or only a frame later.
        for (const std::string& step : steps) {
            std::istringstream words(step);
            std::string verb;
            std::string what;
            words >> verb >> what;
            if (verb == "frame") {
                Step();
            } else if (verb == "clear") {
                manager->WindowsStackManager().ClearStack();
            } else if (verb == "open") {
                ElementNamed(what)->Open();
            } else if (verb == "close") {
                ElementNamed(what)->Close();
            } else if (verb == "enqueue") {
                BaseUiElement* element = ElementNamed(what);
                // The setup callback leaves its own line, which shows when it runs: for a popup
                // that has to wait, the line comes just before the opening and not at the enqueue
                // step.
                manager->EnqueueUiElement(element,
                                          [](BaseUiElement& e) { KernelJournal().push_back(e.name() + ".setup"); });
            } else {
                // FAIL() returns from Run, so the rest of a script with an unknown verb is not
                // carried out. It needs a function that returns void.
                FAIL() << "unknown step " << step;
            }
        }
    }

    // The final return takes every name other than A, B and C, which is how "bar" reaches the
    // BarElement.
    BaseUiElement* ElementNamed(const std::string& what) {
        if (what == "A") return Element<WindowA>();
        if (what == "B") return Element<WindowB>();
        if (what == "C") return Element<WindowC>();
        return Element<BarElement>();
    }

    // Where the blur sits among its siblings: the name of the object right after it.
    std::string BlurIsBelow() const {
        // The blur object exists only once a blurring window has needed it, so null is an ordinary
        // answer here. With the blur at index 1 of three siblings, the name returned is that of
        // child 2; a blur in last place gives "nothing".
        BlurredImage* blur = manager->BackgroundBlurManager().BlurObject();
        if (blur == nullptr) return "no blur";
        engine::Transform* parent = blur->transform()->parent();
        const int next = blur->transform()->GetSiblingIndex() + 1;
        return next < parent->childCount() ? parent->GetChild(next)->name() : "nothing";
    }
    // A hidden blur that still caught touches would leave the whole screen dead under it.
    bool BlurCatchesPointers() const {
        // A single image with raycastTarget on, on the blur or below it, is enough to swallow
        // touches, so the search stops at the first one found.
        BlurredImage* blur = manager->BackgroundBlurManager().BlurObject();
        if (blur == nullptr) return false;
        for (engine::Image* image : blur->gameObject()->GetComponentsInChildren<engine::Image>(true))
            if (image->raycastTarget) return true;
        return false;
    }
    // The animator's flag is read because the blur object stays in the hierarchy after it is
    // hidden. Its presence or position would not tell whether it is showing.
    bool BlurShown() const {
        BlurredImage* blur = manager->BackgroundBlurManager().BlurObject();
        return blur != nullptr && blur->gameObject()->GetComponent<engine::Animator>()->GetBool("BoolBlur");
    }

    GameObject* root = nullptr;
    GameObject* container = nullptr;
    UiManager* manager = nullptr;
    // Used as a set of element addresses; the value is always true. It must be emptied when the
    // manager is disposed, since a new element may get the address of an old one and would then
    // never be subscribed.
    std::map<const void*, bool> noted;
};

TEST_F(WindowKernelTest, ScriptedStepsGiveTheFocusChangesAndOpeningsInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> journal;
    };
    // In the first script, closing B refocuses A ("A.focus", "focus A 1") before "B.closed" is
    // noted. In the third, A is stacked twice, so one close takes out both entries: "focus A 1"
    // for the one left, then "focus none 2", with a single "A.closed". In the last, the bar is
    // never closed, so B stays queued although the window stack has emptied and two more frames
    // pass.
    const std::vector<Case> cases = {
        {"two windows stack and refocus",
         {"open A", "open B", "close B", "close A"},
         {"A.shown", "A.focus", "focus A 0", "B.shown", "B.focus", "focus B 1", "A.focus", "focus A 1", "B.closed",
          "focus none 2", "A.closed"}},
        {"the lower window leaves first",
         {"open A", "open B", "close A"},
         {"A.shown", "A.focus", "focus A 0", "B.shown", "B.focus", "focus B 1", "B.focus", "focus B 1", "A.closed"}},
        {"a window opened twice leaves twice",
         {"open A", "open A", "close A"},
         {"A.shown", "A.focus", "focus A 0", "A.shown", "A.focus", "focus A 1", "A.focus", "focus A 1", "focus none 2",
          "A.closed"}},
        {"clearing the stack closes every window",
         {"open A", "open B", "clear"},
         {"A.shown", "A.focus", "focus A 0", "B.shown", "B.focus", "focus B 1", "focus none 2", "A.closed",
          "focus none 2", "B.closed"}},
        {"a popup queued on an empty stack opens one frame later",
         {"enqueue A", "frame"},
         {"A.setup", "A.shown", "A.focus", "focus A 0"}},
        {"a queued popup waits for the open window and opens one frame after the stack empties",
         {"open A", "enqueue B", "frame", "close A", "frame"},
         {"A.shown", "A.focus", "focus A 0", "focus none 2", "A.closed", "B.setup", "B.shown", "B.focus", "focus B 0"}},
        {"queued popups follow each other",
         {"enqueue A", "enqueue B", "frame", "close A", "frame"},
         {"A.setup", "A.shown", "A.focus", "focus A 0", "focus none 2", "A.closed", "B.setup", "B.shown", "B.focus",
          "focus B 0"}},
        {"a queued bar hands over itself",
         {"enqueue bar", "enqueue B", "frame", "close bar", "frame"},
         {"Bar.setup", "Bar.shown", "Bar.closed", "B.setup", "B.shown", "B.focus", "focus B 0"}},
        {"a window closing under a queued bar leaves the next one waiting",
         {"enqueue bar", "enqueue B", "frame", "open A", "close A", "frame", "frame"},
         {"Bar.setup", "Bar.shown", "A.shown", "A.focus", "focus A 0", "focus none 2", "A.closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the windows and queue of the one before. Disposal and the frame
        // after it may write lines of their own, so the journal is thrown away last.
        manager->Dispose();
        Step();
        noted.clear();
        TakeKernelJournal();

        Run(c.steps);

        // The match is exact in order and length, so a surplus focus change fails the case just as
        // a missing one does.
        EXPECT_THAT(TakeKernelJournal(), ElementsAreArray(c.journal));
    }
}

TEST_F(WindowKernelTest, AQueueHeldBackOpensItsHeadOnTheFrameAfterTheHoldBack) {
    WindowA* a = Element<WindowA>();
    // The 3.3 seconds hold back the whole queue and not just A: B is queued without a delay and
    // still does not open.
    manager->EnqueueUiElement(a, {}, 3.3f);
    manager->EnqueueUiElement(Element<WindowB>(), {});
    // Steps of 0.1 second bring the clock to 3.2, just short of the 3.3 of the hold-back.
    player->RunFor(3.2, 0.1);
    EXPECT_THAT(TakeKernelJournal(), IsEmpty());
    // One retry only, however many were queued during the hold-back.
    EXPECT_EQ(manager->PendingTimeDelayedActions(), 1u);

    // Now at 3.5 seconds the head has opened. B does not follow, because A is open. No ".setup"
    // lines appear since both were queued with an empty callback.
    player->RunFor(0.3, 0.1);
    EXPECT_THAT(TakeKernelJournal(), ElementsAre("A.shown", "A.focus", "focus A 0"));
}

TEST_F(WindowKernelTest, OpenElementRunsTheSetupBeforeEachOpenOnOneInstance) {
    // Records whether the window was already showing when the setup ran. Two false entries mean
    // the setup came before the opening both times, also on the instance that had been used
    // before.
    std::vector<bool> shownAtSetup;
    auto setup = [&](WindowA& window) { shownAtSetup.push_back(window.IsShown); };

    WindowA* first = manager->OpenElement<WindowA>(setup);
    first->Close();
    WindowA* second = manager->OpenElement<WindowA>(setup);

    EXPECT_EQ(first, second);
    EXPECT_THAT(shownAtSetup, ElementsAre(false, false));
    EXPECT_TRUE(second->IsShown);
    EXPECT_NE(manager->OpenElement<WindowA>(), nullptr);
}

TEST_F(WindowKernelTest, AnInstanceIsCreatedHiddenAndAgainAfterASceneTravel) {
    WindowA* window = manager->GetUiElementInstance<WindowA>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    // After the disposal the raw pointer may no longer be used. The handle can still be asked and
    // turns false once its window is destroyed.
    const engine::Handle<WindowA> old(window);

    manager->Dispose();
    Step();
    WindowA* fresh = manager->OpenElement<WindowA>();

    EXPECT_FALSE(old);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsShown);
}

TEST_F(WindowKernelTest, ANamedHolderAndTheTypeCacheShareOneInstance) {
    // The two windows are made in opposite ways: A first through its holder and then asked of the
    // manager, B first through the manager and then asked of its holder. Sharing has to work in
    // both directions.
    LazyUiInstance<WindowA> holderA([] { return UiManager::ElementTemplate<WindowA>(); });
    LazyUiInstance<WindowB> holderB([] { return UiManager::ElementTemplate<WindowB>(); });

    WindowA* heldFirst = holderA.Instance().Get();
    WindowB* cachedFirst = manager->GetUiElementInstance<WindowB>();

    ASSERT_NE(heldFirst, nullptr);
    EXPECT_EQ(manager->GetUiElementInstance<WindowA>(), heldFirst);
    EXPECT_EQ(holderB.Instance().Get(), cachedFirst);
    int copies = 0;
    for (int i = 0; i < container->transform()->childCount(); ++i) {
        if (container->transform()->GetChild(i)->gameObject()->GetComponent<KernelWindow>() != nullptr) ++copies;
    }
    // One A and one B. If holder and manager each made their own, the container would hold four.
    EXPECT_EQ(copies, 2);
}

TEST_F(WindowKernelTest, ElementsFollowTheDynamicParentInForce) {
    GameObject* own = GameObject::CreateWithRectTransform("FullScreen", root->transform());
    manager->SetDynamicUiParent(own);
    WindowA* window = manager->GetUiElementInstance<WindowA>();
    ASSERT_EQ(window->transform()->parent(), own->transform());

    manager->ResetDynamicUiParent();
    // The result is dropped because the call matters for its effect: asking for the existing
    // window again must leave it under the parent now in force.
    manager->GetUiElementInstance<WindowA>();

    EXPECT_EQ(window->transform()->parent(), container->transform());
    EXPECT_EQ(manager->DynamicElementsMaster(), container->transform());
}

TEST_F(WindowKernelTest, ABasicUiObjectIsOnTheUiLayerWithScaleOne) {
    engine::RectTransform* made = UiManager::CreateBasicUiObject("Basic", container->transform());

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Basic");
    // Layer 5 is the UI layer.
    EXPECT_EQ(made->gameObject()->layer(), 5);
    EXPECT_EQ(made->parent(), container->transform());
    EXPECT_EQ(made->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
}

TEST_F(WindowKernelTest, TheOpenWindowThatShowsRewardsIsKnownUntilItCloses) {
    RewardWindow* rewards = manager->OpenElement<RewardWindow>();
    EXPECT_EQ(manager->OpenRewardWindow(), rewards);
    // Another window opening on top and closing again must not make the manager forget the reward
    // window beneath it.
    manager->OpenElement<WindowA>()->Close();
    EXPECT_EQ(manager->OpenRewardWindow(), rewards);

    rewards->Close();

    EXPECT_EQ(manager->OpenRewardWindow(), nullptr);
}

TEST_F(WindowKernelTest, TheBlurSitsUnderTheTopmostBlurringWindow) {
    Run({"open A"});
    EXPECT_EQ(BlurIsBelow(), "A");
    EXPECT_TRUE(BlurShown());
    Run({"open B"});
    EXPECT_EQ(BlurIsBelow(), "B");
    // C does not blur, so although it is now the topmost window the blur keeps its place under B.
    Run({"open C"});
    EXPECT_EQ(BlurIsBelow(), "B");
    // With C and B gone, A is the topmost blurring window again and the blur has to move back down
    // to it.
    Run({"close C", "close B"});
    EXPECT_EQ(BlurIsBelow(), "A");
    EXPECT_TRUE(BlurShown());

    Run({"close A"});
    EXPECT_FALSE(BlurShown());
    // Hiding leaves the blur where it was, and the closed A still exists as its next sibling, so
    // only BlurShown tells the two states apart.
    EXPECT_EQ(BlurIsBelow(), "A");
}

TEST_F(WindowKernelTest, OnlyAShownBlurCatchesTouches) {
    Run({"open A"});
    EXPECT_TRUE(BlurCatchesPointers());
    Run({"close A"});
    EXPECT_FALSE(BlurCatchesPointers());
    // The second showing matters: touch catching that was switched off on hiding has to be
    // switched on again.
    Run({"open B"});
    EXPECT_TRUE(BlurCatchesPointers());
}

TEST_F(WindowKernelTest, AWindowWhoseTemplateSaysNoBlurStaysUnblurredWhenOpenedAgain) {
    // Closing restores a window's blur flag, and for C the value restored must be the template's
    // false, not a general true. The second opening would otherwise pull the blur from A to C.
    Run({"open A", "open C", "close C", "open C"});

    EXPECT_EQ(BlurIsBelow(), "A");
    EXPECT_FALSE(Element<WindowC>()->HasBlurredBackground());
}

TEST_F(WindowKernelTest, AWindowThatSwitchedItsBlurOffIsBlurredAgainNextTime) {
    WindowA* a = Element<WindowA>();
    Run({"open C"});
    // Set on the instance, this lasts for one showing only. The close in the next step brings back
    // the template's value, true for A.
    a->IsBgBlurred = false;
    Run({"open A", "close A"});
    EXPECT_TRUE(a->IsBgBlurred);
    Run({"open A"});

    EXPECT_EQ(BlurIsBelow(), "A");
}

TEST_F(WindowKernelTest, TheBlurFollowsTheSettingsAndComesBackAfterASceneTravel) {
    Run({"open A"});
    BlurredImage* blur = manager->BackgroundBlurManager().BlurObject();
    ASSERT_NE(blur, nullptr);
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(blur->ColorOverlay->gameObject()->activeSelf());

    // The two settings act on different parts: one on the blur component, the other on the
    // overlay's object. No frame passes before the checks, so the blur in use must react at once.
    Game::Settings().UiBlurEnabled.ChangeSetting(false, false, true);
    Game::Settings().UiBlurColorEnabled.ChangeSetting(false, false, true);
    EXPECT_FALSE(blur->enabled());
    EXPECT_FALSE(blur->ColorOverlay->gameObject()->activeSelf());

    manager->Dispose();
    Step();
    // Disposal takes the blur along, and none is made until a blurring window opens. The old
    // pointer must not be used from here on.
    EXPECT_EQ(manager->BackgroundBlurManager().BlurObject(), nullptr);
    Run({"open B"});
    BlurredImage* again = manager->BackgroundBlurManager().BlurObject();
    ASSERT_NE(again, nullptr);
    // The new blur must pick up the setting as it stands, since no change is announced after its
    // creation. It is placed under B even though it is disabled.
    EXPECT_FALSE(again->enabled());
    EXPECT_EQ(BlurIsBelow(), "B");
}

TEST_F(WindowKernelTest, TheBlurWritesItsSizeToItsOwnMaterial) {
    Run({"open A"});
    // The size is read from the material only after a frame has passed; the same holds for the
    // change to 5 below, which is made on the field alone.
    Step();
    BlurredImage* blur = manager->BackgroundBlurManager().BlurObject();
    ASSERT_NE(blur->OwnMaterial(), nullptr);
    EXPECT_FLOAT_EQ(blur->OwnMaterial()->GetFloat("_Size"), 3.3f);

    blur->BlurSize = 5.0f;
    Step();

    EXPECT_FLOAT_EQ(blur->OwnMaterial()->GetFloat("_Size"), 5.0f);
}

TEST_F(WindowKernelTest, AClickOnTheExitAreaClosesUnlessTheLockRefuses) {
    GameObject* object = GameObject::CreateWithRectTransform("WithExit", container->transform());
    GameObject* area = GameObject::CreateWithRectTransform("Exit", object->transform());
    auto* trigger = area->AddComponent<engine::EventTrigger>();
    // The object is inactive while the window is added, so that the window first becomes active
    // with its exitArea already filled in.
    object->SetActive(false);
    auto* window = object->AddComponent<WindowA>();
    window->exitArea = trigger;
    object->SetActive(true);
    engine::PointerEventData click;

    window->Open();
    // The same click is sent twice and only the lock differs, so the refusal cannot come from the
    // trigger or its wiring.
    Game::LockManager().UiLockAll = true;
    trigger->OnPointerClick(click);
    EXPECT_TRUE(window->IsShown);

    Game::LockManager().UiLockAll = false;
    trigger->OnPointerClick(click);
    EXPECT_FALSE(window->IsShown);
}

}  // namespace
}  // namespace tolvan
