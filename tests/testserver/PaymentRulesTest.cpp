// The server's judgement of store receipts: only a receipt that is the store's record of the
// product and of a transaction not granted before grants a real-money product's content, and
// a private offer's product only while the offer runs; the price reported is the store's. A
// refusal names its transaction, and a granted transaction sent again, in this session or a
// later one, is confirmed again and never granted twice.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testserver/SessionTest.h"

namespace tolvan::testserver {
namespace {

using Response = protocol::ShopBuyProductResponseModule::Response;

constexpr std::int32_t kCoins = 50001;
constexpr std::int32_t kGems = 50002;
constexpr std::int32_t kStoreGems = 110006;     // "gems_pack_50": 50 gems
constexpr std::int32_t kStarterBundle = 110007;  // "starter_bundle", sold by private offer 620001
constexpr std::int32_t kStarterOffer = 620001;   // 30 minutes
constexpr std::int32_t kCoinsForGems = 110003;   // a game-currency product

class PaymentRulesTest : public SessionTest {
protected:
    // Both balances start at zero, so the tests can compare with plain amounts: 50 gems after one
    // pack, 300 coins and 10 gems after the bundle.
    PaymentRulesTest() : SessionTest(false) {
        session.Player().Wallet[kCoins] = 0;
        session.Player().Wallet[kGems] = 0;
    }
    // The request and the JSON inside it get the same transaction, while product and store id are
    // passed separately, so a caller can pair a product with another one's id. A receipt whose
    // transaction differs from its request has to be written out by hand.
    static protocol::PaymentReceiptRequestModule Receipt(std::int32_t product, const std::string& storeId,
                                                         const std::string& transaction) {
        const nlohmann::json receipt = {{"productId", storeId}, {"transactionId", transaction}, {"purchaseTime", 1}};
        return protocol::PaymentReceiptRequestModule(product, transaction, receipt.dump());
    }
    // Refusals, each told to the player and, naming its transaction, to the store.
    std::size_t Refusals() const {
        std::size_t n = 0;
        for (const auto* answer : Sent<protocol::ShopBuyProductResponseModule>())
            n += answer->response == Response::INVALID_PRODUCT ? 1 : 0;
        // This check runs on every call, so a caller that expects 0 also proves that no store
        // refusal went out alone. Both counts cover what was sent since the last clear.
        EXPECT_EQ(Sent<protocol::PaymentReceiptRefusedResponseModule>().size(), n);
        return n;
    }
};

TEST_F(PaymentRulesTest, AReceiptGrantsTheContentOnceWithTheStoresPrice) {
    session.Handle(Receipt(kStoreGems, "gems_pack_50", "t-1"));
    EXPECT_EQ(session.Player().Balance(kGems), 50);
    const auto success = Sent<protocol::PaymentSuccessResponseModule>();
    ASSERT_EQ(success.size(), 1u);
    EXPECT_EQ(success[0]->transactionId, "t-1");
    EXPECT_EQ(success[0]->productDescId, kStoreGems);
    EXPECT_TRUE(success[0]->isFirstPayment);
    // The receipt carries neither currency nor price, so both values must come from the server's
    // side.
    EXPECT_EQ(success[0]->realCurrencyType, "EUR");
    EXPECT_DOUBLE_EQ(success[0]->localizedPrice, 4.99);

    sent.clear();
    session.Handle(Receipt(kStoreGems, "gems_pack_50", "t-1"));
    EXPECT_EQ(session.Player().Balance(kGems), 50) << "a replayed receipt";
    EXPECT_EQ(Refusals(), 0u);
    ASSERT_EQ(Sent<protocol::PaymentSuccessResponseModule>().size(), 1u) << "confirmed again, so the store finishes it";
    EXPECT_EQ(Sent<protocol::PaymentSuccessResponseModule>()[0]->transactionId, "t-1");
    EXPECT_TRUE(Sent<protocol::CurrencyListResponseModule>().empty() && Sent<protocol::RewardListResponseModule>().empty())
        << "nothing granted, nothing to show";

    // Same product under a new transaction: it is granted again, 50 + 50 = 100, because repeats
    // are recognised by transaction and not by product.
    sent.clear();
    session.Handle(Receipt(kStoreGems, "gems_pack_50", "t-2"));
    EXPECT_EQ(session.Player().Balance(kGems), 100);
    ASSERT_EQ(Sent<protocol::PaymentSuccessResponseModule>().size(), 1u);
    EXPECT_FALSE(Sent<protocol::PaymentSuccessResponseModule>()[0]->isFirstPayment);
}

TEST_F(PaymentRulesTest, ReceiptsThatAreNotTheStoresRecordOfTheProductGrantNothing) {
    struct Case {
        const char* name;
        protocol::PaymentReceiptRequestModule request;
    };
    // The requests all name t-1, so each case also relies on the refusals before it leaving that
    // transaction ungranted. The last receipt is well formed and matches its product; it lacks
    // only a running offer.
    const Case cases[] = {
        {"another product's store id", Receipt(kStoreGems, "starter_bundle", "t-1")},
        {"a receipt of another transaction", {kStoreGems, "t-1", R"({"productId":"gems_pack_50","transactionId":"t-9"})"}},
        {"no receipt at all", {kStoreGems, "t-1", "not json"}},
        {"a game-currency product", Receipt(kCoinsForGems, "", "t-1")},
        {"an unknown desc", Receipt(999999, "gems_pack_50", "t-1")},
        {"a private offer's product without the offer", Receipt(kStarterBundle, "starter_bundle", "t-1")},
    };
    for (const Case& c : cases) {
        sent.clear();
        session.Handle(c.request);
        EXPECT_EQ(Refusals(), 1u) << c.name;
        // The assert guards the index below; when it fails it ends the whole test, not just this
        // case.
        ASSERT_EQ(Sent<protocol::PaymentReceiptRefusedResponseModule>().size(), 1u) << c.name;
        // The refusal names the request's transaction, t-1, even where the receipt says t-9 or
        // cannot be parsed.
        EXPECT_EQ(Sent<protocol::PaymentReceiptRefusedResponseModule>()[0]->transactionId, c.request.transactionId);
        EXPECT_TRUE(Sent<protocol::PaymentSuccessResponseModule>().empty()) << c.name;
        EXPECT_TRUE(Sent<protocol::RewardListResponseModule>().empty()) << c.name;
        EXPECT_EQ(session.Player().Balance(kGems), 0) << c.name;
    }
    // A refused receipt leaves no entry, so its transaction could still be granted later.
    EXPECT_EQ(world.Ledger().Count(), 0u);
}

// The client sends its open receipts again after a reconnect; a new session is a new login
// with the scenario's player, and still the server grants a transaction once.
TEST_F(PaymentRulesTest, AReceiptSentAgainAfterAReconnectIsConfirmedAndNotGrantedTwice) {
    session.Handle(Receipt(kStoreGems, "gems_pack_50", "t-1"));
    ASSERT_EQ(session.Player().Balance(kGems), 50);

    // The second session shares the world, and with it the ledger, which is how it knows t-1.
    GameSession again(world, nullptr);
    std::vector<std::unique_ptr<protocol::IModule>> answers;
    // The outbox gets each module by reference, so a clone is kept for the checks that follow.
    again.SetOutbox([&](const protocol::IModule& module) { answers.push_back(module.clone()); });
    again.Start();
    // The new login does not start from the zero balances set in the fixture, so the later check
    // compares with this value.
    const std::int32_t gemsAtLogin = again.Player().Balance(kGems);
    // Drops what the login itself sent, so the count below covers only the receipt's answer.
    answers.clear();
    again.Handle(Receipt(kStoreGems, "gems_pack_50", "t-1"));
    EXPECT_EQ(again.Player().Balance(kGems), gemsAtLogin) << "granted in the first session";
    ASSERT_EQ(answers.size(), 1u);
    const auto* success = protocol::moduleCast<protocol::PaymentSuccessResponseModule>(answers[0].get());
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->transactionId, "t-1");
    // A repeated confirmation does not count as a first payment, though the grant of t-1 was one.
    EXPECT_FALSE(success->isFirstPayment);

