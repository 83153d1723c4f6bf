/*
 * Feeds a wallet the server's messages and checks its balances, its log lines and the events it
 * posts. A full list through SetWalletData has to come first; UpdateCurrency then changes single
 * balances and posts a notification only when one falls. Rises are announced through
 * ReportCurrencyIncrease, which leaves the balance alone. The fixture counts wallet resets on
 * Game's event bus, which is shared by the whole process, so listeners added by hand must be
 * removed before they go out of scope.
 */
#include "economy/Wallet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "economy/RewardData.h"
#include "core/Game.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

using ::testing::ElementsAre;

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture's wallet is already built at this point, so the reset posted by its
        // constructor is not counted and resets starts at 0.
        Game::EventBus().Subscribe(TolvanEvent::OnWalletReset, EventHandler(this, &WalletTest::OnReset));
    }
    void TearDown() override {
        // The bus outlives the fixture. A handler left behind would point to a destroyed object,
        // so it is removed with the same object and method it was added with.
        Game::EventBus().Unsubscribe(TolvanEvent::OnWalletReset, EventHandler(this, &WalletTest::OnReset));
    }
    void OnReset(const EventPayload&) { ++resets; }

    Wallet wallet;
    int resets = 0;
    // Declared after the wallet and therefore built after it, so capturing begins once the wallet
    // exists.
    tolvan::testing::LogCapture log;
};

TEST_F(WalletTest, UpdateBeforeTheWalletListIsIgnored) {
    wallet.UpdateCurrency({Wallet::SoftCurrencyDescId, 500});
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "before the wallet data arrived"));

    // The balance becomes 10, not 510 or 500: the early update was dropped, not kept for later.
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}});
    // Once a list has arrived, an update may bring in a currency that the list did not name.
    wallet.UpdateCurrency({Wallet::HardCurrencyDescId, 3});
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 10);
    EXPECT_EQ(wallet.GetAmount(Wallet::HardCurrencyDescId), 3);
}

TEST_F(WalletTest, ListReplacesTheWalletAndAnnouncesIt) {
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}, {Wallet::HardCurrencyDescId, 2}});
    wallet.SetWalletData({{Wallet::HardCurrencyDescId, 5}});
    // A currency missing from the newer list reads as 0 and does not keep its old 10.
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 0);
    EXPECT_EQ(wallet.GetAmount(Wallet::HardCurrencyDescId), 5);
    EXPECT_EQ(resets, 2);
}

// A server list naming a currency twice is bad data, not a reason to stop the client.
TEST_F(WalletTest, CurrencyListedTwiceKeepsTheFirstAndLogs) {
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}, {Wallet::SoftCurrencyDescId, 99}});
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 10);
    // The count is of the repeats, not of all entries for that currency: two entries make one
    // duplicate.
    EXPECT_THAT(
        log.Messages(engine::LogType::Error),
        ElementsAre("Wallet: 1 duplicate entry in one list (first: currency 50001); keeping the first of each"));
}

// A hostile server repeating one currency all through a list costs one line, not one a repeat.
TEST_F(WalletTest, ListRepeatingOneCurrencyLogsOneLineWithTheCount) {
    std::vector<DescAmount> list{{Wallet::HardCurrencyDescId, 1}};
    list.emplace_back(Wallet::SoftCurrencyDescId, 10);
    // The repeats carry 99 to 352, none of them 10, so any repeat that overwrote the first entry
    // would show in the balance.
    for (int32_t i = 0; i < 254; ++i) list.emplace_back(Wallet::SoftCurrencyDescId, 99 + i);
    wallet.SetWalletData(list);
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 10);
    EXPECT_EQ(wallet.GetAmount(Wallet::HardCurrencyDescId), 1);
    EXPECT_THAT(
        log.Messages(engine::LogType::Error),
        ElementsAre("Wallet: 254 duplicate entries in one list (first: currency 50001); keeping the first of each"));
    // The duplicates do not hold the list back: it is applied and announced once, like any other.
    EXPECT_EQ(resets, 1);
}

// The reported fall is worked out without wrapping, whatever balances the server sends.
TEST_F(WalletTest, ReportedFallIsHeldAtTheIntRange) {
    std::vector<int32_t> changes;
    struct Listener {
        std::vector<int32_t>* changes;
        void OnUpdated(const EventPayload& data) {
            // As gives null for a payload of another type, which is then passed over.
            if (const auto* update = data.As<CurrencyChangeNotification>())
                changes->push_back(update->CurrencyAmountDelta);
        }
    } listener{&changes};
    Game::EventBus().Subscribe(TolvanEvent::OnCurrencyUpdated, EventHandler(&listener, &Listener::OnUpdated));

    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}, {Wallet::HardCurrencyDescId, Max}});
    wallet.UpdateCurrency({Wallet::SoftCurrencyDescId, 4});
    wallet.UpdateCurrency({Wallet::HardCurrencyDescId, Min});
    // The listener lives on this test's stack, so it has to leave the bus before the test returns.
    Game::EventBus().Unsubscribe(TolvanEvent::OnCurrencyUpdated, EventHandler(&listener, &Listener::OnUpdated));

    // The first fall is 4 - 10 = -6. The second would be -2147483648 - 2147483647 = -4294967295,
    // which does not fit in 32 bits, so it is held at the lowest int. Only the reported change is
    // limited; the balance is stored as sent.
    EXPECT_EQ(changes, (std::vector<int32_t>{-6, Min}));
    EXPECT_EQ(wallet.GetAmount(Wallet::HardCurrencyDescId), Min);
}

