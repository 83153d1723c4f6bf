// Dragging a slot out of the drag menu with touches: a drag across the strip scrolls it, one
// far enough out of it picks the item up; the icon follows the finger; world objects the
// finger passes use the item (the drag goes on) or end the drag.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "ui/drag/SwipeFollower.h"
#include "ui/DragTestSupport.h"
#include "world/views/ObjView.h"

namespace tolvan::testing {
namespace {

using engine::Input;
using engine::Vector2;
using engine::testing::RectOf;

// Percent of the 1920×1080 screen, in pixels.
Vector2 Percent(float x, float y) { return Vector2(19.2f * x, 10.8f * y); }

// Each move is measured from the press point and not added to the one before, so {30, 10} followed
// by {30, 11} ends 11 % up and not 21 %. Scrolling and picking up do not exclude each other, hence
// two separate flags.
struct MoveCase {
    const char* label;
    std::vector<Vector2> moves;  // from the press point, in percent of the screen
    bool pickedUp;
    bool scrolled;
};

class DragOutOfTheMenuTest : public DragTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DragOutOfTheMenuTest, AMoveUpOutOfTheStripPicksUpAndOneAlongItScrolls) {
    const MoveCase& c = GetParam();
    // Twelve tools are meant to overfill the strip; a strip that fits has nothing to scroll.
    DragMenuUi* menu = OpenTools(12);
    ASSERT_NE(menu, nullptr);
    engine::GameObject* slot = menu->GetUiList()[1]->gameObject();
    const Vector2 press = engine::RectTransformUtility::ScreenCenter(RectOf(slot));
    // Read before the press; a differing x afterwards counts as scrolling.
    const float listX = menu->itemList->anchoredPosition().x;

