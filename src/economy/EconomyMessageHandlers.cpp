/*
 * Routes server messages about balances, rewards, payments, shops, timed events and achievements
 * to the objects behind the Game accessors. Where a handler also posts an event, it updates the
 * state first, so that listeners reading it back find the new values. A voucher answer is only
 * posted as an event, and a refused purchase only leads to a log entry and a notice. None of the
 * handlers stores anything itself.
 */
#include "economy/EconomyMessageHandlers.h"

#include <optional>
#include <string>
#include <vector>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "economy/Achievements.h"
#include "economy/DailyLogin.h"
#include "economy/Payment.h"
#include "economy/Energy.h"
#include "economy/Events.h"
#include "economy/LimitedShops.h"
#include "economy/PlayerExp.h"
#include "economy/PrivateOffer.h"
#include "economy/RewardResponseHandler.h"
#include "economy/IShopPopups.h"
#include "economy/ShopProducts.h"
#include "economy/SlotShops.h"
#include "economy/UnlockInventory.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "protocol/AchievementCounterResponseModule.h"
#include "protocol/AchievementListResponseModule.h"
#include "protocol/CurrencyListResponseModule.h"
#include "protocol/CurrencyUpdateResponseModule.h"
#include "protocol/DailyLoginRewardResponseModule.h"
#include "protocol/EVoucherRedeemResponseModule.h"
#include "protocol/EnergyInitResponseModule.h"
#include "protocol/EnergyUpdateResponseModule.h"
#include "protocol/EventAboutToEndResponseModule.h"
#include "protocol/EventEndedResponseModule.h"
#include "protocol/EventListResponseModule.h"
#include "protocol/EventResponseModule.h"
#include "protocol/EventStartedResponseModule.h"
#include "protocol/LimitedShopListResponseModule.h"
#include "protocol/PaymentReceiptRefusedResponseModule.h"
#include "protocol/PaymentSuccessResponseModule.h"
#include "protocol/PlayerExpGainedResponseModule.h"
#include "protocol/PlayerExpResponseModule.h"
#include "protocol/PrivateOfferResponseModule.h"
#include "protocol/RewardListResponseModule.h"
#include "protocol/ServerAvailableProductsResponseModule.h"
#include "protocol/ShopBuyProductResponseModule.h"
#include "protocol/SlotShopListResponseModule.h"
#include "protocol/UnlockInventoryResponseModule.h"
#include "world/design/DescAmountLists.h"

