// The windows a tutorial step opens, from the shipped templates through the window
// manager's holders: the two gift windows at once, the game-loop overview queued as a popup
// and only while its test flag is on; each closes with its one button.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "npc/records/CompanionDesc.h"
#include "services/analytics/ABTestFlags.h"
#include "support/LogCapture.h"
#include "tutorial/OpenUiAddonElement.h"
#include "tutorial/ui/TutorialGameLoopOverviewUi.h"
#include "tutorial/ui/TutorialGiftingUi.h"
#include "ui/ShippedWindowTest.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {
namespace {

class TutorialWindowsTest : public testing::ShippedWindowTest {
protected:
    void TearDown() override {
        ABTestFlags::ShowGameloopOverviewUi = true;
        ShippedWindowTest::TearDown();
    }
    UiCatalogue& Catalogue() const { return manager->Catalogue(); }
    std::vector<StringPair> Texts() const override {
        return {{"popup.itemreceived.companion.header", "A new companion!"}};
    }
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

TEST_F(TutorialWindowsTest, TheCompanionStepQueuesTheItemReceivedPopupOfTheFirstCompanion) {
    ASSERT_TRUE(OpenUiAddonElement::DogReceivedPopupOpener());
    // The shipped design data names the first companion (70002).
    ASSERT_NE(FrontEnd::Instance()->DesignDB().InitialCompanionDesc(), nullptr);
    OpenUiAddonElement::DogReceivedPopupOpener()();
    // The window queue hands out its next window a few frames on.
    for (int frame = 0; frame < 10; ++frame) Step(0.1);
    ItemReceivedPopup* popup = manager->FindCachedUiElement<ItemReceivedPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShown);
    EXPECT_EQ(popup->header->HeaderText->text(), "A new companion!");
}

}  // namespace
}  // namespace tolvan
