// The event pass and its purchase and claim windows on the shipped templates: which rows and
// marks the pass shows, which pass rewards the purchase lists, the one buy request a pending
// purchase allows, and the claim window the bought pass opens.

#include "economy/events/EventPassUi.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "economy/Events.h"
#include "economy/EventPassOpening.h"
#include "economy/events/EventClaimUi.h"
#include "economy/events/EventPassItemLevelUi.h"
#include "economy/events/EventPassItemUi.h"
#include "economy/events/EventPassPurchaseUi.h"
#include "economy/events/EventPassPurchaseRowUi.h"
#include "economy/records/EventDesc.h"
#include "protocol/EventBuyPremiumPassRequestModule.h"
#include "ui/PopupTestSupport.h"
#include "ui/popups/ConfirmPurchaseUi.h"

namespace tolvan {
namespace {

using testing::Coins;
using testing::Gems;
using testing::Wheat;

constexpr int32_t kEvent = 470101;
constexpr int32_t kUniqueId = 31;

class EventPassWindowTest : public testing::PopupTest {
protected:
    static void SetUpTestSuite() {
        PopupTest::SetUpTestSuite();
        // Rows of 100 after row 0; level 3 at 200. Free rows give wheat, pass rows coins.
        auto desc = std::make_shared<EventDesc>();
        desc->id = kEvent;
        desc->locaName = "event.test";
        desc->eventExperienceDescId = 90004;
        desc->maxLevel = 5;
        desc->passGemPrice = 5;
        desc->bonusTiersStartLevel = 5;
        for (int row = 0; row < 6; ++row) {
            EventExperienceLevel level;
            level.relativeExperience = row == 0 ? 0 : 100;
            level.rewardsFree = {DescAmount(Wheat, row + 1)};
            level.rewardsPass = {DescAmount(Coins, 10)};
            desc->levels.push_back(level);
        }
        FrontEnd::Instance()->DesignDB().Register(desc);
    }
    std::vector<StringPair> Texts() const override {
        std::vector<StringPair> texts = PopupTest::Texts();
        texts.push_back({"events.reward.multiple", "{amount} {name}"});
        return texts;
    }
    void SetUp() override {
        PopupTest::SetUp();
        Own({{Coins, 100}, {Gems, 20}});
    }
    void TearDown() override {
        Game::Events() = Events();
        PopupTest::TearDown();
    }
    static protocol::EventListEntryResponseModule Entry(int32_t experience, bool premium) {
        protocol::EventListEntryResponseModule entry;
        entry.uniqueId = kUniqueId;
        entry.descId = kEvent;
        entry.endTime = 1LL << 50;
        entry.experienceModule = protocol::ExperienceModule(90004, experience);
        entry.isPremium = premium;
        return entry;
    }
    void List(int32_t experience, bool premium) {
        protocol::EventListResponseModule list;
        list.events = {Entry(experience, premium)};
        Game::Events().UpdateList(list);
        Game::EventBus().Post<TolvanEvent::OnEventsUpdated>();
    }
    EventPassUi* OpenPass() {
        EventPassUi* pass = testing::OpenEventPass(*manager, kUniqueId);
        if (pass == nullptr) return nullptr;
        Frames(1.0);  // the list fills across frames
        return pass;
    }
    static std::vector<EventPassItemLevelUi*> Rows(EventPassUi& pass) {
        std::vector<EventPassItemLevelUi*> rows;
        for (int i = 0; i < pass.rewardsList->childCount(); ++i)
            rows.push_back(pass.rewardsList->GetChild(i)->gameObject()->GetComponent<EventPassItemLevelUi>());
        return rows;
    }
    static EventPassItemUi* Cell(EventPassItemLevelUi& row, int index) {
        return row.rewardContainer->GetChild(index)->gameObject()->GetComponent<EventPassItemUi>();
    }
    std::size_t PassRequests() const { return sender.Sent<protocol::EventBuyPremiumPassRequestModule>().size(); }
};

// At level 3 without the pass: rows 1 and 2 are owned, their free cells checked and their
// pass cells badged; the first cell of row 3 is selected; the bonus row stays hidden.
TEST_F(EventPassWindowTest, ThePassMarksOwnedRowsAndSelectsTheFirstRowNotReached) {
    List(200, false);
    EventPassUi* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    const auto rows = Rows(*pass);
    ASSERT_EQ(rows.size(), 4u) << "rows 1 to 4; row 5 is a bonus tier not reached";
    struct Case {
        int row;
        bool freeChecked;
        bool passBadged;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, true, true}, Case{2, false, true}, Case{3, false, true}}) {
        EventPassItemUi* free = Cell(*rows[c.row], 0);
        EventPassItemUi* paid = Cell(*rows[c.row], 1);
        EXPECT_EQ(free->checkmark->activeSelf(), c.freeChecked) << "row " << c.row + 1;
        EXPECT_FALSE(paid->checkmark->activeSelf()) << "row " << c.row + 1 << ": no pass, nothing received";
        EXPECT_EQ(paid->premiumBadge->activeSelf(), c.passBadged) << "row " << c.row + 1;
    }
    EXPECT_EQ(pass->selectedItem.Get(), Cell(*rows[2], 0));
    EXPECT_TRUE(pass->buyPassButton->gameObject()->activeSelf());
}

