// The drag menu from the shipped template: its width and page buttons for each visible-slot
// limit, paging, the scroll position remembered per caller key, and when it closes itself.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/TweenManager.h"
#include "engine/ui/LayoutElement.h"
#include "support/LogCapture.h"
#include "ui/DragTestSupport.h"

namespace tolvan::testing {
namespace {

// The shipped list: 12 pixels of margin on each side, 12 between slots of 120.
constexpr float Margins = 24.0f;
constexpr float Spacing = 12.0f;
constexpr float Slot = 120.0f;

// Works out the viewport width for a row of slots: Width(4) is 24 + 3 * 12 + 4 * 120 = 540, and
// Width(12) is 24 + 132 + 1440 = 1596. It doesn't hold for zero slots, where it would give 24 - 12
// = 12, so the case of an empty strip writes its 0 out by hand.
float Width(int shown) { return Margins + Spacing * static_cast<float>(shown - 1) + Slot * static_cast<float>(shown); }

class DragMenuUiTest : public DragTest {
protected:
    // Reads the width the menu asks of the layout, not the one the viewport ends up with. The
    // paging test needs the latter and reads rect() instead.
    static float PreferredWidth(const DragMenuUi& menu) {
        return menu.viewport->gameObject()->GetComponent<engine::LayoutElement>()->preferredWidthValue;
    }
};

// One row of the width test: slots is how many tools are opened, the limit itself is fixed at four
// in the test body, and width and pageButtons are the expected outcome.
struct WidthCase {
    const char* label;
    int slots;
    bool limitEnabled;
    bool addHalf;
    float width;
    bool pageButtons;
};

class DragMenuWidthTest : public DragMenuUiTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(DragMenuWidthTest, TheViewportShowsTheLimitedSlotsAndPagesBeyondThem) {
    const WidthCase& c = GetParam();
    DragMenuUi* menu = DragMenuUi::GetInstance();
    ASSERT_NE(menu, nullptr);
    // Both limit settings are written before OpenTools, so they are in place when the slots are
    // built and the viewport is sized.
    menu->limitVisibleElements = {c.limitEnabled, 4};
    menu->addHalfElementOnLimitExceed = c.addHalf;
    OpenTools(c.slots);

