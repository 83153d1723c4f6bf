// The row-limiting size fitter and the column that leaves controlled children's horizontal
// placement to them.

#include <gtest/gtest.h>

#include "engine/UiTestSupport.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/widgets/ContentSizeFitterLimitedWidth.h"
#include "ui/widgets/VerticalLayoutWithFreeHorizontalPosition.h"

namespace tolvan::testing {
namespace {

using engine::Vector2;
using engine::testing::RectOf;

// Calls the layout passes directly on small hand-built trees and checks the resulting sizes,
// positions and ownership of the driven properties. Most tests use a narrow viewport whose fitter
// measures a row of equal entries inside it, with spacing and padding chosen so that each expected
// width can be added up by hand. The last test runs a full rebuild on a column instead and checks
// that only the vertical axis is laid out.
class LayoutComponentsTest : public engine::testing::UiTest {
protected:
    // A viewport holding a row of `entries` 100-wide entries, spacing 10, padding 5 + 5.
    ContentSizeFitterLimitedWidth* Row(int entries) {
        // The starting width of 10 matches none of the measured widths, so it also shows when a
        // pass has left the width alone.
        engine::GameObject* viewport = Place("Viewport", canvasObject, Vector2(400, 300), Vector2(10, 50));
        engine::GameObject* row = Place("Row", viewport, Vector2(0, 0), Vector2(0, 50));
        auto* group = row->AddComponent<engine::HorizontalLayoutGroup>();
        group->spacing = 10;
        group->padding.left = 5;
        group->padding.right = 5;
        // With width control and expansion off, the entries keep their 100 units and the sums stay
        // exact.
        group->childControlWidth = false;
        group->childForceExpandWidth = false;
        for (int i = 0; i < entries; ++i) Place("Entry", row, Vector2(0, 0), Vector2(100, 40));
        // The fitter sits on the viewport but measures the row assigned to it, so it changes the
        // size of the viewport and not that of the row.
        auto* fitter = viewport->AddComponent<ContentSizeFitterLimitedWidth>();
        fitter->HorizontalLayoutGroup = engine::Handle<engine::HorizontalLayoutGroup>(group);
        return fitter;
    }
    static float WidthAfterPass(ContentSizeFitterLimitedWidth* fitter) {
        fitter->SetLayoutHorizontal();
        return RectOf(fitter->gameObject())->rect().width;
    }
};

TEST_F(LayoutComponentsTest, TheRowIsMeasuredUpToItsLimitWithAnOptionalHalfEntry) {
    // Three entries take 5 + 100 + 10 + 100 + 10 + 100 + 5 = 330, and half an entry adds 50 for
    // 380. Five without a limit take 10 + 500 + 40 = 550. The half is added only when the limit is
    // on and exceeded, so three entries at a limit of three stay at 330. An empty row gives 0,
    // without even its padding.
    struct Case {
        int entries;
        bool limited;
        int limit;
        bool half;
        float width;
    };
    for (const Case& c : {Case{5, true, 3, false, 330}, Case{5, true, 3, true, 380}, Case{5, false, 3, true, 550},
                          Case{3, true, 3, true, 330}, Case{0, true, 3, true, 0}}) {
        ContentSizeFitterLimitedWidth* fitter = Row(c.entries);
        fitter->LimitWidthToChildren = {c.limited, c.limit};
        fitter->AddHalfElementOnLimitExceed = c.half;
        EXPECT_FLOAT_EQ(WidthAfterPass(fitter), c.width) << c.entries << " entries, limit " << c.limit;
        // The fitter remembers the full number of children, not the number that counted towards
        // the width.
        EXPECT_EQ(fitter->groupChildrenLastUpdate(), c.entries);
    }
}

TEST_F(LayoutComponentsTest, WithoutARowTheWidthStaysAndTheHeightFitsOnlyWhenAsked) {
    ContentSizeFitterLimitedWidth* fitter = Row(2);
    fitter->HorizontalLayoutGroup = {};
    EXPECT_FLOAT_EQ(WidthAfterPass(fitter), 10);
    engine::RectTransform* rect = RectOf(fitter->gameObject());
    fitter->SetLayoutVertical();
    EXPECT_FLOAT_EQ(rect->rect().height, 50) << "unconstrained drives nothing";
    auto* element = fitter->gameObject()->AddComponent<engine::LayoutElement>();
    element->preferredHeightValue = 70;
    // The preferred height of 70 counts only from here on; the vertical pass before it ran with
    // the fit unconstrained and left the height at 50.
    fitter->SetVerticalFit(ContentSizeFitterLimitedWidth::FitMode::PreferredSize);
    fitter->SetLayoutVertical();
    EXPECT_FLOAT_EQ(rect->rect().height, 70);
}

TEST_F(LayoutComponentsTest, TheFitterOwnsWidthAndHeightWhileEnabledAndReleasesThemWhenDisabled) {
    using engine::DrivenRectTransformTracker;
    using Driven = engine::DrivenTransformProperties;
    ContentSizeFitterLimitedWidth* fitter = Row(2);
    engine::RectTransform* rect = RectOf(fitter->gameObject());
    fitter->SetLayoutHorizontal();
    // The repeated pass must leave the same two properties with the same driver.
    fitter->SetLayoutHorizontal();
    // Height is claimed along with width, although only the horizontal pass has run.
    EXPECT_EQ(DrivenRectTransformTracker::DrivenProperties(rect), Driven::SizeDeltaX | Driven::SizeDeltaY);
    EXPECT_EQ(DrivenRectTransformTracker::DriverOf(rect), fitter);
    // Disabling must hand both properties back, or the rectangle would stay marked as driven by a
    // fitter that no longer updates it.
    fitter->SetEnabled(false);
    EXPECT_EQ(DrivenRectTransformTracker::DrivenProperties(rect), Driven::None);
    EXPECT_EQ(DrivenRectTransformTracker::DriverOf(rect), nullptr);
}

TEST_F(LayoutComponentsTest, ControlledChildrenKeepTheirOwnHorizontalPlacementInTheFreeColumn) {
    engine::GameObject* column = Place("Column", canvasObject, Vector2(300, 300), Vector2(200, 300));
    auto* group = column->AddComponent<VerticalLayoutWithFreeHorizontalPosition>();
    // Width control would normally let the column set each child's x and width. It is on here to
    // show that this column leaves both alone: the child stays at 37 and 60, not the column's
    // width of 200.
    group->childControlWidth = true;
    group->childControlHeight = true;
    // Without expansion the child gets its preferred height of 40 and is not stretched to fill the
    // 300 of the column.
    group->childForceExpandHeight = false;
    engine::GameObject* child = Place("Item", column, Vector2(37, 0), Vector2(60, 40));
    RectOf(child)->SetAnchoredPosition(Vector2(37, 0));
    auto* element = child->AddComponent<engine::LayoutElement>();
    element->preferredHeightValue = 40;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(column));
    EXPECT_FLOAT_EQ(RectOf(child)->anchoredPosition().x, 37) << "its own x stands";
    EXPECT_FLOAT_EQ(RectOf(child)->sizeDelta().x, 60) << "and its width";
    EXPECT_FLOAT_EQ(RectOf(child)->rect().height, 40) << "the column still stacks and sizes it vertically";
}

}  // namespace
}  // namespace tolvan::testing