// The purchase lists the pass rewards of every row below the level, row 0 included, merged
// into one row a reward, as the claim window after the purchase shows them.
TEST_F(EventPassWindowTest, ThePurchaseListsThePassRewardsTheClaimWindowWillShow) {
    List(200, false);
    EventPassUi* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    pass->OpenPurchaseWindow();
    EventPassPurchaseUi* purchase = pass->eventPassPurchaseUi.Get();
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->rewards.size(), 3u) << "rows 0, 1 and 2";
    ASSERT_EQ(purchase->list->childCount(), 1);
    EXPECT_EQ(purchase->list->GetChild(0)->gameObject()->GetComponent<EventPassPurchaseRowUi>()->text->text(),
              "30 Coins");
    EXPECT_TRUE(purchase->rewardsText->gameObject()->activeSelf());
    EXPECT_FALSE(purchase->noRewardsText->gameObject()->activeSelf());
}

// A sent purchase waits for the server: a second confirmation sends nothing, and the
// server's word on the event (here a refusal: no pass) lets the player try again.
TEST_F(EventPassWindowTest, ADoublePurchaseIsBlockedWhileTheFirstIsPending) {
    List(200, false);
    EventPassUi* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    for (int attempt = 0; attempt < 2; ++attempt) {
        pass->OpenPurchaseWindow();
        EventPassPurchaseUi* purchase = pass->eventPassPurchaseUi.Get();
        Tap(purchase->buyButton.Get());
        ConfirmPurchaseUi* confirm = Cached<ConfirmPurchaseUi>();
        ASSERT_NE(confirm, nullptr);
        Tap(confirm->okButton.Get());
    }
    EXPECT_EQ(PassRequests(), 1u);
    List(200, false);
    pass->OpenPurchaseWindow();
    Tap(pass->eventPassPurchaseUi->buyButton.Get());
    Tap(Cached<ConfirmPurchaseUi>()->okButton.Get());
    EXPECT_EQ(PassRequests(), 2u);
}

// The bought pass refreshes the open pass and opens the claim window with every pass reward
// below the level; its claim button leads back into the pass.
TEST_F(EventPassWindowTest, TheBoughtPassOpensTheClaimWindowWithThePassRewardsGained) {
    List(200, false);
    EventPassUi* pass = OpenPass();
    ASSERT_NE(pass, nullptr);
    List(200, true);
    EventClaimUi* claim = Cached<EventClaimUi>();
    ASSERT_TRUE(Shown<EventClaimUi>());
    EXPECT_EQ(claim->itemsContainer->childCount(), 3);
    EXPECT_FALSE(pass->buyPassButton->gameObject()->activeSelf());
    Frames(1.0);
    EXPECT_TRUE(Cell(*Rows(*pass)[0], 1)->checkmark->activeSelf()) << "an owned pass cell is received with the pass";
    Tap(claim->claimButton.Get());
    EXPECT_FALSE(Shown<EventClaimUi>());
    EXPECT_TRUE(Shown<EventPassUi>());
}

}  // namespace
}  // namespace tolvan