    EXPECT_FLOAT_EQ(PreferredWidth(*menu), c.width) << c.label;
    EXPECT_EQ(menu->buttonLeftParent->activeSelf(), c.pageButtons) << c.label;
    EXPECT_EQ(menu->buttonRightParent->activeSelf(), c.pageButtons) << c.label;
}

// With the half slot, six tools over a limit of four give 540 + 60 = 600. The test names come from
// the index because the labels hold spaces, which GoogleTest doesn't accept in a name; the labels
// appear in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, DragMenuWidthTest,
    ::testing::Values(WidthCase{"six slots over a limit of four show four and a half", 6, true, true,
                                Width(4) + Slot / 2, true},
                      WidthCase{"without the half slot", 6, true, false, Width(4), true},
                      WidthCase{"exactly the limit needs no page buttons", 4, true, true, Width(4), false},
                      WidthCase{"a disabled limit shows every slot", 6, false, true, Width(6), false},
                      WidthCase{"an empty strip has no width", 0, true, true, 0.0f, false}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(DragMenuUiTest, AnEmptyStripLeavesBothPageButtonsDisabled) {
    DragMenuUi* menu = OpenTools(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->buttonLeft->interactable());
    EXPECT_FALSE(menu->buttonRight->interactable());
}

// The position is counted in slots and may lie between two of them, direction is +1 or -1, and
// targetSlot is the whole slot the page should arrive at.
struct PageCase {
    float position;
    int direction;
    int targetSlot;
};

class DragMenuPagingTest : public DragMenuUiTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(DragMenuPagingTest, APageMovesByTheSlotsTheViewportShows) {
    const PageCase& c = GetParam();
    DragMenuUi* menu = DragMenuUi::GetInstance();
    ASSERT_NE(menu, nullptr);
    menu->limitVisibleElements = {true, 4};
    menu->addHalfElementOnLimitExceed = true;
    // Twelve slots make the list wider than the viewport; otherwise list - view below would leave
    // nothing to scroll and no valid divisor.
    OpenTools(12);
    const float list = menu->itemList->rect().width;
    const float view = menu->viewport->rect().width;
    ASSERT_FLOAT_EQ(list, Width(12));
    ASSERT_FLOAT_EQ(view, Width(4) + Slot / 2);  // four slots a page

    const float d = static_cast<float>(c.targetSlot);
    // The target lies in the middle of the gap before the slot. Slot 6 starts at 12 + 6 * 132 =
    // 804 and the sum gives 720 + 12 + 5.5 * 12 = 798, which over the scrollable 1596 - 600 = 996
    // is about 0.80. Slot 0 has no gap before it, so its lead is dropped and the result is 0.
    const float lead = c.targetSlot > 0 ? 12.0f : 0.0f;
    const float expected = std::max(0.0f, Slot * d + lead + std::max(0.0f, d - 0.5f) * Spacing) / (list - view);
    EXPECT_FLOAT_EQ(menu->PageTarget(c.position, c.direction), std::min(1.0f, expected));
}

// A page is four slots: 2.3 forward reaches 6, and 6 back reaches 2. From 1.7 a page back would go
// below the first slot, so it stops at 0.
INSTANTIATE_TEST_SUITE_P(Cases, DragMenuPagingTest,
                         ::testing::Values(PageCase{2.3f, +1, 6}, PageCase{1.7f, -1, 0}, PageCase{6.0f, -1, 2},
                                           PageCase{0.0f, +1, 4}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(DragMenuUiTest, PressingAPageButtonScrollsThereAndTheSlotPositionFollows) {
    DragMenuUi* menu = DragMenuUi::GetInstance();
    ASSERT_NE(menu, nullptr);
    menu->limitVisibleElements = {true, 4};
    OpenTools(12);
    EXPECT_FLOAT_EQ(menu->GetCurrentItemIndexPosition(), 0.0f);

    TapCenterOf(menu->buttonRight->gameObject());
    // Ends the scroll animation at once, so the final position can be read without stepping
    // through its frames.
    engine::TweenManager::CompleteAll();
    EXPECT_FLOAT_EQ(menu->ScrollRect->horizontalNormalizedPosition(), menu->PageTarget(0.0f, +1));
    // A page stops half a gap, 6 pixels, before the slot. That is about 0.05 of the 132 pixels
    // from one slot to the next, hence a tolerance and not an exact 4.
    EXPECT_NEAR(menu->GetCurrentItemIndexPosition(), 4.0f, 0.1f);
}

TEST_F(DragMenuUiTest, EachCallerKeyGetsItsOwnScrollPositionBack) {
    DragMenuUi* menu = OpenTools(12, "planting");
    ASSERT_NE(menu, nullptr);
    menu->ScrollRect->SetHorizontalNormalizedPosition(0.7f);
    menu->Close();
    Step();

    // Opening under a second key and moving the scroll there makes sure the 0.7 read later was
    // stored for its key and isn't just where the strip happened to stand.
    OpenTools(12, "fertilizing");
    menu->ScrollRect->SetHorizontalNormalizedPosition(0.2f);
    menu->Close();
    Step();

    OpenTools(12, "planting");
    EXPECT_FLOAT_EQ(menu->ScrollRect->horizontalNormalizedPosition(), 0.7f);
    menu->Close();
    Step();
    OpenTools(12, "fertilizing");
    EXPECT_FLOAT_EQ(menu->ScrollRect->horizontalNormalizedPosition(), 0.2f);
}

TEST_F(DragMenuUiTest, AnActionRegisteredForTheCloseRunsAtTheNextCloseOnly) {
    DragMenuUi* menu = OpenTools(2);
    ASSERT_NE(menu, nullptr);
    int runs = 0;
    menu->ExecuteOnceOnClose([&] { ++runs; });
    menu->Close();
    Step();
    OpenTools(2);
    menu->Close();
    EXPECT_EQ(runs, 1);
}

TEST_F(DragMenuUiTest, SettingUpAnOpenMenuClosesItFirst) {
    DragMenuUi* menu = OpenTools(2);
    ASSERT_NE(menu, nullptr);
    int closes = 0;
    menu->ExecuteOnceOnClose([&] { ++closes; });
    LogCapture log;
    // The log capture has to exist before this call to see its message. Setup alone leaves the
    // menu hidden; the other tests get it on screen through ShowDraggables, which OpenTools calls
    // next.
    menu->Setup("planting", nullptr, true);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(log.AnyContains("DragMenuUi: Calling Setup on an open menu! Calling close now..."));
    EXPECT_FALSE(menu->gameObject()->activeSelf());
}

struct AutoCloseCase {
    bool closeAutomatically;
    bool openAfterDrag;
};

class DragMenuAutoCloseTest : public DragMenuUiTest, public ::testing::WithParamInterface<AutoCloseCase> {};

TEST_P(DragMenuAutoCloseTest, TheEndOfADragClosesOnlyAMenuThatClosesItself) {
    const AutoCloseCase& c = GetParam();
    DragMenuUi* menu = OpenTools(2, "harvesting", c.closeAutomatically);
    ASSERT_NE(menu, nullptr);
    // A new record with the same id as the menu's first tool, 700, but a separate object. The
    // local pointer keeps it alive until the drag is over.
    auto tool = Tools(1).front();
    Handler().StartObjDragging(*tool);
    EXPECT_TRUE(menu->IsShown);  // hidden during the drag, still open
    Handler().StopObjDragging();
    Step();
    EXPECT_EQ(menu->IsShown, c.openAfterDrag);
}

INSTANTIATE_TEST_SUITE_P(Cases, DragMenuAutoCloseTest,
                         ::testing::Values(AutoCloseCase{true, false}, AutoCloseCase{false, true}),
                         [](const auto& info) {
                             // The flag alone names the case, which works while each value occurs
                             // once. A second case with the same flag would repeat a name, and
                             // GoogleTest rejects that.
                             return info.param.closeAutomatically ? "closesItself" : "ownerCloses";
                         });

}  // namespace
}  // namespace tolvan::testing
