// The gift popup on the shipped template: the reward with its sender and the gifts left,
// one popup per reward of a gift still in the scene, a gift-back button only where a gift
// can go back, and gifting back sends the gift and closes the popup.

#include "ui/popups/GiftReceivedPopup.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Transform.h"
#include "engine/ui/Text.h"
#include "protocol/DescAmountModule.h"
#include "protocol/GiftObjectSpawnModule.h"
#include "protocol/GiftRequestModule.h"
#include "protocol/GiftRewardResponseModule.h"
#include "protocol/GiftsUpdateResponseModule.h"
#include "social/GiftObjectView.h"
#include "social/GiftingManager.h"
#include "social/SocialMessageHandlers.h"
#include "support/LogCapture.h"
#include "ui/ShippedWindowTest.h"
#include "ui/kernel/UiElementsQueueManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Each gift takes two steps: Gift puts a synchronised gift object in the scene, and Rewards passes
// a reward message to the real message handler, which reaches the popup through a hook set in
// SetUp. The popup takes its sender from the scene object, so Gift must come before Rewards unless
// the missing gift is the point. What is left to give, and who was gifted today, comes from the
// shared gifting manager, which each test fills beforehand. Popups queue up, so a test closes one
// and lets time pass before it looks for the next.
constexpr int32_t kWheat = 20001;
constexpr int32_t kFlour = 20002;

class GiftReceivedPopupTest : public testing::ShippedWindowTest {
protected:
    static void SetUpTestSuite() {
        DesignDB& db = FrontEnd::Create(std::make_shared<VisualDB>()).DesignDB();
        for (int32_t id : {kWheat, kFlour}) {
            auto item = std::make_shared<ItemDesc>();
            item->id = id;
            // Both items share one name key, so their names cannot tell them apart and the first
            // test uses the amounts instead.
            item->locaName = "item.wheat";
            db.Register(item);
        }
    }
    void SetUp() override {
        ShippedWindowTest::SetUp();
        SocialMessageHandlers::Hooks().EnqueueGiftPopup = &GiftReceivedPopup::EnqueueGiftPopup;
    }
    void TearDown() override {
        // The hook and the gifting state outlive the fixture; a default update puts the state back
        // to its empty values.
        SocialMessageHandlers::Hooks().EnqueueGiftPopup = nullptr;
        Game::Gifting().Update(protocol::GiftsUpdateResponseModule());
        ShippedWindowTest::TearDown();
    }
    std::vector<StringPair> Texts() const override {
        return {{"popup.itemreceived.gift.header", "A gift"}, {"popup.itemreceived.gift.left", "Gifts left:"}};
    }
    static GiftObjectView* Gift(int32_t giftId, int64_t sender) {
        auto* gift = engine::GameObject::Create("Gift")->AddComponent<GiftObjectView>();
        protocol::GiftObjectSpawnModule spawn;
        // The object id differs from the gift id, 905 for gift 5, so looking a gift up by the
        // wrong one does not find it.
        spawn.objId = 900 + giftId;
        spawn.giftId = giftId;
        spawn.sourcePlayerId = sender;
        spawn.sourcePlayerName = "Mia";
        gift->OnStateSync(spawn);
        return gift;
    }
    GiftReceivedPopup* Showing() const {
        // Null if the queue shows nothing or shows another kind of element.
        return dynamic_cast<GiftReceivedPopup*>(manager->UiElementsQueueManager().CurrentlyShownElement.Get());
    }
    static void Rewards(int32_t giftId, std::vector<protocol::DescAmountModule> rewards) {
        protocol::GiftRewardResponseModule message;
        message.giftId = giftId;
        message.rewards = std::move(rewards);
        SocialMessageHandlers().HandleGiftRewardResponse(message);
    }
};

