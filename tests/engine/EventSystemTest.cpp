// Routing of injected touches through the canvases: what is hit, in what order the pointer
// events arrive, drags against clicks, and what canvas groups let through.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<object>.<event>" to the journal for every pointer event it receives.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
public:
    void Note(const char* what) { Journal().push_back(name() + "." + what); }
    void OnPointerDown(PointerEventData&) override { Note("Down"); }
    void OnPointerUp(PointerEventData&) override { Note("Up"); }
    void OnPointerClick(PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(PointerEventData&) override { Note("EndDrag"); }
    void OnDrop(PointerEventData&) override { Note("Drop"); }
};

class EventSystemTest : public UiTest {
protected:
    // A raycast target with a recorder.
    GameObject* Target(const std::string& name, GameObject* parent, Vector2 center, Vector2 size) {
        GameObject* object = Place(name, parent, center, size);
        // The Image gives the raycast something to hit, and the recorder makes the events that
        // follow visible in the journal.
        object->AddComponent<Image>();
        object->AddComponent<PointerRecorder>();
        return object;
    }
};

struct OverlapCase {
    const char* label;
    bool secondOnOwnCanvas;
    // Used only when secondOnOwnCanvas is true; otherwise both objects share canvasObject and
    // sibling order decides.
    int secondCanvasOrder;
    bool secondIsRaycastTarget;
    const char* expectedReceiver;
};

class OverlapTest : public EventSystemTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, DownAndUpReachOnlyTheTopmostRaycastTarget) {
    const OverlapCase& c = GetParam();
    // First covers x 400 to 600 and Second x 450 to 650 at the same height, so the press at x 560
    // lies inside both and only the drawing order or the raycast flag can decide.
    Target("First", canvasObject, Vector2(500, 500), Vector2(200, 100));
    GameObject* secondParent = c.secondOnOwnCanvas ? MakeCanvas("Other", c.secondCanvasOrder) : canvasObject;
    GameObject* second = Target("Second", secondParent, Vector2(550, 500), Vector2(200, 100));
    second->GetComponent<Image>()->raycastTarget = c.secondIsRaycastTarget;
    // Drops whatever was recorded while the scene was built, so the exact match below sees the
    // touch alone.
    TakeJournal();

    Input::InjectPointerDown(Vector2(560, 500));
    Step();
    Input::InjectPointerUp(0);
    Step();

    const std::string who = c.expectedReceiver;
    // ElementsAre demands the complete list, so a single event reaching the covered object fails
    // the case too. Exit comes last because the finger stops hovering once it has been lifted.
    EXPECT_THAT(TakeJournal(), ElementsAre(who + ".Enter", who + ".Down", who + ".Up", who + ".Click", who + ".Exit"))
        << c.label;
}

