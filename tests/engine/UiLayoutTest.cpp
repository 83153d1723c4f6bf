// Rect placement, canvas scaling, layout groups and the text metric.

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tolvan::engine::testing {
namespace {

using ::testing::ElementsAre;

// Lower-left and upper-right corners in screen pixels.
Rect ScreenRect(GameObject* object) {
    // RectOf yields null for an object with a plain Transform, so this helper is for elements
    // created with a RectTransform.
    const auto corners = RectOf(object)->GetWorldCorners();
    // Opposite corners are enough while the element is not rotated; for a turned one the two
    // points would not give its width and height.
    return Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

void ExpectRect(GameObject* object, Rect expected) {
    const Rect r = ScreenRect(object);
    EXPECT_NEAR(r.x, expected.x, 1e-3f) << object->name();
    EXPECT_NEAR(r.y, expected.y, 1e-3f) << object->name();
    EXPECT_NEAR(r.width, expected.width, 1e-3f) << object->name();
    EXPECT_NEAR(r.height, expected.height, 1e-3f) << object->name();
}

class UiLayoutTest : public UiTest {};

TEST_F(UiLayoutTest, RootCanvasCoversTheScreenInPixels) {
    ExpectRect(canvasObject, Rect(0, 0, 1920, 1080));
    Screen::SetResolution(1280, 720);
    Step();
    ExpectRect(canvasObject, Rect(0, 0, 1280, 720));
}

// The panel spans 300 to 700 by 300 to 500. With spread anchors the size delta is added to the
// parent's size: 400 - 20 is 380, centred, which puts the left edge at 310. The corner piece hangs
// from the upper right at (700 - 4, 500 - 4), and taking off its 30 px gives (666, 466).
TEST_F(UiLayoutTest, AnchorsStretchWithTheParentAndKeepAnchoredPositions) {
    GameObject* panel = Place("Panel", canvasObject, Vector2(500, 400), Vector2(400, 200));
    GameObject* fill = GameObject::CreateWithRectTransform("Fill", panel->transform());
    RectTransform* rt = RectOf(fill);
    rt->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    rt->SetSizeDelta(Vector2(-20.0f, -10.0f));  // 10 and 5 in from each edge
    GameObject* corner = GameObject::CreateWithRectTransform("Corner", panel->transform());
    RectTransform* ct = RectOf(corner);
    ct->SetAnchors(Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f));
    ct->SetPivot(Vector2(1.0f, 1.0f));
    ct->SetSizeDelta(Vector2(30.0f, 30.0f));
    ct->SetAnchoredPosition(Vector2(-4.0f, -4.0f));

    ExpectRect(fill, Rect(310, 305, 380, 190));
    ExpectRect(corner, Rect(666, 466, 30, 30));
    EXPECT_EQ(rt->offsetMin(), Vector2(10.0f, 5.0f));
    EXPECT_EQ(rt->offsetMax(), Vector2(-10.0f, -5.0f));

    // No frame runs before the next checks, so anchored children follow a resize without a layout
    // pass. The panel now ends at (800, 550), which moves the corner piece's upper right to (796,
    // 546).
    RectOf(panel)->SetSizeDelta(Vector2(600, 300));
    ExpectRect(fill, Rect(210, 255, 580, 290));
    ExpectRect(corner, Rect(766, 516, 30, 30));
    EXPECT_EQ(ct->anchoredPosition(), Vector2(-4.0f, -4.0f));
}

TEST_F(UiLayoutTest, ScreenPointToLocalPointIsRelativeToThePivot) {
    GameObject* panel = Place("Panel", canvasObject, Vector2(500, 400), Vector2(400, 200));
    Vector2 local;
    // The point is measured from the pivot, here the panel's centre: 350 - 500 and 420 - 400. The
    // check is fatal since local is read next.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(panel), Vector2(350, 420), local));
    EXPECT_NEAR(local.x, -150.0f, 1e-4f);
    EXPECT_NEAR(local.y, 20.0f, 1e-4f);
    // The lower-left corner belongs to the rect; one pixel further left does not.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(RectOf(panel), Vector2(300, 300)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(RectOf(panel), Vector2(299, 300)));
    // Edge-on to the screen: no point.
    RectOf(panel)->SetLocalEulerAngles(Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(RectOf(panel), Vector2(350, 420), local));
}

struct ScalerCase {
    CanvasScaler::ScreenMatchMode mode;
    float match;
    int width, height;
    float expected;
};

// WithParamInterface is used because UiLayoutTest already derives from the gtest Test class, and
// TestWithParam would bring in a second one.
class CanvasScalerTest : public UiLayoutTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, ScaleFactorFitsTheReferenceResolution) {
    const ScalerCase& c = GetParam();
    Screen::SetResolution(c.width, c.height);
    CanvasScaler* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280, 720);
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    Step();
    Canvas* canvas = canvasObject->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-5f);
    // The canvas still covers the screen; its own size is the screen divided by the scale.
    ExpectRect(canvasObject, Rect(0, 0, float(c.width), float(c.height)));
    // In canvas units a 2560 px screen scaled by 1.5 is about 1706.7 across.
    EXPECT_NEAR(RectOf(canvasObject)->rect().width, float(c.width) / c.expected, 1e-3f);
}

