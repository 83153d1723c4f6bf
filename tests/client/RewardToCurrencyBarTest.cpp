// A coin reward from the server's messages to the number on the coins bar: the reward list
// comes first and the balance update after it, and the bar counts to the new balance once
// the reward's icons have landed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "avatars/FarmerView.h"
#include "client/ports/RewardFlights.h"
#include "core/Game.h"
#include "economy/IRewardFlights.h"
#include "economy/Wallet.h"
#include "engine/scene/Object.h"
#include "net/SystemMessageHandlers.h"
#include "net/dispatch/ModuleHold.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/ModuleCodec.h"
#include "protocol/ModuleFactory.h"
#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "support/ScopedPort.h"
#include "ui/hud/CurrenciesUi.h"
#include "ui/HudTestSupport.h"

namespace tolvan {
namespace {

// Builds the whole path for a coin reward: a front end with its dispatcher, the message handlers,
// a farmer for the rewards, a wallet with known balances and the currency display.
class RewardToCurrencyBarTest : public testing::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        ModuleHold::Release();
        handlers = SystemMessageHandlers::AttachTo(FrontEnd::Instance()->TolvanDispatcher());
        farmer = engine::GameObject::Create("Me");
        Game::Me() = engine::Handle<FarmerView>(farmer->AddComponent<FarmerView>());
        // Sets the 200 coins that the test expects on the bar before the first reward.
        Game::Wallet().SetWalletData({{Wallet::SoftCurrencyDescId, 200}, {Wallet::HardCurrencyDescId, 5}});
        display = Catalogue().CurrenciesUi.Instance().Get();
        // A fatal failure in SetUp keeps the test body from running, so the body can use display
        // without checking it.
        ASSERT_NE(display, nullptr);
        Step();
    }
    // The global handle is cleared before its farmer is destroyed, and the handlers go before the
    // base class takes down the front end whose dispatcher they are attached to.
    void TearDown() override {
        Game::Me().Reset();
        engine::Object::DestroyImmediate(farmer);
        handlers.reset();
        HudTest::TearDown();
    }
    // Through the wire codec and the dispatcher, as the connection hands them over.
    void Receive(const protocol::IModule& module) {
        // Encoding and decoding first means the handlers see only the fields that survive the wire
        // format.
        std::unique_ptr<protocol::IModule> decoded = protocol::decodeModule(protocol::encodeModule(module));
        ASSERT_NE(decoded, nullptr);
        FrontEnd::Instance()->TolvanDispatcher()->Dispatch(std::move(decoded));
    }
    // Takes the new total, not the change: after a reward of 20 on 200 coins the argument is 220.
    static protocol::CurrencyUpdateResponseModule Balance(int32_t coins) {
        protocol::CurrencyUpdateResponseModule update;
        update.currency->descId = Wallet::SoftCurrencyDescId;
        update.currency->amount = coins;
        return update;
    }
    // Takes the gain alone, unlike Balance.
    static protocol::RewardListResponseModule Coins(int32_t amount) {
        protocol::RewardListResponseModule list;
        list.effectDataDescId = -1;
        list.sourceObjectId = -1;
        list.slotIndex = -1;
        list.data.emplace_back(amount, 0, Wallet::SoftCurrencyDescId);
        return list;
    }
    // Gives "none" when the bar is not there, so a comparison fails with a readable text and no
    // null pointer is followed.
    std::string CoinsText() {
        CurrencyBarUi* bar = nullptr;
        return display->TryFindCurrencyBar(Wallet::SoftCurrencyDescId, bar) ? bar->currencyAmount->text() : "none";
    }

    std::shared_ptr<SystemMessageHandlers> handlers;
    engine::GameObject* farmer = nullptr;
    CurrenciesUi* display = nullptr;
    RewardFlights flights;
    // Declared after flights so that it is destroyed first; the port stops pointing at flights
    // before that object is gone.
    testing::ScopedPort<IRewardFlights> installed{&flights};
};

TEST_F(RewardToCurrencyBarTest, TheBarCountsEveryRewardToTheServersBalanceAfterItsIconsLand) {
    ASSERT_EQ(CoinsText(), "200");
    for (const int32_t amount : {20, 35}) {
        // Read from the wallet in each round, so the second reward starts from the first one's
        // result: 200 to 220, then 220 to 255.
        const int32_t before = Game::Wallet().GetAmount(Wallet::SoftCurrencyDescId);
        // The order matters: the gain has to be announced before the balance, so that the bar
        // waits for the icons.
        Receive(Coins(amount));
        Receive(Balance(before + amount));
        // At 2.2 seconds the bar must still show the old number although the new balance has
        // arrived. After 1.5 more, 3.7 in all, it must have finished counting.
        Run(2.2);
        EXPECT_EQ(CoinsText(), std::to_string(before)) << "the icons of +" << amount << " are still flying";
        Run(1.5);
        EXPECT_EQ(CoinsText(), std::to_string(before + amount)) << "after +" << amount;
    }
}

}  // namespace
}  // namespace tolvan