// The cases are named by index because the labels contain spaces and commas, which GoogleTest does
// not allow in test names.
INSTANTIATE_TEST_SUITE_P(Cases, OverlapTest,
                         ::testing::Values(OverlapCase{"later sibling is drawn on top", false, 0, true, "Second"},
                                           OverlapCase{"a higher-sorted canvas is on top", true, 5, true, "Second"},
                                           OverlapCase{"a lower-sorted canvas is below", true, -5, true, "First"},
                                           OverlapCase{"a graphic that is no raycast target is passed over", false, 0,
                                                       false, "First"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(EventSystemTest, ButtonClickNeedsPressAndReleaseOverIt) {
    GameObject* object = Place("Ok", canvasObject, Vector2(300, 300), Vector2(100, 50));
    object->AddComponent<Image>();
    Button* button = object->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    TapCenterOf(object);
    EXPECT_EQ(clicks, 1);

    // Released elsewhere: no click.
    Input::InjectPointerDown(Vector2(300, 300));
    Step();
    // The button covers x 250 to 350 and y 275 to 325, so this release is well outside the object
    // that took the press.
    Input::InjectPointerUp(Vector2(900, 900), 0);
    Step();
    EXPECT_EQ(clicks, 1);

    // The tap that counted at the start is repeated on the disabled button, so the flag alone
    // explains why the count stays at 1.
    button->SetInteractable(false);
    TapCenterOf(object);
    EXPECT_EQ(clicks, 1);
}

struct DragCase {
    // Vertical distance in pixels between press and release, chosen around the drag threshold of
    // 10.
    float moveBy;
    bool dragStarts;
};

class DragThresholdTest : public EventSystemTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragThresholdTest, DragPastThresholdStartsDragAndSuppressesClick) {
    const DragCase& c = GetParam();
    // A button on the content of a scroll view: the button takes the press, the scroll view
    // the drag.
    GameObject* view = Place("View", canvasObject, Vector2(500, 500), Vector2(400, 400));
    view->AddComponent<Image>();
    ScrollRect* scroll = view->AddComponent<ScrollRect>();
    view->AddComponent<PointerRecorder>();
    // Child positions count from the parent's corner. The item sits at the centre of the content
    // and the content at the centre of the view, which puts the item under the press at (500,
    // 500).
    GameObject* content = Place("Content", view, Vector2(200, 200), Vector2(400, 1200));
    scroll->content = RectOf(content);
    // These three settings make the final position exact: no sideways movement, no drift after the
    // release, and no clamping or springing back at the edges.
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    GameObject* item = Place("Item", content, Vector2(200, 600), Vector2(300, 80));
    item->AddComponent<Image>();
    Button* button = item->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // The cases 9.9 and 10.0 mean something only with this threshold, so another default stops the
    // test here instead of giving misleading failures.
    ASSERT_EQ(eventSystem->pixelDragThreshold, 10);
    const float contentY = RectOf(content)->anchoredPosition().y;
    TakeJournal();

    Input::InjectPointerDown(Vector2(500, 500));
    Step();
    Input::InjectPointerMove(Vector2(500, 500 + c.moveBy));
    Step();
    Input::InjectPointerUp(Vector2(500, 500 + c.moveBy), 0);
    Step();

    const auto journal = TakeJournal();
    if (c.dragStarts) {
        EXPECT_EQ(clicks, 0);
        // The view gets no Down or Up because the button on top takes the press. Being also the
        // drop handler under the pointer, the view receives the Drop of its own drag, ahead of
        // EndDrag.
        EXPECT_THAT(journal,
                    ElementsAre("View.Enter", "View.BeginDrag", "View.Drag", "View.Drop", "View.EndDrag", "View.Exit"));
        // The content follows the whole distance from the press, threshold included: a move of 40
        // shifts it by 40, not by 30.
        EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, contentY + c.moveBy);
    } else {
        EXPECT_EQ(clicks, 1);
        // The view hears only the hovering. The small move leaves the press with the button, which
        // turns it into a click.
        EXPECT_THAT(journal, ElementsAre("View.Enter", "View.Exit"));
        EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, contentY);
    }
}

// The pair 9.9 and 10.0 pins the boundary: a distance equal to the threshold already starts a
// drag.
INSTANTIATE_TEST_SUITE_P(Cases, DragThresholdTest,
                         ::testing::Values(DragCase{5.0f, false}, DragCase{9.9f, false}, DragCase{10.0f, true},
                                           DragCase{40.0f, true}));

TEST_F(EventSystemTest, DragEndsWithDropOnTheHandlerUnderThePointer) {
    // The two objects cover x 150 to 250 and x 750 to 850, so one move takes the pointer off the
    // first and onto the second with nothing hit in between.
    Target("Source", canvasObject, Vector2(200, 200), Vector2(100, 100));
    Target("Bin", canvasObject, Vector2(800, 200), Vector2(100, 100));
    TakeJournal();

    Input::InjectPointerDown(Vector2(200, 200));
    Step();
    Input::InjectPointerMove(Vector2(800, 200));
    Step();
    // Up and EndDrag still go to Source, which owns the press and the drag, although the pointer
    // is now over Bin. Only Drop goes by what lies under the pointer, and no Click follows.
    Input::InjectPointerUp(Vector2(800, 200), 0);
    Step();

    // The move first changes what is hovered, then drags.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("Source.Enter", "Source.Down", "Source.Exit", "Bin.Enter", "Source.BeginDrag",
                            "Source.Drag", "Source.Up", "Bin.Drop", "Source.EndDrag", "Bin.Exit"));
}

