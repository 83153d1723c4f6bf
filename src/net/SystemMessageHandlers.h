#pragma once

// The switchboard between the wire and the client's models: every server message that is
// not about one scene object has exactly one handler here, registered on the dispatcher by
// the constructor (93 registrations). Each handler forwards the message to the model on
// Game that owns its data, or does the few steps of its own that the table of that message
// names. Handlers never answer the server. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/AllModules.h"

namespace tolvan {

class TolvanDispatcher;
class FrontEnd;
class FarmerView;

// Payload of `NewPlayerMet`: the other player as the scene showed them when the first
// meeting was reported.
struct NewPlayerMetAnnouncementData {
    int64_t OtherPlayerId = 0;
    std::string OtherPlayerName;
    std::shared_ptr<const protocol::CharacterPartSelectionModule> OtherPlayerCustomization;
    int32_t OtherPlayerCompanionDesc = -1;
    std::string OtherCompanionName;
};

// Payload of `FriendDailyQuestStatusReceived`.
struct FriendMapQuestStatusData {
    int32_t SceneGroupDescId = 0;
    std::vector<int64_t> FriendPlayerIds;  // sorted, each once
};

// The calls into components that live in other parts of the client (the windows, the
// scene's mood). Each is optional: unset, the step is logged and skipped, so a handler
// never fails because a window or component does not exist (yet). The two login calls
// go to the login component when unset.
struct SystemMessageHandlerHooks {
    std::function<void()> OnLoginSuccess;
    std::function<void(bool)> SetAutoReconnectEnabled;
    std::function<void()> SetupCharacterCreationUi;
    std::function<void(int32_t provider)> SetAuthenticationPlatform;
    std::function<void()> CloseSettingsWindow;
    std::function<void(const protocol::AccountAlreadyLinkedResponseModule&)> ShowAccountAlreadyLinkedPopup;
    std::function<void(bool)> EnableRain;
    std::function<void(int64_t playerId, int32_t sceneGroupDescId, bool isInvitedPlayer)> ShowMatchmakingInvite;
    std::function<void()> CloseFriendlist;
    std::function<void(const protocol::DescAmountModule& reward, int32_t giftId)> EnqueueGiftPopup;
};

class SystemMessageHandlers {
public:
    // Registers every handler on the dispatcher, one per message class.
    explicit SystemMessageHandlers(TolvanDispatcher& dispatcher);

    // Builds the handlers on the front end's dispatcher and hands both to the front end,
    // which keeps them for the run. Nothing when the front end has no dispatcher.
    static std::shared_ptr<SystemMessageHandlers> AttachTo(FrontEnd& frontEnd);

    // The hooks shared by every instance.
    static SystemMessageHandlerHooks& Hooks();

    // The message classes this class registers, in registration order.
    static const std::vector<const protocol::ClassInfo*>& RegisteredClasses();

    // Connection and login.
    void HandleDisconnect(const protocol::DisconnectModule& message);
    void HandleLoginResponse(const protocol::LoginResponseModule& message);
    void HandlePingPongResponse(const protocol::PingPongModule& message);
    void HandleConsoleReply(const protocol::ConsoleReplyModule& message);
    void HandleTimeResponse(const protocol::TimeResponseModule& message);
    void HandleAssetStageModuleModule(const protocol::AssetStageModule& message);
    void HandleSurveyResponse(const protocol::SurveyResponseModule& message);
    void HandleRatingResponseModule(const protocol::RatingResponseModule& message);
    // Scene.
    void HandleSceneChange(const protocol::LoadSceneResponseModule& message);
    void HandleSceneDataArrived(const protocol::SceneSyncCompletedResponseModule& message);
    void HandleSceneNotificationsResponseModule(const protocol::SceneNotificationsResponseModule& message);
    void HandleLevelMoodSwitch(const protocol::LevelMoodSwitchModule& message);
    // Character and account.
    void HandleInitialCharacterSelection(const protocol::InitialCharacterSelectionResponseModule& message);
    void HandleUpdateDecisionPointCompleted(bool success, bool resultData);
    void HandleSetNameFailedResponse(const protocol::SetNameFailedResponseModule& message);
    void HandleSetNameSuccessResponse(const protocol::SetNameSuccessResponseModule& message);
    void HandleFreeNameChangeResponseModule(const protocol::SetFreeNameChangeResponseModule& message);
    void HandleIsTutorialCompletedResponse(const protocol::IsTutorialCompletedResponseModule& message);
    void HandleAddAuthProviderResponseModule(const protocol::AddAuthProviderResponseModule& message);
    void HandleAccountAlreadyLinkedResponseModule(const protocol::AccountAlreadyLinkedResponseModule& message);
    // Server announcements.
    void HandleShowAnnouncementResponse(const protocol::ShowAnnouncementResponseModule& message);
    void HandleClearAnnouncementResponse(const protocol::ClearAnnouncementResponseModule& message);

