// The communication panel from the shipped template, opened by the head-up display's button:
// alone in the scene, it opens on nobody and says so.

#include <gtest/gtest.h>

#include "social/ui/PlayerCommunicationUi.h"
#include "ui/ShippedWindowTest.h"
#include "ui/hud/PlayerCommunicationUiHudButton.h"
#include "ui/kernel/UiCatalogue.h"

namespace tolvan {
namespace {

class PlayerCommunicationUiTest : public testing::ShippedWindowTest {};

TEST_F(PlayerCommunicationUiTest, TheButtonOpensThePanelAndAloneItShowsThatNobodyElseIsHere) {
    PlayerCommunicationUiHudButton* button = manager->Catalogue().PlayerCommunicationUiBtn.Instance().Get();
    ASSERT_NE(button, nullptr);
    Tap(button->button.Get());
    PlayerCommunicationUi* panel = manager->Catalogue().PlayerCommunicationUi.NonCreateInstance();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    PlayerCommunicationUiPlayersPanel* players = panel->playersPanel.Get();
    ASSERT_NE(players, nullptr);
    EXPECT_TRUE(players->noPlayersLabel->gameObject()->activeSelf());
    EXPECT_FALSE(players->playerDisplayPanel->activeSelf());
}

}  // namespace
}  // namespace tolvan
