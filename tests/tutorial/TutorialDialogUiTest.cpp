// The tutorial's speech boxes: one per position from the window manager, shown by their
// set-up, closed once per set-up; and the gift windows that close on collect.

#include "tutorial/ui/TutorialDialogUi.h"

#include <gtest/gtest.h>

#include "engine/ui/PointerEventData.h"

#include "support/LogCapture.h"
#include "tutorial/ui/TutorialGiftingUi.h"
#include "ui/HudTestSupport.h"

namespace tolvan {
namespace {

// The smallest template a speech box needs: the component on the root, with its text field wired
// by path to a child named "Text". Renaming the child means changing the path too.
nlohmann::json Dialog(const char* name) {
    return {{"name", name},
            {"components", {{{"$type", "Tolvan.TutorialDialogUi"}, {"text", {{"$path", "Text"}}}}}},
            {"children", {{{"name", "Text"}, {"components", {{{"$type", "Tolvan.TolvanText"}}}}}}}};
}

class TutorialDialogUiTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Keys are the prefix "Tutorialements." plus the field name, spelled exactly so; a box is
        // found by that key when its position is first asked for.
        for (const char* field : {"TutorialDialogSmallUiTop", "TutorialDialogSmallUiBottom", "TutorialDialogSmallUiRight",
                                  "TutorialDialogSmallUiLeft"})
            templates[std::string("Tutorialements.") + field] = Dialog(field);
    }
};

// Asking twice for Top gives the same box, while Left has another. Setup opens a box and Close
// hides it and sets hasCloseBeenTriggered, which blocks further closes.
TEST_F(TutorialDialogUiTest, EachPositionHasItsOwnBoxWhichClosesOncePerSetup) {
    TutorialDialogUi* top = TutorialDialogUi::Get(DialogPositions::Top);
    TutorialDialogUi* left = TutorialDialogUi::Get(DialogPositions::Left);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_NE(top, left);
    EXPECT_EQ(TutorialDialogUi::Get(DialogPositions::Top), top);

    top->Setup("Tap the field");
    EXPECT_TRUE(top->gameObject()->activeSelf());
    EXPECT_EQ(top->text->text(), "Tap the field");
    top->Close();
    EXPECT_FALSE(top->gameObject()->activeSelf());
    EXPECT_TRUE(top->hasCloseBeenTriggered);
    // Activated by hand and not through Setup, so the flag stays set and the next Close does
    // nothing.
    top->gameObject()->SetActive(true);
    top->Close();
    EXPECT_TRUE(top->gameObject()->activeSelf()) << "a second close waits for the next set-up";

    left->Setup("Over here");
    // The top box is visible here with its close already used up, yet it must vanish too: hiding
    // everything is not held back by that flag.
    TutorialDialogUi::HideAllExisting();
    EXPECT_FALSE(top->gameObject()->activeSelf());
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_EQ(TutorialDialogUi::Get(static_cast<DialogPositions>(7)), nullptr);
}

// Setup with a text alone makes a box that ignores clicks; passing true as the last argument makes
// it block the input and close on a click. Such a click obeys the same once-per-set-up rule as
// Close.
TEST_F(TutorialDialogUiTest, OnlyABoxSetUpToBlockTheInputClosesOnAClickAndOnlyOnce) {
    TutorialDialogUi* bottom = TutorialDialogUi::Get(DialogPositions::Bottom);
    ASSERT_NE(bottom, nullptr);
    engine::PointerEventData click;
    bottom->Setup("Read me");
    bottom->OnPointerClick(click);
    EXPECT_TRUE(bottom->gameObject()->activeSelf()) << "a box that does not block waits to be hidden";

    bottom->Setup(-1, "Tap to go on", true);
    bottom->OnPointerClick(click);
    EXPECT_FALSE(bottom->gameObject()->activeSelf());
    bottom->gameObject()->SetActive(true);
    bottom->OnPointerClick(click);
    EXPECT_TRUE(bottom->gameObject()->activeSelf()) << "the second click waits for the next set-up";
}

}  // namespace
}  // namespace tolvan