    // Wallet, experience, energy and inventories.
    void HandleCurrencyListResponse(const protocol::CurrencyListResponseModule& message);
    void HandleCurrencyUpdateResponse(const protocol::CurrencyUpdateResponseModule& message);
    void HandlePlayerExpResponse(const protocol::PlayerExpResponseModule& message);
    void HandlePlayerExpGainedResponse(const protocol::PlayerExpGainedResponseModule& message);
    void HandleEnergyUpdateResponse(const protocol::EnergyUpdateResponseModule& message);
    void HandleEnergyInitResponse(const protocol::EnergyInitResponseModule& message);
    void HandleUnlockInventoryResponse(const protocol::UnlockInventoryResponseModule& message);
    void HandleToolList(const protocol::ToolListReponseModule& message);
    void HandleStorageResponse(const protocol::StorageResponseModule& message);
    void HandleBuildingStashResponse(const protocol::BuildingStashResponseModule& message);
    void HandleBuildingPlacedResponse(const protocol::BuildingPlacedResponseModule& message);
    void HandleFertilizeUpdateResponse(const protocol::FertilizeUpdateResponseModule& message);
    void HandleFarmBuffUpdateResponse(const protocol::FarmBuffResponseModule& message);
    void HandleRewardList(const protocol::RewardListResponseModule& message);
    void HandleDailyLoginResponse(const protocol::DailyLoginRewardResponseModule& message);
    void HandlePaymentSuccessResponse(const protocol::PaymentSuccessResponseModule& message);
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
    // Quests.
    void HandleQuestListResponse(const protocol::QuestListResponseModule& message);
    void HandleTutorialQuestListResponse(const protocol::TutorialQuestListResponseModule& message);
    void HandleJournalQuestListResponse(const protocol::JournalQuestListResponseModule& message);
    void HandleDailyQuestListResponse(const protocol::DailyQuestListResponseModule& message);
    void HandleDailyQuestUpdateResponse(const protocol::DailyQuestUpdateResponseModule& message);
    void HandleMapQuestEntryListResponse(const protocol::MapQuestEntryListResponse& message);
    void HandleMapQuestProgressResponse(const protocol::MapQuestProgressResponseModule& message);
    void HandleDescProgressionListResponse(const protocol::DescProgressionListResponseModule& message);
    // Orders, cargo boats and expeditions.
    void HandleOrderboardListResponse(const protocol::OrderboardListResponseModule& message);
    void HandleOrderboardProgressRewardResponse(const protocol::OrderboardProgressRewardResponseModule& message);
    void HandleRewardChestResponse(const protocol::RewardChestResponseModule& message);
    void HandleCargoboardResponseModule(const protocol::CargoboardUpdateResponseModule& message);
    void HandleCargoEntryUpdateModule(const protocol::CargoEntryUpdateResponseModule& message);
    void HandleCargoSetAnimationStartedModule(const protocol::CargoSetAnimationStartedResponseModule& message);
    void HandleExpeditionUpdateResponse(const protocol::ExpeditionUpdateResponseModule& message);
    // Minigames.
    void HandleMinigameProgressUpdate(const protocol::MinigameProgressResponseModule& message);
    void HandleComboMinigameListResponse(const protocol::ComboMinigameListResponseModule& message);
    void HandleComboMinigameUpdateResponse(const protocol::ComboMinigameResponseModule& message);
    // Companions.
    void HandleCompanionListResponse(const protocol::CompanionListResponse& message);
    void HandleCompanionEquipResponse(const protocol::CompanionEquipResponseModule& message);

    // Friend list and invites.
    void HandleFriendListResponse(const protocol::FriendlistResponseModule& message);
    void HandleFriendUpdateResponse(const protocol::FriendUpdateResponseModule& message);
    void HandleFriendAddResponse(const protocol::FriendAddResponseModule& message);
    void HandleFriendRemoveResponse(const protocol::FriendRemoveResponseModule& message);
    void HandleFriendAddFailedResponse(const protocol::FriendAddFailedResponseModule& message);
    void HandleFriendCooldownUpdateResponse(const protocol::FriendCooldownUpdateResponseModule& message);
    void HandleFindFriendModule(const protocol::FindFriendResponseModule& message);
    void HandleFriendInviteResponseModule(const protocol::FriendInviteResponseModule& message);
    void HandleSceneChangeInfoResponseModule(const protocol::SceneChangeInfoResponseModule& message);
    void HandleCannotJoinFarmResponse(const protocol::CannotJoinFarmResponseModule& message);
    // Friendship experience and referral.
    void HandleFriendXpListResponse(const protocol::FriendExpListResponseModule& message);
    void HandleFriendXpGainedResponse(const protocol::FriendExpGainedResponseModule& message);
    void HandleFriendReferralResponse(const protocol::FriendReferralResponseModule& message);
    // Other players in the world.
    void HandleFirstTimeMeetModule(const protocol::FirstTimeMeetResponseModule& message);
    void HandleFriendAZInviteResponse(const protocol::AZFriendInviteResponseModule& message);
    void HandleFriendMapQuestStatusResponse(const protocol::FriendMapQuestStatusResponseModule& message);
    void HandleInteractionSharedLoot(const protocol::InteractionSharedLootResponseModule& message);
    // Gifts, mail and news.
    void HandleGiftReceivedResponse(const protocol::GiftReceivedResponseModule& message);
    void HandleGiftAvailableResponse(const protocol::GiftsUpdateResponseModule& message);
    void HandleGiftRewardResponse(const protocol::GiftRewardResponseModule& message);
    void HandleMailBoxResponseModule(const protocol::MailBoxResponseModule& message);
    void HandleNewsModule(const protocol::SendNewsModule& message);
    void HandleWhatsNewResponseModule(const protocol::WhatsNewResponseModule& message);

    // The other player as the scene shows them now; only the id when they are not in it.
    NewPlayerMetAnnouncementData GetNewPlayerMetAnnouncementData(int64_t otherPlayerId) const;

private:
    template <class TModule>
    void Register(TolvanDispatcher& dispatcher, void (SystemMessageHandlers::*handler)(const TModule&));
};

}  // namespace tolvan