TEST_F(WalletTest, ANewWalletIsEmptyAndSaysSo) {
    // Taken before the new wallet is built, because its constructor already posts a reset.
    const int before = resets;
    EventSubscription seen =
        EventSubscription::Listen<TolvanEvent::OnWalletReset>(Game::EventBus(), [this] { ++resets; });
    Game::EventBus().Post<TolvanEvent::PlayerLevelUp>();  // brings the subscription in
    Wallet fresh;
    EXPECT_EQ(fresh.GetAmount(Wallet::SoftCurrencyDescId), 0);
    EXPECT_TRUE(fresh.Currencies().empty());
    EXPECT_EQ(resets - before, 2) << "the fixture's listener and this one, once each";
    // Posts the reset again without any change to the wallet: two listeners, so the count rises
    // from 2 to 4.
    fresh.RefreshListeners();
    EXPECT_EQ(resets - before, 4);
}

// A received reward only drives the bars: the balance waits for the server's update.
TEST_F(WalletTest, AReportedRewardPostsItsRiseWithTheHeldBalanceAndChangesNothing) {
    std::vector<CurrencyChangeNotification> posted;
    EventSubscription seen = EventSubscription::Listen<TolvanEvent::OnCurrencyUpdated>(
        Game::EventBus(), [&posted](const CurrencyChangeNotification& change) { posted.push_back(change); });
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}});
    auto coins = std::make_shared<ObjDesc>();
    coins->id = Wallet::SoftCurrencyDescId;
    // The checks below read these back: 25 is the amount, 77 the source object and 4 the reward
    // effect.
    RewardData reward(coins, 25, 77, -1, 4);
    reward.slotIndex = 2;
    wallet.ReportCurrencyIncrease(reward, true);
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 10);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].CurrencyAmountDelta, 25);
    // The notification carries the balance held now, 10, and not 35. A listener that wants the new
    // total must not expect it here.
    EXPECT_EQ(posted[0].Currency, DescAmount(Wallet::SoftCurrencyDescId, 10));
    EXPECT_EQ(posted[0].SourceObjectId, 77);
    EXPECT_EQ(posted[0].RewardEffectDataDescId, 4);
    EXPECT_TRUE(posted[0].IsDelayedBonusReward());
    EXPECT_EQ(posted[0].SlotIndex, 2);
    EXPECT_TRUE(posted[0].LevelUp);
}

TEST_F(WalletTest, AReportedFallHasNoSourceEffectOrSlot) {
    std::vector<CurrencyChangeNotification> posted;
    EventSubscription seen = EventSubscription::Listen<TolvanEvent::OnCurrencyUpdated>(
        Game::EventBus(), [&posted](const CurrencyChangeNotification& change) { posted.push_back(change); });
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}});
    // Step by step: 10 to 10 and 10 to 12 post nothing, 12 to 7 posts -5, and the hard currency,
    // not held before, goes from 0 to -5 and posts -5 as well.
    wallet.UpdateCurrency({Wallet::SoftCurrencyDescId, 10});
    wallet.UpdateCurrency({Wallet::SoftCurrencyDescId, 12});
    wallet.UpdateCurrency({Wallet::SoftCurrencyDescId, 7});
    wallet.UpdateCurrency({Wallet::HardCurrencyDescId, -5});
    ASSERT_EQ(posted.size(), 2u) << "an unchanged or raised balance posts nothing";
    EXPECT_EQ(posted[0].CurrencyAmountDelta, -5);
    EXPECT_EQ(posted[0].Currency, DescAmount(Wallet::SoftCurrencyDescId, 7));
    // In source, effect and slot, -1 means there is none. A plain balance update knows of no
    // reward behind it.
    EXPECT_EQ(posted[0].SourceObjectId, -1);
    EXPECT_EQ(posted[0].RewardEffectDataDescId, -1);
    EXPECT_EQ(posted[0].SlotIndex, -1);
    EXPECT_FALSE(posted[0].LevelUp);
    EXPECT_EQ(posted[1].CurrencyAmountDelta, -5) << "a new currency is measured from 0";
}

TEST_F(WalletTest, ToStringNumbersTheEntries) {
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}, {Wallet::HardCurrencyDescId, 2}});
    // Entries are numbered from 0, the name is the currency's id, and a space follows each entry,
    // the last one included.
    EXPECT_EQ(wallet.ToString(), "Currencies: #0: (name: 50001, amount: 10) #1: (name: 50002, amount: 2) ");
}

}  // namespace
}  // namespace tolvan