struct GroupCase {
    bool blocksRaycasts;
    bool interactable;
    int expectedClicks;
    // Whether the panel's recorder heard anything at all.
    bool overlayHit;
};

class CanvasGroupRaycastTest : public EventSystemTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupRaycastTest, GroupSettingsDecideWhetherThePointerPassesThrough) {
    const GroupCase& c = GetParam();
    GameObject* buttonObject = Place("Button", canvasObject, Vector2(600, 400), Vector2(200, 100));
    buttonObject->AddComponent<Image>();
    Button* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // A full-screen panel drawn over the button, with a raycast-target image.
    GameObject* panel = Place("Panel", canvasObject, Vector2(960, 540), Vector2(1920, 1080));
    // The panel is a later sibling and so lies above the button. Its group governs the panel but
    // not the button beside it, which is why a non-interactable group leaves the button usable.
    panel->AddComponent<Image>();
    panel->AddComponent<PointerRecorder>();
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    group->blocksRaycasts = c.blocksRaycasts;
    group->interactable = c.interactable;
    TakeJournal();

    TapCenterOf(buttonObject);

    EXPECT_EQ(clicks, c.expectedClicks);
    const auto journal = TakeJournal();
    // The button has no recorder, so any entry at all must come from the panel.
    EXPECT_EQ(!journal.empty(), c.overlayHit);
}

// Only blocksRaycasts changes the outcome here: when true the panel swallows the tap, and when
// false the button gets it whether or not the group is interactable.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasGroupRaycastTest,
                         ::testing::Values(GroupCase{true, true, 0, true}, GroupCase{false, true, 1, false},
                                           GroupCase{false, false, 1, false}));

TEST_F(EventSystemTest, ButtonUnderNonInteractableGroupIgnoresTaps) {
    GameObject* panel = Place("Panel", canvasObject, Vector2(500, 500), Vector2(400, 400));
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    GameObject* buttonObject = Place("Button", panel, Vector2(200, 200), Vector2(100, 100));
    buttonObject->AddComponent<Image>();
    Button* button = buttonObject->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    // The button's own interactable flag is never touched; the refusal comes from the group on its
    // parent. Setting the group back is enough for the next tap to count.
    group->interactable = false;
    TapCenterOf(buttonObject);
    EXPECT_EQ(clicks, 0);
    group->interactable = true;
    TapCenterOf(buttonObject);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlerThatDisablesTheEventSystemEndsRoutingSafely) {
    GameObject* object = Place("Quit", canvasObject, Vector2(300, 300), Vector2(100, 50));
    object->AddComponent<Image>();
    Button* button = object->AddComponent<Button>();
    int clicks = 0;
    // The system is switched off from inside its own dispatch, while the second finger's release
    // is still waiting in the same frame.
    button->onClick.AddListener([&] {
        ++clicks;
        eventSystem->SetEnabled(false);
    });
    // Two fingers: the second is not routed once the first disabled the system.
    Input::InjectTap(Vector2(300, 300), 0);
    Input::InjectTap(Vector2(300, 300), 1);
    Step();
    Step();
    // One click, not two: the second finger lands on the same button, and its click would raise
    // the count if routing went on.
    EXPECT_EQ(clicks, 1);
    // After re-enabling, one fresh tap adds exactly one click, so nothing is left over from the
    // interrupted second finger.
    eventSystem->SetEnabled(true);
    TapCenterOf(object);
    EXPECT_EQ(clicks, 2);
}

// Destroys its own object at once from the pointer event it is set to.
class DestroyedByPointer : public Component,
                           public IPointerEnterHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
public:
    enum class When { Enter, Down, Up, Click };
    When when = When::Click;
    void OnPointerEnter(PointerEventData&) override { DestroyIf(When::Enter); }
    void OnPointerDown(PointerEventData&) override { DestroyIf(When::Down); }
    void OnPointerUp(PointerEventData&) override { DestroyIf(When::Up); }
    void OnPointerClick(PointerEventData&) override { DestroyIf(When::Click); }