TEST_F(GiftReceivedPopupTest, EachRewardOfAGiftInTheSceneShowsOnePopupWithSenderAndGiftsLeft) {
    // Nobody was gifted today and 3 gifts are left, so every popup shows 3 and offers the
    // gift-back button.
    Game::Gifting().Update(protocol::GiftsUpdateResponseModule({}, 3));
    Gift(5, 77);
    Rewards(5, {protocol::DescAmountModule(kWheat, 2), protocol::DescAmountModule(kFlour, 1)});
    Step();
    std::vector<int32_t> shown;
    // Two rewards should give two rounds; the third leaves room to catch a surplus popup, and the
    // limit ends the loop if a popup never closes.
    for (int i = 0; i < 3 && Showing() != nullptr; ++i) {
        GiftReceivedPopup* popup = Showing();
        EXPECT_EQ(popup->friendNameText->text(), "Mia");
        EXPECT_EQ(popup->giftsLeftAmountText->text(), "3");
        // Its label is filled when it starts, the frame after the popup shows: never its key.
        const engine::Transform* giftsLeft = popup->giftsLeftAmountText->transform()->parent();
        EXPECT_NE(giftsLeft->GetComponent<engine::Text>()->text(), "popup.itemreceived.gift.left");
        Step();
        EXPECT_EQ(giftsLeft->GetComponent<engine::Text>()->text(), "Gifts left:");
        EXPECT_EQ(popup->header->HeaderText->text(), "A gift");
        EXPECT_TRUE(popup->giftBackButton->gameObject()->activeSelf());
        // Wheat came with amount 2 and flour with 1, so the text x2 identifies wheat and anything
        // else counts as flour.
        shown.push_back(popup->itemAmountText->text() == "x2" ? kWheat : kFlour);
        popup->Close();
        // Three simulated seconds let the closing finish and the queue bring up the next popup.
        for (int frame = 0; frame < 30; ++frame) Step(0.1);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{kWheat, kFlour}));
}

TEST_F(GiftReceivedPopupTest, AGiftNotInTheSceneShowsNoPopup) {
    testing::LogCapture log;
    // No Gift call comes first, so the handler gets a reward whose gift 6 has no object in the
    // scene.
    Rewards(6, {protocol::DescAmountModule(kWheat, 1)});
    Step();
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "GiftReceivedPopup: no gift 6 in the scene; not shown"));
}

TEST_F(GiftReceivedPopupTest, GiftBackIsOfferedOnlyWhereAGiftCanGoBackAndSendsItAndCloses) {
    struct Case {
        const char* what;
        int32_t giftsLeft;
        std::vector<int64_t> giftedToday;
        int64_t sender;
        bool offered;
    };
    // The first row meets every condition; each later row breaks just one of them: gifts left, not
    // yet gifted today, or a sender who can be gifted.
    const Case cases[] = {{"a friend with gifts left", 2, {}, 77, true},
                          {"no gift left", 0, {}, 77, false},
                          {"gifted today already", 2, {77}, 77, false},
                          {"the built-in friend", 2, {}, GiftingManager::FakeFriendId, false}};
    // Earlier gift objects are not removed between rounds, so a fresh id, starting at 11, ties
    // each reward to its own gift and sender.
    int32_t giftId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The message takes the gifted ids first and the count second, the reverse of their order
        // in Case.
        Game::Gifting().Update(protocol::GiftsUpdateResponseModule(c.giftedToday, c.giftsLeft));
        Gift(++giftId, c.sender);
        Rewards(giftId, {protocol::DescAmountModule(kWheat, 1)});
        Step();
        GiftReceivedPopup* popup = Showing();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->giftBackButton->gameObject()->activeSelf(), c.offered);
        popup->Close();
        for (int frame = 0; frame < 30; ++frame) Step(0.1);
    }
    // The last row left the manager with its own values, so the offered state is set up again for
    // the tap.
    Game::Gifting().Update(protocol::GiftsUpdateResponseModule({}, 2));
    Gift(++giftId, 77);
    Rewards(giftId, {protocol::DescAmountModule(kWheat, 1)});
    Step();
    ASSERT_NE(Showing(), nullptr);
    Tap(Showing()->giftBackButton.Get());
    const auto gifts = sender.Sent<protocol::GiftRequestModule>();
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]->playerId, 77);
    // The request must be marked as an answer to a gift, not sent as an ordinary one.
    EXPECT_TRUE(gifts[0]->isGiftBack);
    // Falls from 2 to 1 with no server message in between, so the client itself counts the sent
    // gift.
    EXPECT_EQ(Game::Gifting().AvailableGifts, 1);
    for (int frame = 0; frame < 30; ++frame) Step(0.1);
    EXPECT_EQ(Showing(), nullptr) << "closed after gifting back";
}

}  // namespace
}  // namespace tolvan
