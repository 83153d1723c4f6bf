// The head-up display's two timed-offer buttons on the shipped templates: which one shows for
// which running offers, and that the open shop hides both.

#include "ui/hud/TimedOfferHudButtonBase.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/Events.h"
#include "economy/PrivateOffer.h"
#include "economy/records/PrivateOfferDesc.h"
#include "net/time/ServerTime.h"
#include "ui/PopupTestSupport.h"
#include "ui/hud/EventTimedOfferHudButton.h"
#include "ui/hud/PrivateTimedOfferHudButton.h"
#include "ui/kernel/UiCatalogue.h"

namespace tolvan {
namespace {

constexpr int32_t kOffer = 7200;

class TimedOfferHudButtonsTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        auto offer = std::make_shared<PrivateOfferDesc>();
        offer->id = kOffer;
        offer->productDescId = 7201;
        offer->timeLimit = 60;
        FrontEnd::Instance()->DesignDB().Register(offer);
    }
    void TearDown() override {
        Game::Events() = Events();
        Game::PrivateOffer() = PrivateOffer();
        PopupTest::TearDown();
    }
    void CreateButtons() {
        privateButton = manager->Catalogue().PrivateTimedOfferButtonUi.Instance().Get();
        eventButton = manager->Catalogue().EventTimedOfferButtonUi.Instance().Get();
        Frames(0.2);
    }
    void OfferPrivately() {
        protocol::PrivateOfferResponseModule offers;
        offers.activeOffers.emplace_back(kOffer, ServerTime::GetCurrentServerTime());
        Game::PrivateOffer().Update(offers);
    }
    void ListEvent(std::vector<int32_t> offers) {
        protocol::EventListEntryResponseModule entry;
        entry.uniqueId = 3;
        entry.descId = 0;
        entry.endTime = ServerTime::GetCurrentServerTime() + 3'600'000;
        entry.availableOffers = std::move(offers);
        protocol::EventListResponseModule list;
        list.events = {entry};
        Game::Events().UpdateList(list);
    }
    std::pair<bool, bool> Shown() const {
        return {privateButton != nullptr && privateButton->gameObject()->activeSelf(),
                eventButton != nullptr && eventButton->gameObject()->activeSelf()};
    }
    PrivateTimedOfferHudButton* privateButton = nullptr;
    EventTimedOfferHudButton* eventButton = nullptr;
};

// Private offers alone show their button with its countdown; an event offer takes its place.
TEST_F(TimedOfferHudButtonsTest, AnEventOfferTakesThePrivateOfferButtonsPlace) {
    CreateButtons();
    EXPECT_EQ(Shown(), std::make_pair(false, false));
    OfferPrivately();
    Frames(0.2);
    EXPECT_EQ(Shown(), std::make_pair(true, false));
    EXPECT_FALSE(privateButton->timerLabel->text().empty());
    ListEvent({501});
    Frames(0.2);
    EXPECT_EQ(Shown(), std::make_pair(false, true));
}

// The open shop hides both buttons; closing it shows again what its offers call for.
TEST_F(TimedOfferHudButtonsTest, TheOpenShopHidesTheButtons) {
    CreateButtons();
    OfferPrivately();
    Frames(0.2);
    ASSERT_EQ(Shown(), std::make_pair(true, false));
    ShopUi::OpenTab(ShopType::Coins);
    Frames(0.5);
    EXPECT_EQ(Shown(), std::make_pair(false, false));
    Cached<ShopUi>()->Close();
    Frames(0.5);
    EXPECT_EQ(Shown(), std::make_pair(true, false));
}

// A window that hides the corner menu stops the countdown with it; shown again, it counts on.
TEST_F(TimedOfferHudButtonsTest, TheCountdownGoesOnOnceTheHiddenMenuShowsAgain) {
    CreateButtons();
    OfferPrivately();
    Frames(0.2);
    engine::GameObject* menu = privateButton->transform()->parent()->gameObject();
    const std::string before = privateButton->timerLabel->text();
    menu->SetActive(false);
    Frames(3.0);
    menu->SetActive(true);
    Frames(1.5);
    EXPECT_NE(privateButton->timerLabel->text(), before);
}

}  // namespace
}  // namespace tolvan