    answers.clear();
    again.Handle(protocol::PaymentReceiptRequestModule(
        kStarterBundle, "t-1", R"({"productId":"starter_bundle","transactionId":"t-1"})"));
    // The player's answer comes first and the store's refusal second, hence the index 1 below.
    ASSERT_EQ(answers.size(), 2u) << "another product under a granted transaction is refused";
    EXPECT_NE(protocol::moduleCast<protocol::PaymentReceiptRefusedResponseModule>(answers[1].get()), nullptr);
    // Neither the repeat nor the refusal added an entry.
    EXPECT_EQ(world.Ledger().Count(), 1u);
}

TEST_F(PaymentRulesTest, APrivateOffersProductIsSoldWhileTheOfferRunsAndEndsIt) {
    // The map holds the offer's start time: 29 of its 30 minutes have passed, so one is left.
    session.Player().PrivateOffers[kStarterOffer] = session.Now() - 29 * 60000;
    session.Handle(Receipt(kStarterBundle, "starter_bundle", "t-1"));
    EXPECT_EQ(session.Player().Balance(kCoins), 300);
    EXPECT_EQ(session.Player().Balance(kGems), 10);
    EXPECT_TRUE(session.Player().PrivateOffers.empty());
    const auto offers = Sent<protocol::PrivateOfferResponseModule>();
    // The client learns that the offer has ended from a single list that is now empty.
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(offers[0]->activeOffers.empty());

    sent.clear();
    // The sale removed the offer, so it is put back, started exactly 30 minutes ago. The end is
    // exclusive: an elapsed time equal to the duration is already too late.
    session.Player().PrivateOffers[kStarterOffer] = session.Now() - 30 * 60000;
    // A fresh transaction, so the refusal can only stem from the offer and not from t-1 having
    // been granted.
    session.Handle(Receipt(kStarterBundle, "starter_bundle", "t-2"));
    EXPECT_EQ(Refusals(), 1u) << "the offer's 30 minutes are over";
    EXPECT_EQ(session.Player().Balance(kCoins), 300);
}

}  // namespace
}  // namespace tolvan::testserver