// A 2560 by 1080 screen gives ratios of 2 for width and 1.5 for height. Expand takes the smaller,
// Shrink the larger, and a match of 0 or 1 picks width or height. Halfway, the blend is geometric:
// the square root of 2 * 1.5 is 1.7320508, where a plain average would give 1.75.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScalerTest,
    ::testing::Values(ScalerCase{CanvasScaler::ScreenMatchMode::Expand, 0, 1920, 1080, 1.5f},
                      ScalerCase{CanvasScaler::ScreenMatchMode::Expand, 0, 2560, 1080, 1.5f},
                      ScalerCase{CanvasScaler::ScreenMatchMode::Shrink, 0, 2560, 1080, 2.0f},
                      ScalerCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2560, 1080, 2.0f},
                      ScalerCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1.0f, 2560, 1080, 1.5f},
                      ScalerCase{CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, 2560, 1080, 1.7320508f}));

// A 200×400 group at the canvas' lower-left corner with three children of preferred heights
// 50, 60 and 70.
class VerticalGroupTest : public UiLayoutTest {
protected:
    void SetUp() override {
        // The base set-up has to come first because it creates the canvas that the group is placed
        // on.
        UiLayoutTest::SetUp();
        groupObject = Place("List", canvasObject, Vector2(100, 200), Vector2(200, 400));
        group = groupObject->AddComponent<VerticalLayoutGroup>();
        // The values are left, right, top and bottom, as the expected rects show: x starts at 10,
        // the width loses 30, and the first child's top is 30 down.
        group->padding = RectOffset{10, 20, 30, 5};
        group->spacing = 8.0f;
        // The layout elements below set just a height, so it is this expansion that stretches the
        // children to the inner 170 px.
        group->childForceExpandWidth = true;
        group->childForceExpandHeight = false;
        for (float h : {50.0f, 60.0f, 70.0f}) {
            GameObject* child =
                GameObject::CreateWithRectTransform("Item" + std::to_string(int(h)), groupObject->transform());
            child->AddComponent<LayoutElement>()->preferredHeightValue = h;
            children.push_back(child);
        }
    }
    GameObject* groupObject = nullptr;
    VerticalLayoutGroup* group = nullptr;
    std::vector<GameObject*> children;
};

TEST_F(VerticalGroupTest, ThreeChildrenStackTopDownWithSpacingAndPadding) {
    Step();  // the render step rebuilds the layout
    // Widths: 200 - 10 - 20; tops at 400 - 30, then 8 below each.
    ExpectRect(children[0], Rect(10, 320, 170, 50));
    // 320 - 8 - 60 gives 252, and 252 - 8 - 70 gives 174. Without height expansion the remaining
    // 169 px stay empty below the last child.
    ExpectRect(children[1], Rect(10, 252, 170, 60));
    ExpectRect(children[2], Rect(10, 174, 170, 70));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 50 + 8 + 60 + 8 + 70 + 5);
}

TEST_F(VerticalGroupTest, AlignmentAndInactiveOrIgnoredChildren) {
    group->childAlignment = TextAnchor::LowerCenter;
    group->childControlWidth = false;
    // The width stays at 100 because the group no longer controls it; the height of 0 is
    // overwritten by the preferred 70.
    for (GameObject* child : children) RectOf(child)->SetSizeDelta(Vector2(100, 0));
    children[1]->SetActive(false);
    children[0]->GetComponent<LayoutElement>()->ignore = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(groupObject));
    // Only the 70 high child takes part: at the bottom (5 up), centred in the inner width.
    ExpectRect(children[2], Rect(10 + (170 - 100) * 0.5f, 5, 100, 70));
}

