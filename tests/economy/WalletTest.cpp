#include "economy/Wallet.h"

#include <gtest/gtest.h>

#include "core/EventBus.h"
#include "core/Game.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::EventBus().Subscribe(TolvanEvent::OnWalletReset, EventHandler(this, &WalletTest::OnReset));
    }
    void TearDown() override {
        Game::EventBus().Unsubscribe(TolvanEvent::OnWalletReset, EventHandler(this, &WalletTest::OnReset));
    }
    void OnReset(const EventPayload&) { ++resets; }

    Wallet wallet;
    int resets = 0;
    tolvan::testing::LogCapture log;
};

TEST_F(WalletTest, UpdateBeforeTheWalletListIsIgnored) {
    wallet.UpdateCurrency({Wallet::SoftCurrencyDescId, 500});
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "before the wallet data arrived"));

    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}});
    wallet.UpdateCurrency({Wallet::HardCurrencyDescId, 3});
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 10);
    EXPECT_EQ(wallet.GetAmount(Wallet::HardCurrencyDescId), 3);
}

TEST_F(WalletTest, ListReplacesTheWalletAndAnnouncesIt) {
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}, {Wallet::HardCurrencyDescId, 2}});
    wallet.SetWalletData({{Wallet::HardCurrencyDescId, 5}});
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 0);
    EXPECT_EQ(wallet.GetAmount(Wallet::HardCurrencyDescId), 5);
    EXPECT_EQ(resets, 2);
}

// A server list naming a currency twice is bad data, not a reason to stop the client.
TEST_F(WalletTest, CurrencyListedTwiceKeepsTheFirstAndLogs) {
    wallet.SetWalletData({{Wallet::SoftCurrencyDescId, 10}, {Wallet::SoftCurrencyDescId, 99}});
    EXPECT_EQ(wallet.GetAmount(Wallet::SoftCurrencyDescId), 10);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "listed twice"));
}

}  // namespace
}  // namespace tolvan
