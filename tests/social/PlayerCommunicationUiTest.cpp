// The communication panel from the shipped template, opened by the head-up display's button:
// alone in the scene, it opens on nobody and says so.

#include <gtest/gtest.h>

#include <string>

#include "avatars/FarmerView.h"
#include "core/Account.h"
#include "core/Game.h"
#include "social/ui/PlayerCommunicationUi.h"
#include "ui/ShippedWindowTest.h"
#include "ui/hud/PlayerCommunicationUiHudButton.h"
#include "ui/kernel/UiCatalogue.h"

namespace tolvan {
namespace {

class PlayerCommunicationUiTest : public testing::ShippedWindowTest {
protected:
    void TearDown() override {
        Game::PlayersInScene().clear();
        Game::Me() = {};
        ShippedWindowTest::TearDown();
    }
    static FarmerView* Farmer(int64_t playerId, const std::string& name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* farmer = object->AddComponent<FarmerView>();
        farmer->PlayerId = playerId;
        farmer->PlayerName = name;
        Game::PlayersInScene().emplace_back(farmer);
        return farmer;
    }
    PlayerCommunicationUi* Panel() const { return manager->Catalogue().PlayerCommunicationUi.NonCreateInstance(); }
};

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

TEST_F(PlayerCommunicationUiTest, TheButtonShowsTheNearestOtherPlayerAndATapOnAnAvatarThatPlayer) {
    Game::Account().MyPlayerId = 1;
    Game::Me() = engine::Handle<FarmerView>(Farmer(1, "Me", {0, 0, 0}));
    Farmer(2, "Far", {30, 0, 0});
    FarmerView* near = Farmer(3, "Near", {2, 0, 0});
    FarmerView* far = Game::PlayersInScene()[1].Get();
    PlayerCommunicationUiHudButton* button = manager->Catalogue().PlayerCommunicationUiBtn.Instance().Get();
    ASSERT_NE(button, nullptr);
    Tap(button->button.Get());
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->playersPanel->otherPlayerNameText->text(), "Near");
    EXPECT_TRUE(Panel()->playersPanel->playerDisplayPanel->activeSelf());

    far->OnTap();
    EXPECT_EQ(Panel()->playersPanel->otherPlayerNameText->text(), "Far");
    (void)near;
}

}  // namespace
}  // namespace tolvan
