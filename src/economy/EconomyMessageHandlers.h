#pragma once

// The server's messages about the player's own records and the shop: wallet, experience,
// energy, unlocks, rewards, the daily login, payments and vouchers, shops and offers,
// timed events and achievements. Each hands the message to the economy model on Game that
// owns its data; the model posts its own event. Registered by RegisterEconomy. Main thread
// only; keeps no state.

namespace tolvan {

namespace protocol {
class CurrencyListResponseModule;
class CurrencyUpdateResponseModule;
class PlayerExpResponseModule;
class PlayerExpGainedResponseModule;
class EnergyUpdateResponseModule;
class EnergyInitResponseModule;
class UnlockInventoryResponseModule;
class RewardListResponseModule;
class DailyLoginRewardResponseModule;
class PaymentReceiptRefusedResponseModule;
class PaymentSuccessResponseModule;
class EVoucherRedeemResponseModule;
class ServerAvailableProductsResponseModule;
class ShopBuyProductResponseModule;
class SlotShopListResponseModule;
class LimitedShopListResponseModule;
class PrivateOfferResponseModule;
class EventListResponseModule;
class EventResponseModule;
class EventStartedResponseModule;
class EventEndedResponseModule;
class EventAboutToEndResponseModule;
class AchievementListResponseModule;
class AchievementCounterResponseModule;
}  // namespace protocol

class EconomyMessageHandlers {
public:
    // Wallet, experience, energy and inventories.
    void HandleCurrencyListResponse(const protocol::CurrencyListResponseModule& message);
    void HandleCurrencyUpdateResponse(const protocol::CurrencyUpdateResponseModule& message);
    void HandlePlayerExpResponse(const protocol::PlayerExpResponseModule& message);
    void HandlePlayerExpGainedResponse(const protocol::PlayerExpGainedResponseModule& message);
    void HandleEnergyUpdateResponse(const protocol::EnergyUpdateResponseModule& message);
    void HandleEnergyInitResponse(const protocol::EnergyInitResponseModule& message);
    void HandleUnlockInventoryResponse(const protocol::UnlockInventoryResponseModule& message);
    void HandleRewardList(const protocol::RewardListResponseModule& message);
    void HandleDailyLoginResponse(const protocol::DailyLoginRewardResponseModule& message);
    void HandlePaymentSuccessResponse(const protocol::PaymentSuccessResponseModule& message);
    void HandlePaymentReceiptRefusedResponse(const protocol::PaymentReceiptRefusedResponseModule& message);
    void HandleEVoucherUpdateResponse(const protocol::EVoucherRedeemResponseModule& message);
    // Shops and offers.
    void HandleServerAvailableProductsResponse(const protocol::ServerAvailableProductsResponseModule& message);
    void HandleShopBuyProductResponse(const protocol::ShopBuyProductResponseModule& message);
    void HandleSlotShopListResponse(const protocol::SlotShopListResponseModule& message);
    void HandleLimitedShopListResponseModule(const protocol::LimitedShopListResponseModule& message);
    void HandlePrivateOfferResponse(const protocol::PrivateOfferResponseModule& message);
    // Timed events and achievements.
    void HandleEventListResponseModule(const protocol::EventListResponseModule& message);
    void HandleEventResponseModule(const protocol::EventResponseModule& message);
    void HandleEventStartedResponseModule(const protocol::EventStartedResponseModule& message);
    void HandleEventEndedResponseModule(const protocol::EventEndedResponseModule& message);
    void HandleEventAboutToEndResponseModule(const protocol::EventAboutToEndResponseModule& message);
    void HandleAchievementListResponse(const protocol::AchievementListResponseModule& message);
    void HandleAchievementCounterResponse(const protocol::AchievementCounterResponseModule& message);
};

}  // namespace tolvan
