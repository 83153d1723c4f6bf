// The windows a tutorial step opens, from the shipped templates through the window
// manager's holders: the two gift windows at once, the game-loop overview queued as a popup
// and only while its test flag is on; each closes with its one button.

#include <gtest/gtest.h>

#include "services/analytics/ABTestFlags.h"
#include "tutorial/OpenUiAddonElement.h"
#include "tutorial/ui/TutorialGameLoopOverviewUi.h"
#include "tutorial/ui/TutorialGiftingUi.h"
#include "ui/ShippedWindowTest.h"
#include "ui/kernel/UiCatalogue.h"

namespace tolvan {
namespace {

class TutorialWindowsTest : public testing::ShippedWindowTest {
protected:
    void TearDown() override {
        ABTestFlags::ShowGameloopOverviewUi = true;
        ShippedWindowTest::TearDown();
    }
    UiCatalogue& Catalogue() const { return manager->Catalogue(); }
};

TEST_F(TutorialWindowsTest, AStepOpensAGiftWindowWhoseCollectButtonClosesIt) {
    ASSERT_TRUE(OpenUiAddonElement::WorldMapGiftingOpener());
    OpenUiAddonElement::WorldMapGiftingOpener()();
    TutorialWorldMapGiftingUi* gift = Catalogue().TutorialWorldMapUi.NonCreateInstance().Get();
    ASSERT_NE(gift, nullptr);
    EXPECT_TRUE(gift->gameObject()->activeSelf());
    Tap(gift->collectButton.Get());
    Step(1.0);
    EXPECT_FALSE(gift->gameObject()->activeSelf());

    OpenUiAddonElement::QuestLogGiftingOpener()();
    TutorialQuestLogGiftingUi* questLog = Catalogue().TutorialQuestLogUi.NonCreateInstance().Get();
    ASSERT_NE(questLog, nullptr);
    EXPECT_TRUE(questLog->gameObject()->activeSelf());
}

TEST_F(TutorialWindowsTest, TheOverviewIsQueuedAsAPopupAndItsConfirmButtonClosesIt) {
    ASSERT_TRUE(OpenUiAddonElement::GameLoopOverviewOpener());
    OpenUiAddonElement::GameLoopOverviewOpener()();
    Step(0.5);
    TutorialGameLoopOverviewUi* overview = Catalogue().TutorialGameLoopOverviewUi.NonCreateInstance().Get();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->transform()->parent(), manager->DynamicParent());
    EXPECT_TRUE(overview->gameObject()->activeSelf());
    Tap(overview->confirmButton.Get());
    Step(1.0);
    EXPECT_FALSE(overview->gameObject()->activeSelf());
}

TEST_F(TutorialWindowsTest, WithTheOverviewsTestFlagOffNothingIsMade) {
    ABTestFlags::ShowGameloopOverviewUi = false;
    OpenUiAddonElement::GameLoopOverviewOpener()();
    Step(0.5);
    EXPECT_FALSE(Catalogue().TutorialGameLoopOverviewUi.IsCreated());
}

}  // namespace
}  // namespace tolvan