TEST_F(VerticalGroupTest, FlexibleChildrenShareTheRemainingHeight) {
    group->childForceExpandHeight = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(groupObject));
    // 400 - 35 padding - 16 spacing - 180 preferred = 169 left, a third each.
    const float extra = 169.0f / 3.0f;
    EXPECT_NEAR(ScreenRect(children[0]).height, 50 + extra, 1e-3f);
    // The last child ending on the bottom padding shows that the extra height is used up without a
    // gap or overflow.
    EXPECT_NEAR(ScreenRect(children[2]).y, 5.0f, 1e-3f);
}

// The text sizes feed the row's preferred size, and the fitter puts that on the rect in place of
// the 10 by 10 it was placed with. One step has to settle the whole chain.
TEST_F(UiLayoutTest, HorizontalGroupWithFitterSizesToItsTexts) {
    GameObject* row = Place("Row", canvasObject, Vector2(500, 500), Vector2(10, 10));
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 4;
    layout->padding = RectOffset{2, 2, 1, 1};
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* fitter = row->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (const char* word : {"Hello", "farm"}) {
        GameObject* label = GameObject::CreateWithRectTransform(word, row->transform());
        Text* text = label->AddComponent<Text>();
        text->SetFontSize(20);
        text->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
        text->SetText(word);
    }
    Step();
    // 5 and 4 glyphs of 10 px, 24 px lines.
    EXPECT_FLOAT_EQ(RectOf(row)->rect().width, 2 + 50 + 4 + 40 + 2);
    EXPECT_FLOAT_EQ(RectOf(row)->rect().height, 1 + 24 + 1);
}

// Known tags vanish from the visible text and style the glyphs between them. An unknown tag and a
// closing tag with no opening one are kept, glyph by glyph: a to d take 0 to 3, the literal x tag
// 4 to 6, e 7, and the stray closing tag 8 to 11, so f is glyph 12 of 13.
TEST(RichTextTest, TagsStyleGlyphsAndUnknownMarkupStaysLiteral) {
    const RichTextParse p =
        RichText::Parse("a<color=#FF0000>b<b>c</b></color><size=30>d</size><x>e</i><link=\"7\">f</link>", true, 14);
    EXPECT_EQ(p.visibleText, "abcd<x>e</i>f");
    ASSERT_EQ(p.glyphs.size(), 13u);
    EXPECT_FALSE(p.glyphs[0].color.has_value());
    EXPECT_EQ(p.glyphs[1].color, Color(1, 0, 0, 1));
    EXPECT_TRUE(p.glyphs[2].bold);
    EXPECT_EQ(p.glyphs[3].size, 30);
    EXPECT_EQ(p.glyphs[4].size, 14);
    ASSERT_EQ(p.links.size(), 1u);
    EXPECT_EQ(p.links[0].id, "7");
    EXPECT_EQ(p.links[0].firstGlyph, 12);
    EXPECT_EQ(p.links[0].glyphCount, 1);
    EXPECT_EQ(RichText::Parse("<b>x</b>", false, 14).visibleText, "<b>x</b>");
}

TEST_F(UiLayoutTest, TextWrapsAtWordsAndFindsLinksUnderThePointer) {
    GameObject* label = Place("Label", canvasObject, Vector2(100, 100), Vector2(100, 100));
    Text* text = label->AddComponent<Text>();
    text->SetFontSize(20);  // 10 px per glyph, 24 px lines
    std::vector<std::string> changes;
    text->onTextChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    text->SetText("Go to <link=shop>the shop</link> now");
    // Setting equal text a second time raises no event; the one recorded holds the raw string with
    // its tags.
    text->SetText("Go to <link=shop>the shop</link> now");
    EXPECT_THAT(changes, ElementsAre("Go to <link=shop>the shop</link> now"));
    EXPECT_EQ(text->visibleText(), "Go to the shop now");
    // "Go to the " | "shop now": lines of 10 columns.
    EXPECT_FLOAT_EQ(text->preferredWidth(), 180.0f);
    // The preferred width is that of one unwrapped line, 18 glyphs of 10 px, while the height
    // counts the two lines that the current 100 px width forces.
    EXPECT_FLOAT_EQ(text->preferredHeight(), 48.0f);
    const std::vector<Rect> quads = text->CharacterQuads();
    // Local space: "s" starts the second line at the left edge, 48 px below the top.
    EXPECT_FLOAT_EQ(quads[10].x, -50.0f);
    EXPECT_FLOAT_EQ(quads[10].y, 50.0f - 48.0f);
    // "the" on the first line (screen x 110..140, y 126..150) and "shop" on the second.
    EXPECT_EQ(text->LinkIdAt(Vector2(115, 140)), std::optional<std::string>("shop"));
    // The label covers 50 to 150 on both axes, so x 65 falls in column 1 and y 110 in the second
    // line, 102 to 126. One link matches on both of its lines.
    EXPECT_EQ(text->LinkIdAt(Vector2(65, 110)), std::optional<std::string>("shop"));
    EXPECT_EQ(text->LinkIdAt(Vector2(55, 140)), std::nullopt);
    // This lookup returns an index, so a miss is -1 and not an empty optional.
    EXPECT_EQ(text->FindIntersectingLink(Vector2(5000, 5000)), -1);
}