namespace tolvan {

// ---- Wallet, experience, energy and inventories ----

void EconomyMessageHandlers::HandleCurrencyListResponse(const protocol::CurrencyListResponseModule& message) {
    std::vector<DescAmount> currencies;
    // The whole list is converted first and handed over in a single call, so the wallet gets all
    // balances of the message together.
    for (const auto& currency : message.currencies) currencies.emplace_back(currency.descId, currency.amount);
    Game::Wallet().SetWalletData(currencies);
}

void EconomyMessageHandlers::HandleCurrencyUpdateResponse(const protocol::CurrencyUpdateResponseModule& message) {
    // The currency may be absent, and this check has to come before the -> access below. A message
    // without one leaves the wallet as it was.
    if (message.currency.empty()) {
        engine::Debug::LogWarning("CurrencyUpdateResponseModule without a currency; skipped");
        return;
    }
    Game::Wallet().UpdateCurrency(DescAmount(message.currency->descId, message.currency->amount));
}

void EconomyMessageHandlers::HandlePlayerExpResponse(const protocol::PlayerExpResponseModule& message) {
    Game::PlayerExp().UpdateData(message);
}

void EconomyMessageHandlers::HandlePlayerExpGainedResponse(const protocol::PlayerExpGainedResponseModule& message) {
    Game::PlayerExp().OnExpGained(message);
}

void EconomyMessageHandlers::HandleEnergyUpdateResponse(const protocol::EnergyUpdateResponseModule& message) {
    // The reason travels with the amount here, while the initial message sets the amount without
    // any.
    Game::Energy().SetEnergy(message.currentEnergy, message.reason);
}

void EconomyMessageHandlers::HandleEnergyInitResponse(const protocol::EnergyInitResponseModule& message) {
    ::tolvan::Energy& energy = Game::Energy();
    // The restore time and the refill count are set before SetEnergy, so anything that call sets
    // off already reads the values of this message.
    energy.LastEnergyRestore = message.lastEnergyRestore;
    energy.FreeEnergyRefills = message.freeEnergyRefills;
    energy.SetEnergy(message.currentEnergy, std::nullopt);
}

void EconomyMessageHandlers::HandleUnlockInventoryResponse(const protocol::UnlockInventoryResponseModule& message) {
    Game::UnlockInventory().Update(ToDescAmounts(message.entries));
}

void EconomyMessageHandlers::HandleRewardList(const protocol::RewardListResponseModule& message) {
    RewardResponseHandler::HandleResponse(message);
}

void EconomyMessageHandlers::HandleDailyLoginResponse(const protocol::DailyLoginRewardResponseModule& message) {
    // The login day goes first and the news check second, because the popup is meant to follow the
    // daily-login window. Both calls happen for every response, even when the window cannot be
    // reached.
    Game::DailyLogin().ShowDailyLogin(message);
    Game::DailyLogin().ShowNewsPopup();
}

void EconomyMessageHandlers::HandlePaymentSuccessResponse(const protocol::PaymentSuccessResponseModule& message) {
    // The transaction is finished before anyone is told, so listeners run after FinishTransaction
    // has returned. A first payment posts two events, the general one and then the special one; a
    // listener to both is called twice.
    Game::Payment().FinishTransaction(message.transactionId);
    Game::EventBus().Post<TolvanEvent::PaymentSuccess>(message);
    if (message.isFirstPayment) Game::EventBus().Post<TolvanEvent::FirstPaymentSuccess>();
}

// The refusal itself reaches the player as the shop's refusal notice; this one only tells the
// store which transaction to give back.
void EconomyMessageHandlers::HandlePaymentReceiptRefusedResponse(
    const protocol::PaymentReceiptRefusedResponseModule& message) {
    Game::Payment().RefundTransaction(message.transactionId);
}

void EconomyMessageHandlers::HandleEVoucherUpdateResponse(const protocol::EVoucherRedeemResponseModule& message) {
    // No state is kept for a voucher answer; listeners get the full message and have to take what
    // they need from it.
    Game::EventBus().Post<TolvanEvent::OnEVoucherResponseUpdate>(message);
}

// ---- Shops and offers ----

void EconomyMessageHandlers::HandleServerAvailableProductsResponse(
    const protocol::ServerAvailableProductsResponseModule& message) {
    // Hands over the full product list of the message; the count logged next is the number the
    // server sent.
    Game::ShopProducts().SetProducts(message.products);
    engine::Debug::Log("Got " + std::to_string(message.products.size()) + " available shop products from server.");
}

// The shop closed when the request went out, so a refusal comes as a notice of its own; a
// granted purchase shows through the balances and rewards that follow it.
void EconomyMessageHandlers::HandleShopBuyProductResponse(const protocol::ShopBuyProductResponseModule& message) {
    using Response = protocol::ShopBuyProductResponseModule::Response;
    // A granted purchase ends here without a log entry or notice.
    if (message.response == Response::OK) return;
    // Every answer other than OK and CANT_AFFORD is treated as an invalid product, in the log as
    // well as in the notice. A new response value would therefore show the invalid-product text
    // until it gets a case of its own.
    const bool cantAfford = message.response == Response::CANT_AFFORD;
    engine::Debug::LogWarning(std::string("Shop: the server refused the purchase: ") +
                              (cantAfford ? "CANT_AFFORD" : "INVALID_PRODUCT"));
    // When the popups cannot be reached, the warning above is the only trace of the refusal.
    if (IShopPopups* popups = IShopPopups::Reach("ShopBuyProductResponseModule")) {
        popups->ShowNotice("popup.notification.shop_refused.header",
                           cantAfford ? "popup.notification.shop_refused.cant_afford"
                                      : "popup.notification.shop_refused.invalid_product",
                           "popup.notification.cant_buy.ok");
    }
}

void EconomyMessageHandlers::HandleSlotShopListResponse(const protocol::SlotShopListResponseModule& message) {
    Game::SlotShops().SetOffers(message);
}

void EconomyMessageHandlers::HandleLimitedShopListResponseModule(
    const protocol::LimitedShopListResponseModule& message) {
    Game::LimitedShops().SetShopData(message);
}

void EconomyMessageHandlers::HandlePrivateOfferResponse(const protocol::PrivateOfferResponseModule& message) {
    Game::PrivateOffer().Update(message);
}

// ---- Timed events and achievements ----

void EconomyMessageHandlers::HandleEventListResponseModule(const protocol::EventListResponseModule& message) {
    // The list must be updated before the post: the event carries no data, so a listener has to
    // read Events again to learn what changed.
    Game::Events().UpdateList(message);
    Game::EventBus().Post<TolvanEvent::OnEventsUpdated>();
}

void EconomyMessageHandlers::HandleEventResponseModule(const protocol::EventResponseModule& message) {
    Game::Events().Update(message);
    // A change to a single event posts the same notification as a full list, without saying which
    // event it was.
    Game::EventBus().Post<TolvanEvent::OnEventsUpdated>();
}

void EconomyMessageHandlers::HandleEventStartedResponseModule(const protocol::EventStartedResponseModule& message) {
    // The start, end and about-to-end messages go to Events alone; unlike the two handlers above,
    // these three post no OnEventsUpdated themselves.
    Game::Events().SetEventStarted(message);
}

void EconomyMessageHandlers::HandleEventEndedResponseModule(const protocol::EventEndedResponseModule& message) {
    Game::Events().SetEventEnded(message);
}

void EconomyMessageHandlers::HandleEventAboutToEndResponseModule(
    const protocol::EventAboutToEndResponseModule& message) {
    Game::Events().SetEventAboutToEnd(message);
}

void EconomyMessageHandlers::HandleAchievementListResponse(const protocol::AchievementListResponseModule& message) {
    // UpdateAll posts OnAchievementsUpdated itself once both the counters and the completed set
    // are replaced; a post here would notify listeners twice.
    Game::Achievements().UpdateAll(message);
}

void EconomyMessageHandlers::HandleAchievementCounterResponse(
    const protocol::AchievementCounterResponseModule& message) {
    // UpdateSingle also posts its own event, with the desc id, after storing the counter.
    Game::Achievements().UpdateSingle(message);
}

}  // namespace tolvan
