/*
 * Wires the economy into the program in one call. It hands the type registration to the feature
 * registry, fills hooks through which other systems reach economy screens and data, and binds
 * server messages to their handlers. No message is processed here: the work happens later, when
 * the registry or the owner of a hook calls back. The handlers bound here share one
 * EconomyMessageHandlers object, so any state it keeps is common to them. The event feature adds
 * its own registrations last.
 */
#include "economy/feature/EconomyFeature.h"

#include <memory>

#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "economy/EconomyMessageHandlers.h"
#include "economy/feature/EconomyTypes.h"
#include "economy/feature/EventFeature.h"
#include "core/Game.h"
#include "economy/Events.h"
#include "economy/RewardChestData.h"
#include "render/mood/LevelMoodController.h"
#include "economy/ui/RewardChestUi.h"
#include "economy/ui/ShopUi.h"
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
#include "services/analytics/DeepLinkTargets.h"

namespace tolvan {

// The hooks are plain assignments to slots owned by other classes, so a later assignment to the
// same slot replaces the one made here.
void RegisterEconomy(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterEconomyTypes);
    // Chests reach their screen from the features that receive them.
    RewardChestData::EnqueueScreen() = &RewardChestUi::EnqueueRewardChestScreen;
    // The level mood asks whether a running event keeps the rain off the farms.
    LevelMoodController::RunningEventForbidsRainOnFarms() = [] {
        // Game::Events() is looked up on each call and not captured now, so registration does not
        // need the events to exist yet.
        return Game::Events().AnyRunningEventForbidsRainOnFarms();
    };
    // A deep link to the shop waits for the shop's products.
    DeepLinkTargets::Instance().QueueShop = [](DeepLinkShopType type) {
        // The two enums are matched by number alone: value 2 of DeepLinkShopType becomes value 2
        // of ShopType, whatever the names say. A value inserted or moved in one must be inserted
        // or moved in the other, or links open the wrong tab.
        ShopUi::QueueTab(static_cast<ShopType>(static_cast<int>(type)));
    };

    // System-message handlers.
    using H = EconomyMessageHandlers;
    // This function keeps the object nowhere else, so its lifetime after the return rests on the
    // shared pointers given to BindHandler.
    const auto economy = std::make_shared<H>();
    // The template argument picks the message, and the method must accept that module. A new
    // message needs its own registration here, as a method on the handler class is not found by
    // itself.
    registry.AddMessageHandler<protocol::CurrencyListResponseModule>(
        BindHandler(economy, &H::HandleCurrencyListResponse));
    registry.AddMessageHandler<protocol::CurrencyUpdateResponseModule>(
        BindHandler(economy, &H::HandleCurrencyUpdateResponse));
    // Experience arrives as two message types with a method each, so neither handler has to tell
    // them apart.
    registry.AddMessageHandler<protocol::PlayerExpResponseModule>(BindHandler(economy, &H::HandlePlayerExpResponse));
    registry.AddMessageHandler<protocol::PlayerExpGainedResponseModule>(
        BindHandler(economy, &H::HandlePlayerExpGainedResponse));
    registry.AddMessageHandler<protocol::EnergyUpdateResponseModule>(
        BindHandler(economy, &H::HandleEnergyUpdateResponse));
    registry.AddMessageHandler<protocol::EnergyInitResponseModule>(BindHandler(economy, &H::HandleEnergyInitResponse));
    registry.AddMessageHandler<protocol::UnlockInventoryResponseModule>(
        BindHandler(economy, &H::HandleUnlockInventoryResponse));
    registry.AddMessageHandler<protocol::RewardListResponseModule>(BindHandler(economy, &H::HandleRewardList));
    registry.AddMessageHandler<protocol::DailyLoginRewardResponseModule>(
        BindHandler(economy, &H::HandleDailyLoginResponse));
    // A payment's outcome comes back as a message, with success and a refused receipt kept apart.
    // PrivateOfferUi::RequestBuyOffer has closed its window by then, so nothing in that window can
    // report the result.
    registry.AddMessageHandler<protocol::PaymentSuccessResponseModule>(
        BindHandler(economy, &H::HandlePaymentSuccessResponse));
    registry.AddMessageHandler<protocol::PaymentReceiptRefusedResponseModule>(
        BindHandler(economy, &H::HandlePaymentReceiptRefusedResponse));
    // Method names do not always mirror the message: the redeem response goes to a method named
    // for an update. Follow the template argument when searching for a handler.
    registry.AddMessageHandler<protocol::EVoucherRedeemResponseModule>(
        BindHandler(economy, &H::HandleEVoucherUpdateResponse));
    registry.AddMessageHandler<protocol::ServerAvailableProductsResponseModule>(
        BindHandler(economy, &H::HandleServerAvailableProductsResponse));
    registry.AddMessageHandler<protocol::ShopBuyProductResponseModule>(
        BindHandler(economy, &H::HandleShopBuyProductResponse));
    registry.AddMessageHandler<protocol::SlotShopListResponseModule>(
        BindHandler(economy, &H::HandleSlotShopListResponse));
    registry.AddMessageHandler<protocol::LimitedShopListResponseModule>(
        BindHandler(economy, &H::HandleLimitedShopListResponseModule));
    registry.AddMessageHandler<protocol::PrivateOfferResponseModule>(
        BindHandler(economy, &H::HandlePrivateOfferResponse));
    registry.AddMessageHandler<protocol::EventListResponseModule>(
        BindHandler(economy, &H::HandleEventListResponseModule));
    registry.AddMessageHandler<protocol::EventResponseModule>(BindHandler(economy, &H::HandleEventResponseModule));
    registry.AddMessageHandler<protocol::EventStartedResponseModule>(
        BindHandler(economy, &H::HandleEventStartedResponseModule));
    // EventWindows::QueueCompensationPopup takes this same module, so a change to its fields
    // reaches the compensation popup as well.
    registry.AddMessageHandler<protocol::EventEndedResponseModule>(
        BindHandler(economy, &H::HandleEventEndedResponseModule));
    // A separate message from the start, although EventStartedPopup can present both, told apart
    // by its isAboutToEnd flag.
    registry.AddMessageHandler<protocol::EventAboutToEndResponseModule>(
        BindHandler(economy, &H::HandleEventAboutToEndResponseModule));
    registry.AddMessageHandler<protocol::AchievementListResponseModule>(
        BindHandler(economy, &H::HandleAchievementListResponse));
    // The last handler on the shared object. RegisterEventFeature below receives only the
    // registry, so it cannot bind to this object.
    registry.AddMessageHandler<protocol::AchievementCounterResponseModule>(
        BindHandler(economy, &H::HandleAchievementCounterResponse));

    // Scene hooks.

    RegisterEventFeature(registry);
}

}  // namespace tolvan