private:
    void DestroyIf(When now) {
        // The call destroys this component along with its object, so it has to stay the last thing
        // done here; no member may be read afterwards.
        if (now == when) Object::DestroyImmediate(gameObject());
    }
};

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectAtOnceEndsRoutingSafely) {
    using When = DestroyedByPointer::When;
    // Each value destroys the object at a different point of the tap, so the events still due
    // after that point have lost their target. The object sits at the centre of the panel, under
    // the tap at (300, 300).
    for (const When when : {When::Enter, When::Down, When::Up, When::Click}) {
        // The destroyed object sits inside a parent that also hears the events.
        GameObject* parent = Target("Panel", canvasObject, Vector2(300, 300), Vector2(400, 200));
        GameObject* object = Place("Close", parent, Vector2(200, 100), Vector2(100, 50));
        object->AddComponent<Image>();
        object->AddComponent<DestroyedByPointer>()->when = when;
        // Taken while the object exists; the raw pointer cannot be asked once the tap has
        // destroyed it.
        const Handle<GameObject> handle(object);
        TakeJournal();
        Tap(Vector2(300, 300));
        EXPECT_TRUE(handle.IsDestroyed()) << static_cast<int>(when);
        // With the inner object gone, the same spot now hits the panel itself. Its click shows
        // that routing still works after the interrupted tap.
        Tap(Vector2(300, 300));
        // Contains rather than an exact list, because what the panel hears of the first tap may
        // differ with the moment of destruction.
        EXPECT_THAT(TakeJournal(), ::testing::Contains("Panel.Click")) << static_cast<int>(when);
        // Clears the spot for the next round, which places a new panel in the same position.
        Object::DestroyImmediate(parent);
    }
}

TEST_F(EventSystemTest, HiddenOrDisabledCanvasesAreNotHit) {
    GameObject* target = Target("Target", canvasObject, Vector2(300, 300), Vector2(100, 100));
    TakeJournal();
    canvasObject->GetComponent<Canvas>()->SetEnabled(false);
    TapCenterOf(target);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // The canvas is switched back on before the target is deactivated, so the second silence can
    // come only from the target.
    canvasObject->GetComponent<Canvas>()->SetEnabled(true);
    target->SetActive(false);
    TapCenterOf(target);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(EventSystemTest, ReplacedComparerDecidesTheOrder) {
    // Both objects cover exactly the same rectangle, so the order of the results depends on the
    // comparer alone.
    Target("First", canvasObject, Vector2(500, 500), Vector2(200, 100));
    Target("Second", canvasObject, Vector2(500, 500), Vector2(200, 100));
    // Lowest depth first: the bottom element wins.
    EventSystem::SetRaycastComparer([](const RaycastResult& a, const RaycastResult& b) { return a.depth - b.depth; });
    PointerEventData data;
    data.position = Vector2(500, 500);
    std::vector<RaycastResult> results;
    eventSystem->RaycastAll(data, results);
    // The comparer is static and would carry over into other tests. It is reset before the
    // assertion because a failing ASSERT returns from the test at once. Passing nullptr brings
    // back the usual order, in which the later sibling comes first.
    EventSystem::SetRaycastComparer(nullptr);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].gameObject->name(), "First");
    eventSystem->RaycastAll(data, results);
    EXPECT_EQ(results[0].gameObject->name(), "Second");
}

// All three events are queued before the first frame, yet each Step releases just one of them:
// Began, Moved, Ended. The fourth frame finds no touch.
TEST_F(EventSystemTest, TouchPhasesFollowInjectedEventsOneFramePerEvent) {
    Input::InjectPointerDown(Vector2(10, 20));
    Input::InjectPointerMove(Vector2(15, 20));
    Input::InjectPointerUp(0);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The move from x 10 to x 15 gives a delta of 5.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, 5.0f);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // An ended touch can still be read during its own frame and disappears only with the next one.
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::anyKey());
}

}  // namespace
}  // namespace tolvan::engine::testing