    Input::InjectPointerDown(press);
    // The press gets a frame of its own, so the handler knows where the drag began before the
    // first move arrives.
    Step();
    // On this screen {30, 10} puts the finger 576 pixels to the left of the press and 108 above
    // it.
    for (const Vector2& move : c.moves) {
        // Leftwards, so the strip has room to scroll.
        Input::InjectPointerMove(press + Vector2(-1.0f, 1.0f) * Percent(move.x, move.y));
        Step();
    }
    EXPECT_EQ(Handler().IsDraggingObject, c.pickedUp) << c.label;
    EXPECT_EQ(menu->itemList->anchoredPosition().x != listX, c.scrolled) << c.label;
    // The item must come from the slot that was pressed, the second in the list.
    if (c.pickedUp && Handler().Draggable != nullptr) EXPECT_EQ(Handler().Draggable->GetDescId(), 701);
}

// The upward limit lies between 10 % and 11 %, that is between 108 and 118.8 pixels. The second
// case scrolls first and still picks up once the finger is high enough. Moving down fails at any
// distance tried, because the direction counts and not just the length.
INSTANTIATE_TEST_SUITE_P(Cases, DragOutOfTheMenuTest,
                         ::testing::Values(MoveCase{"10 % up and 30 % sideways scrolls", {{30, 10}}, false, true},
                                           MoveCase{"then 11 % up picks up", {{30, 10}, {30, 11}}, true, true},
                                           MoveCase{"11 % up at once picks up", {{0, 11}}, true, false},
                                           MoveCase{"50 % down never picks up", {{0, -50}, {0, -60}}, false, false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(DragTest, PickingUpFadesTheSlotIconAndReleasingEndsTheDrag) {
    DragMenuUi* menu = OpenTools(3, "harvesting", false);
    ASSERT_NE(menu, nullptr);
    auto* slot = dynamic_cast<DraggableToolSlotUi*>(menu->GetUiList()[0].Get());
    ASSERT_NE(slot, nullptr);
    const Vector2 press = engine::RectTransformUtility::ScreenCenter(RectOf(slot->gameObject()));

    Input::InjectPointerDown(press);
    Step();
    // 20 % up is 216 pixels, well past the limit, so one move is enough to pick the item up.
    Input::InjectPointerMove(press + Percent(0, 20));
    Step();
    ASSERT_TRUE(Handler().IsDraggingObject);
    EXPECT_FLOAT_EQ(slot->iconCanvasGroup->alpha(), DraggableToolSlotUi::DraggedIconAlpha);
    // Compares addresses: the handler must refer to the slot's own draggable and not to a copy.
    EXPECT_EQ(Handler().Draggable, slot->GetDraggable().get());

    // Released where the finger already is, so the end of the drag comes from the release and not
    // from another move.
    Input::InjectPointerUp(press + Percent(0, 20), 0);
    Step();
    EXPECT_FALSE(Handler().IsDraggingObject);
    EXPECT_EQ(Handler().Draggable, nullptr);
    EXPECT_FLOAT_EQ(slot->iconCanvasGroup->alpha(), 1.0f);
}

TEST_F(DragTest, WithoutFertilizersTheSlotNeitherPicksUpNorScrolls) {
    // The stock is emptied before the slot is built, so the slot comes up with dragging disabled.
    Game::Fertilize().Update(0);
    DragMenuUi* menu = DragMenuUi::GetInstance();
    ASSERT_NE(menu, nullptr);
    menu->Setup("fertilizing", nullptr, true);
    auto fertilizer = std::make_shared<const FertilizeConfigDesc>();
    std::vector<std::shared_ptr<const FertilizeConfigDesc>> one{fertilizer};
    menu->ShowDraggables<DraggableFertilizeSlotUi>(one, Misc().DragMenuFertilizeUi.Template);
    Step();
    Step();
    Draggable2D* slot = menu->GetUiList()[0].Get();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->DraggingDisabled);
    const Vector2 press = engine::RectTransformUtility::ScreenCenter(RectOf(slot->gameObject()));
    const float listX = menu->itemList->anchoredPosition().x;

    Input::InjectPointerDown(press);
    Step();
    // Goes 576 pixels to the left and 216 up, a move that would both scroll the strip and pick up
    // an enabled slot. Neither may happen here.
    Input::InjectPointerMove(press + Percent(-30, 20));
    Step();
    EXPECT_FALSE(Handler().IsDraggingObject);
    EXPECT_FLOAT_EQ(menu->itemList->anchoredPosition().x, listX);
}

// The horizontal and vertical flags describe the enclosing list and are ignored when inScrollView
// is false.
struct DirectionCase {
    const char* label;
    bool inScrollView;
    bool horizontal;
    bool vertical;
    Vector2 move;  // percent of the screen
    DragDirection direction;
    bool passes;
};

class DragDirectionTest : public DragTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(DragDirectionTest, TheEnclosingListDecidesHowFarTheFingerMustGo) {
    const DirectionCase& c = GetParam();
    engine::GameObject* parent = canvasObject;
    // Without a list the slot hangs directly on the canvas; otherwise the scroll rect sits on its
    // parent, where the slot looks for the directions that belong to scrolling.
    if (c.inScrollView) {
        parent = Place("List", canvasObject, Vector2(500, 500), Vector2(400, 400));
        auto* scroll = parent->AddComponent<engine::ScrollRect>();
        scroll->horizontal = c.horizontal;
        scroll->vertical = c.vertical;
    }
    auto* slot = Place("Slot", parent, Vector2(100, 100), Vector2(50, 50))->AddComponent<DraggableToolSlotUi>();

    EXPECT_EQ(slot->GetDragDirection(), c.direction) << c.label;
    EXPECT_EQ(slot->PassesDirectionTest(Percent(c.move.x, c.move.y)), c.passes) << c.label;
}

// A list that scrolls one way leaves the other way for picking up. In a horizontal list 10.5 % up
// (113.4 pixels) is too little and 10.6 % (114.5) is enough, while 80 % sideways never counts. In
// a vertical list the finger must go right; the same distance to the left fails. Where no single
// direction belongs to scrolling, 1 % is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragDirectionTest,
    ::testing::Values(
        DirectionCase{"outside any list", false, false, false, {1, 0}, DragDirection::All, true},
        DirectionCase{"a list both ways", true, true, true, {1, 0}, DragDirection::All, true},
        DirectionCase{"a list neither way", true, false, false, {1, 0}, DragDirection::All, true},
        DirectionCase{"horizontal, 10.5 % up", true, true, false, {0, 10.5f}, DragDirection::Horizontal, false},
        DirectionCase{"horizontal, 10.6 % up", true, true, false, {0, 10.6f}, DragDirection::Horizontal, true},
        DirectionCase{"horizontal, far right", true, true, false, {80, 0}, DragDirection::Horizontal, false},
        DirectionCase{"vertical, 11 % right", true, false, true, {11, 0}, DragDirection::Vertical, true},
        DirectionCase{"vertical, 11 % left", true, false, true, {-11, 0}, DragDirection::Vertical, false}),
    [](const auto& info) { return std::to_string(info.index); });

// The mode and the reference resolution take effect only when scaler is true; the first case
// leaves them empty.
struct FollowCase {
    const char* label;
    bool scaler;
    engine::CanvasScaler::ScreenMatchMode mode;
    Vector2 reference;
    Vector2 pointer;
    Vector2 expected;
};

class IconFollowTest : public DragTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(IconFollowTest, TheDraggedIconStaysUnderTheFinger) {
    const FollowCase& c = GetParam();
    if (c.scaler) {
        // The scaler is in place before the drag starts, so the icon is positioned by its rules
        // from the first move on.
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->screenMatchMode = c.mode;
        scaler->referenceResolution = c.reference;
    }
    auto tool = Tools(1).front();
    Input::InjectPointerDown(Vector2(10, 10));
    Step();
    // Starts the drag directly on the handler, so no menu or distance test takes part in the
    // result.
    Handler().StartObjDragging(*tool);
    Input::InjectPointerMove(c.pointer);
    Step();

    // The icon is placed beside the pointer by a fixed offset, so the offset is added to the
    // converted position.
    EXPECT_EQ(Handler().draggedIconRect->anchoredPosition(), c.expected + Handler().draggedIconOffset) << c.label;
}

// The pointer (960, 270) is half the width and a quarter of the height. When matching, these
// shares apply to the reference of 960 by 540 and give (480, 135). When expanding, the same
// reference leaves the result at (960, 270).
INSTANTIATE_TEST_SUITE_P(
    Cases, IconFollowTest,
    ::testing::Values(FollowCase{"no scaler: screen pixels", false, {}, {}, {300, 200}, {300, 200}},
                      FollowCase{"expanding scaler: the canvas share",
                                 true,
                                 engine::CanvasScaler::ScreenMatchMode::Expand,
                                 {960, 540},
                                 {960, 270},
                                 {960, 270}},
                      FollowCase{"matching scaler: the reference pixels",
                                 true,
                                 engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
                                 {960, 540},
                                 {960, 270},
                                 {480, 135}}),
    [](const auto& info) { return std::to_string(info.index); });

// A world object that takes the dragged fertilizer while some is left; `breaks` takes it
// but fails to use it.
class Plot : public ObjView {
public:
    // With takes off, the plot refuses before OnSwipe is reached; with breaks on, it accepts and
    // then reports a failure. The first keeps the drag going, the second ends it.
    bool takes = true;
    bool breaks = false;
    int used = 0;
    // Reads the current stock on every call, so plots start to refuse as soon as the last
    // fertilizer is used.
    bool IsSwipeValid(const IDraggable&) const override { return takes && Game::Fertilize().AvailableFertilizers > 0; }
    void OnSwipe(const IDraggable&, std::function<void(bool)> onDropResult) override {
        // A failure leaves both the use count and the stock untouched.
        if (breaks) return onDropResult(false);
        ++used;
        // The stock is lowered before the result is reported, so the new amount is in place when
        // the handler reacts.
        Game::Fertilize().Update(Game::Fertilize().AvailableFertilizers - 1);
        onDropResult(true);
    }
};

// Staying over a plot offers it the item once; a plot that refuses is passed over.
TEST_F(DragTest, OneSwipeFertilizesEveryPlotItPassesUntilOneFails) {
    auto fertilizer = std::make_shared<const FertilizeConfigDesc>();
    std::vector<Plot*> plots;
    for (int i = 0; i < 5; ++i) plots.push_back(engine::GameObject::Create("Plot")->AddComponent<Plot>());
    plots[1]->takes = false;
    plots[4]->breaks = true;
    Handler().StartObjDragging(*fertilizer);
    ASSERT_EQ(Handler().amountText->text(), "3");

    // One follower serves the whole swipe, because it has to know which object the finger was over
    // last.
    SwipeFollower target;
    std::vector<std::string> amounts;
    // From 3, the first plot takes one (2), staying over it changes nothing (2), the second
    // refuses (2), and the next two take one each (1, 0).
    for (Plot* plot : {plots[0], plots[0], plots[1], plots[2], plots[3]}) {
        target.PointerOver(plot->gameObject(), &Handler());
        amounts.push_back(Handler().amountText->text());
    }
    EXPECT_THAT(amounts, ::testing::ElementsAre("2", "2", "2", "1", "0"));
    // Running out does not end the drag by itself.
    EXPECT_TRUE(Handler().IsDraggingObject);
    EXPECT_EQ(plots[0]->used + plots[2]->used + plots[3]->used, 3);

    // One fertilizer is put back, since with none left the last plot would refuse and its failure
    // would not be reached.
    Game::Fertilize().Update(1);
    target.PointerOver(plots[4]->gameObject(), &Handler());
    EXPECT_FALSE(Handler().IsDraggingObject);
    EXPECT_EQ(Handler().Draggable, nullptr);
}

TEST_F(DragTest, ASeedAfterFertilizerShowsNoAmountLabel) {
    auto fertilizer = std::make_shared<const FertilizeConfigDesc>();
    Handler().StartObjDragging(*fertilizer);
    EXPECT_TRUE(Handler().amountText->gameObject()->activeSelf());
    // The first drag is ended before the next begins. Both use the same label, so the second must
    // hide what the first switched on.
    Handler().StopObjDragging();
    auto tool = Tools(1).front();
    Handler().StartObjDragging(*tool);
    EXPECT_FALSE(Handler().amountText->gameObject()->activeSelf());
    // A tool has no stack, so the count from the fertilizer must not carry over.
    EXPECT_EQ(Handler().StackSize, 0);
}

}  // namespace
}  // namespace tolvan::testing