TEST_F(UiLayoutTest, TemplatesBuildWidgetsByRegisteredName) {
    // The $type entries pick the component classes by name; the other keys land in their fields,
    // with the colour given as an HTML string.
    GameObject* root = Template(nlohmann::json::parse(R"({
        "name": "Hud",
        "transform": {"$type": "Engine.RectTransform", "sizeDelta": [300, 100]},
        "components": [{"$type": "Engine.Text", "text": "<b>Coins</b>", "fontSize": 18, "color": "#00FF00"},
                       {"$type": "Engine.CanvasGroup", "alpha": 0.5}]
    })"))
                           .Instantiate(canvasObject->transform());
    ASSERT_NE(root, nullptr);
    Text* text = root->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->visibleText(), "Coins");
    EXPECT_EQ(text->fontSize(), 18);
    EXPECT_EQ(text->color(), Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(root->GetComponent<CanvasGroup>()->alpha(), 0.5f);
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheUpperLeft) {
    GameObject* gridObject = Place("Grid", canvasObject, Vector2(150, 150), Vector2(300, 300));
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    grid->cellSize = Vector2(80, 50);
    grid->spacing = Vector2(10, 5);
    grid->padding = RectOffset{5, 0, 7, 0};
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(GameObject::CreateWithRectTransform("Cell", gridObject->transform()));
    Step();
    // (300 - 5 + 10) / 90 = 3 columns; rows go down from 7 below the top.
    ExpectRect(cells[0], Rect(5, 300 - 7 - 50, 80, 50));
    // The column pitch is 80 + 10, so the third cell starts at 5 + 2 * 90.
    ExpectRect(cells[2], Rect(185, 300 - 7 - 50, 80, 50));
    ExpectRect(cells[3], Rect(5, 300 - 7 - 50 - 5 - 50, 80, 50));
    // Five cells in three columns make two rows with one gap between them.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 7 + 50 + 5 + 50);
}

TEST_F(UiLayoutTest, GridCellsWithoutWidthAllFitInOneRow) {
    GameObject* gridObject = Place("Grid", canvasObject, Vector2(150, 150), Vector2(300, 300));
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    // Width and horizontal spacing are both zero, which makes the column pitch zero, so the column
    // count cannot come from dividing by it. The cells share one row, and the vertical spacing
    // adds nothing without a second row.
    grid->cellSize = Vector2(0, 50);
    grid->spacing = Vector2(0, 5);
    for (int i = 0; i < 3; ++i) GameObject::CreateWithRectTransform("Cell", gridObject->transform());
    Step();
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 50);
}

// The slider names its fill by path, and the Fill child comes later in the JSON, so the reference
// can be bound only once that child exists.
TEST_F(UiLayoutTest, TemplateReferencesResolveToWidgetsOfTheCopy) {
    GameObject* root = Template(nlohmann::json::parse(R"({
        "name": "Bar", "transform": {"$type": "Engine.RectTransform", "sizeDelta": [400, 20]},
        "components": [{"$type": "Engine.Slider", "fillRect": {"$path": "Fill"}, "value": 0.25}],
        "children": [{"name": "Fill", "transform": {"$type": "Engine.RectTransform"},
                      "components": [{"$type": "Engine.Image"}]}]
    })"))
                           .Instantiate(canvasObject->transform());
    ASSERT_NE(root, nullptr);
    Slider* slider = root->GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(slider->fillRect.Exists());
    EXPECT_EQ(slider->fillRect->gameObject()->name(), "Fill");
    slider->SetValue(0.5f);
    // The slider shows its value by moving the right anchor, so 0.5 gives the fill half of the 400
    // px bar.
    EXPECT_EQ(slider->fillRect->anchorMax(), Vector2(0.5f, 1.0f));
    EXPECT_FLOAT_EQ(slider->fillRect->rect().width, 200.0f + 100.0f);  // its own 100 px size delta on top
}

}  // namespace
}  // namespace tolvan::engine::testing
