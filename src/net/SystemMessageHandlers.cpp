#include "net/SystemMessageHandlers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "avatars/FarmerView.h"
#include "buildings/BuildingStash.h"
#include "buildings/ToolBelt.h"
#include "core/Account.h"
#include "core/DuplicateEntries.h"
#include "core/EventBus.h"
#include "core/FeatureRegistry.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/SimpleAnnouncementData.h"
#include "economy/Achievements.h"
#include "economy/DailyLogin.h"
#include "economy/Energy.h"
#include "economy/Events.h"
#include "economy/LimitedShops.h"
#include "economy/PlayerExp.h"
#include "economy/PrivateOffer.h"
#include "economy/RewardResponseHandler.h"
#include "economy/ShopProducts.h"
#include "economy/SlotShops.h"
#include "economy/UnlockInventory.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "minigames/ComboMinigames.h"
#include "minigames/Minigame.h"
#include "net/LoginScript.h"
#include "net/ServerAnnouncementManager.h"
#include "net/ServerTime.h"
#include "net/TolvanDispatcher.h"
#include "npc/CompanionStorage.h"
#include "platform/Url.h"
#include "orders/Cargoboards.h"
#include "orders/Expeditions.h"
#include "orders/Orderboards.h"
#include "production/FarmBuffs.h"
#include "production/Fertilize.h"
#include "production/Storage.h"
#include "quests/DailyQuests.h"
#include "quests/DescProgression.h"
#include "quests/Journal.h"
#include "quests/MapQuests.h"
#include "quests/Quests.h"
#include "services/Tracking.h"
#include "social/AnnouncementSender.h"
#include "social/FriendReferralData.h"
#include "social/FriendRelationCollection.h"
#include "social/Friendlist.h"
#include "social/GiftingManager.h"
#include "social/MailBox.h"
#include "social/NewsStand.h"
#include "social/Notifications.h"
#include "social/WhatsNew.h"
#include "tutorial/TutorialHacks.h"
#include "tutorial/Tutorials.h"
#include "world/assets/AssetManager.h"
#include "world/assets/AssetStageHelper.h"
#include "world/views/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

std::vector<const protocol::ClassInfo*>& RegisteredSlot() {
    static std::vector<const protocol::ClassInfo*> classes;
    return classes;
}

std::vector<DescAmount> ToDescAmounts(const std::vector<protocol::DescAmountModule>& entries) {
    std::vector<DescAmount> result;
    result.reserve(entries.size());
    for (const auto& entry : entries) result.emplace_back(entry.descId, entry.amount);
    return result;
}

std::map<int32_t, int32_t> ToAmountMap(const std::vector<protocol::DescAmountModule>& entries, const char* what) {
    std::map<int32_t, int32_t> result;
    DuplicateEntries duplicates(what, "desc");
    for (const auto& entry : entries) {
        if (!result.emplace(entry.descId, entry.amount).second) duplicates.Add(entry.descId);
    }
    duplicates.Report();
    return result;
}

// A hook that is not connected yet: the step is skipped with a note, never a failure.
template <class F, class... Args>
void CallHook(const F& hook, const char* what, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    } else {
        engine::Debug::LogWarningFormat("SystemMessageHandlers: nothing connected to {}; step skipped", what);
    }
}

constexpr const char* kConsoleMarker = "quillmor4ever";

void SetAutoReconnectEnabled(bool enabled) {
    if (SystemMessageHandlers::Hooks().SetAutoReconnectEnabled) {
        SystemMessageHandlers::Hooks().SetAutoReconnectEnabled(enabled);
    } else if (LoginScript* login = LoginScript::Instance()) {
        login->AutoReconnectEnabled = enabled;
    } else {
        engine::Debug::LogWarning("SystemMessageHandlers: no login component to switch reconnects on");
    }
}

}  // namespace

SystemMessageHandlerHooks& SystemMessageHandlers::Hooks() {
    static SystemMessageHandlerHooks hooks;
    return hooks;
}

const std::vector<const protocol::ClassInfo*>& SystemMessageHandlers::RegisteredClasses() { return RegisteredSlot(); }

template <class TModule>
void SystemMessageHandlers::Register(TolvanDispatcher& dispatcher,
                                     void (SystemMessageHandlers::*handler)(const TModule&)) {
    dispatcher.AddSystemMessageHandler<TModule>([this, handler](const TModule& message) { (this->*handler)(message); });
    auto& classes = RegisteredSlot();
    if (std::find(classes.begin(), classes.end(), &TModule::kInfo) == classes.end()) classes.push_back(&TModule::kInfo);
}

SystemMessageHandlers::SystemMessageHandlers(TolvanDispatcher& dispatcher) {
    using S = SystemMessageHandlers;
    // Connection and login.
    Register(dispatcher, &S::HandleDisconnect);
    Register(dispatcher, &S::HandleLoginResponse);
    Register(dispatcher, &S::HandlePingPongResponse);
    Register(dispatcher, &S::HandleConsoleReply);
    Register(dispatcher, &S::HandleTimeResponse);
    Register(dispatcher, &S::HandleAssetStageModuleModule);
    Register(dispatcher, &S::HandleSurveyResponse);
    Register(dispatcher, &S::HandleRatingResponseModule);
    // Scene.
    Register(dispatcher, &S::HandleSceneChange);
    Register(dispatcher, &S::HandleSceneDataArrived);
    Register(dispatcher, &S::HandleSceneNotificationsResponseModule);
    Register(dispatcher, &S::HandleLevelMoodSwitch);
    // Character and account.
    Register(dispatcher, &S::HandleInitialCharacterSelection);
    Register(dispatcher, &S::HandleSetNameFailedResponse);
    Register(dispatcher, &S::HandleSetNameSuccessResponse);
    Register(dispatcher, &S::HandleFreeNameChangeResponseModule);
    Register(dispatcher, &S::HandleIsTutorialCompletedResponse);
    Register(dispatcher, &S::HandleAddAuthProviderResponseModule);
    Register(dispatcher, &S::HandleAccountAlreadyLinkedResponseModule);
    // Server announcements.
    Register(dispatcher, &S::HandleShowAnnouncementResponse);
    Register(dispatcher, &S::HandleClearAnnouncementResponse);
    // Wallet, experience, energy and inventories.
    Register(dispatcher, &S::HandleCurrencyListResponse);
    Register(dispatcher, &S::HandleCurrencyUpdateResponse);
    Register(dispatcher, &S::HandlePlayerExpResponse);
    Register(dispatcher, &S::HandlePlayerExpGainedResponse);
    Register(dispatcher, &S::HandleEnergyUpdateResponse);
    Register(dispatcher, &S::HandleEnergyInitResponse);
    Register(dispatcher, &S::HandleUnlockInventoryResponse);
    Register(dispatcher, &S::HandleToolList);
    Register(dispatcher, &S::HandleStorageResponse);
    Register(dispatcher, &S::HandleBuildingStashResponse);
    Register(dispatcher, &S::HandleBuildingPlacedResponse);
    Register(dispatcher, &S::HandleFertilizeUpdateResponse);
    Register(dispatcher, &S::HandleFarmBuffUpdateResponse);
    Register(dispatcher, &S::HandleRewardList);
    Register(dispatcher, &S::HandleDailyLoginResponse);
    Register(dispatcher, &S::HandlePaymentSuccessResponse);
    Register(dispatcher, &S::HandleEVoucherUpdateResponse);
    // Shops and offers.
    Register(dispatcher, &S::HandleServerAvailableProductsResponse);
    Register(dispatcher, &S::HandleShopBuyProductResponse);
    Register(dispatcher, &S::HandleSlotShopListResponse);
    Register(dispatcher, &S::HandleLimitedShopListResponseModule);
    Register(dispatcher, &S::HandlePrivateOfferResponse);
    // Timed events and achievements.
    Register(dispatcher, &S::HandleEventListResponseModule);
    Register(dispatcher, &S::HandleEventResponseModule);
    Register(dispatcher, &S::HandleEventStartedResponseModule);
    Register(dispatcher, &S::HandleEventEndedResponseModule);
    Register(dispatcher, &S::HandleEventAboutToEndResponseModule);
    Register(dispatcher, &S::HandleAchievementListResponse);
    Register(dispatcher, &S::HandleAchievementCounterResponse);
    // Quests.
    Register(dispatcher, &S::HandleQuestListResponse);
    Register(dispatcher, &S::HandleTutorialQuestListResponse);
    Register(dispatcher, &S::HandleJournalQuestListResponse);
    Register(dispatcher, &S::HandleDailyQuestListResponse);
    Register(dispatcher, &S::HandleDailyQuestUpdateResponse);
    Register(dispatcher, &S::HandleMapQuestEntryListResponse);
    Register(dispatcher, &S::HandleMapQuestProgressResponse);
    Register(dispatcher, &S::HandleDescProgressionListResponse);
    // Orders, cargo boats and expeditions.
    Register(dispatcher, &S::HandleOrderboardListResponse);
    Register(dispatcher, &S::HandleOrderboardProgressRewardResponse);
    Register(dispatcher, &S::HandleRewardChestResponse);
    Register(dispatcher, &S::HandleCargoboardResponseModule);
    Register(dispatcher, &S::HandleCargoEntryUpdateModule);
    Register(dispatcher, &S::HandleCargoSetAnimationStartedModule);
    Register(dispatcher, &S::HandleExpeditionUpdateResponse);
    // Minigames.
    Register(dispatcher, &S::HandleMinigameProgressUpdate);
    Register(dispatcher, &S::HandleComboMinigameListResponse);
    Register(dispatcher, &S::HandleComboMinigameUpdateResponse);
    // Companions.
    Register(dispatcher, &S::HandleCompanionListResponse);
    Register(dispatcher, &S::HandleCompanionEquipResponse);
    // Friend list and invites.
    Register(dispatcher, &S::HandleFriendListResponse);
    Register(dispatcher, &S::HandleFriendUpdateResponse);
    Register(dispatcher, &S::HandleFriendAddResponse);
    Register(dispatcher, &S::HandleFriendRemoveResponse);
    Register(dispatcher, &S::HandleFriendAddFailedResponse);
    Register(dispatcher, &S::HandleFriendCooldownUpdateResponse);
    Register(dispatcher, &S::HandleFindFriendModule);
    Register(dispatcher, &S::HandleFriendInviteResponseModule);
    Register(dispatcher, &S::HandleSceneChangeInfoResponseModule);
    Register(dispatcher, &S::HandleCannotJoinFarmResponse);
    // Friendship experience and referral.
    Register(dispatcher, &S::HandleFriendXpListResponse);
    Register(dispatcher, &S::HandleFriendXpGainedResponse);
    Register(dispatcher, &S::HandleFriendReferralResponse);
    // Other players in the world.
    Register(dispatcher, &S::HandleFirstTimeMeetModule);
    Register(dispatcher, &S::HandleFriendAZInviteResponse);
    Register(dispatcher, &S::HandleFriendMapQuestStatusResponse);
    Register(dispatcher, &S::HandleInteractionSharedLoot);
    // Gifts, mail and news.
    Register(dispatcher, &S::HandleGiftReceivedResponse);
    Register(dispatcher, &S::HandleGiftAvailableResponse);
    Register(dispatcher, &S::HandleGiftRewardResponse);
    Register(dispatcher, &S::HandleMailBoxResponseModule);
    Register(dispatcher, &S::HandleNewsModule);
    Register(dispatcher, &S::HandleWhatsNewResponseModule);
    // What the features add, in the order of the feature table.
    auto& classes = RegisteredSlot();
    for (const FeatureRegistry::MessageHandlerEntry& entry : FeatureRegistry::Instance().MessageHandlers()) {
        dispatcher.AddSystemMessageHandler(entry.Info, entry.Handle);
        if (std::find(classes.begin(), classes.end(), entry.Info) == classes.end()) classes.push_back(entry.Info);
    }
}

std::shared_ptr<SystemMessageHandlers> SystemMessageHandlers::AttachTo(FrontEnd& frontEnd) {
    TolvanDispatcher* dispatcher = frontEnd.TolvanDispatcher();
    if (dispatcher == nullptr) {
        engine::Debug::LogError("SystemMessageHandlers: the front end has no dispatcher to register on");
        return nullptr;
    }
    // The registrations point at the instance; a second one on the same dispatcher would
    // be refused registration after registration while replacing the first, leaving the
    // dispatcher with handlers of a destroyed instance.
    static std::weak_ptr<SystemMessageHandlers> attached;
    static const TolvanDispatcher* attachedTo = nullptr;
    if (auto existing = attached.lock(); existing && attachedTo == dispatcher) return existing;
    auto handlers = std::make_shared<SystemMessageHandlers>(*dispatcher);
    frontEnd.AttachDispatcher(dispatcher->shared_from_this(), handlers);
    attached = handlers;
    attachedTo = dispatcher;
    return handlers;
}

// ---- Connection and login ----

void SystemMessageHandlers::HandleDisconnect(const protocol::DisconnectModule& message) {
    using Reason = protocol::DisconnectReason;
    switch (message.reason) {
        case Reason::Timeout:
            engine::Debug::LogError("Server disconnected us! Reason: Timeout");
            SetAutoReconnectEnabled(false);
            break;
        case Reason::DuplicateConnection:
            engine::Debug::LogWarning("Duplicate connection! Not retrying connection!");
            SetAutoReconnectEnabled(false);
            break;
        case Reason::Shutdown:
        case Reason::Error:
            engine::Debug::LogError("Server disconnected us! Reason: " +
                                    std::string(protocol::enumName(message.reason)));
            break;
        default:
            engine::Debug::LogError("Unknown disconnect reason: " + std::to_string(static_cast<int>(message.reason)));
            break;
    }
}

void SystemMessageHandlers::HandleLoginResponse(const protocol::LoginResponseModule& message) {
    using State = protocol::LoginState;
    switch (message.state) {
        case State::Enqueued: engine::Debug::Log("Login queued! Waiting for next update"); return;
        case State::Denied: engine::Debug::LogError("Login denied! User banned?"); return;
        case State::Success:
            engine::Debug::Log("Login successful, your <color=green>playerId is: " + std::to_string(message.entityId) +
                               "</color>");
            break;
        default:
            // A state this client does not know is no proof of a login: treating it as
            // success would store an unchecked player id and start the game on it.
            engine::Debug::LogError("Unknown login state: " + std::to_string(static_cast<int>(message.state)) +
                                    "; not treated as a login");
            return;
    }
    Tracking::SetCountry(message.geoCountry);
    Game::Account().MyPlayerId = message.entityId;
    Game::EventBus().Post(TolvanEvent::Login, message.state);
    if (Hooks().OnLoginSuccess) {
        Hooks().OnLoginSuccess();
    } else if (LoginScript* login = LoginScript::Instance()) {
        login->OnLoginSuccess();
    } else {
        engine::Debug::LogWarning("SystemMessageHandlers: no login component to report the login to");
    }
}

void SystemMessageHandlers::HandlePingPongResponse(const protocol::PingPongModule&) {
    engine::Debug::Log("** keep alive ack received");
}

void SystemMessageHandlers::HandleConsoleReply(const protocol::ConsoleReplyModule& message) {
    const std::string marker = kConsoleMarker;
    if (message.text.find(marker) != std::string::npos) {
        std::string text = message.text;
        for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
            text.erase(at, marker.size());
        }
        Game::EventBus().Post(TolvanEvent::SimpleAnnouncement, SimpleAnnouncementData{"Quillmor Fact", text});
        return;
    }
    using Level = protocol::ConsoleReplyModule::LogLevel;
    switch (message.level) {
        case Level::INFO: engine::Debug::Log(message.text); break;
        case Level::WARN: engine::Debug::LogWarning(message.text); break;
        case Level::ERROR: engine::Debug::LogError(message.text); break;
        default: break;
    }
}

void SystemMessageHandlers::HandleTimeResponse(const protocol::TimeResponseModule& message) {
    ServerTime::TimeResponse(message.clientTime, message.serverTime);
}

void SystemMessageHandlers::HandleAssetStageModuleModule(const protocol::AssetStageModule& message) {
    const std::string_view name = protocol::enumName(message.stage);
    engine::Debug::Log("Asset Stage: " +
                       (name.empty() ? std::to_string(static_cast<int>(message.stage)) : std::string(name)));
    if (const auto stage = AssetStageHelper::FromNetwork(static_cast<int32_t>(message.stage))) {
        AssetManager::Instance().SetRequiredStage(*stage);
    }
}

void SystemMessageHandlers::HandleSurveyResponse(const protocol::SurveyResponseModule& message) {
    auto replaceAll = [](std::string text, const std::string& token, const std::string& value) {
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
            text.replace(at, token.size(), value);
        }
        return text;
    };
    std::string url = replaceAll(message.url, "{uid}", std::to_string(Game::Account().MyPlayerId));
    const auto& country = Tracking::GeoCountry();
    // The country comes from outside; encoded, it cannot change the survey address.
    url = replaceAll(std::move(url), "{cc}", platform::UrlEncode(country ? *country : std::string("ZZ")));
    Game::SurveyURL() = std::move(url);
    Game::EventBus().Post(TolvanEvent::SurveyUpdate);
}

void SystemMessageHandlers::HandleRatingResponseModule(const protocol::RatingResponseModule& message) {
    Game::RatingsOccurrences() = message.occurrences;
}

// ---- Scene ----

void SystemMessageHandlers::HandleSceneChange(const protocol::LoadSceneResponseModule& message) {
    Game::TravelToScene(message.sceneDescId);
}

void SystemMessageHandlers::HandleSceneDataArrived(const protocol::SceneSyncCompletedResponseModule&) {
    engine::Debug::Log("HandleSceneDataArrived received");
    Game::IsSceneSyncCompleted().Set();
    // A view's sync step may spawn or remove views; walk a copy.
    std::vector<engine::Handle<ObjView>> views;
    for (const auto& [objId, view] : ObjViewRegistry::Instance()) views.push_back(view);
    for (auto& view : views) {
        if (view) view->OnSceneSyncCompleted();
    }
    Game::EventBus().Post(TolvanEvent::SceneSynced, Game::GameLevel());
    if (Game::GameLevel() && Game::GameLevel()->IsFriendsFarm()) Game::EventBus().Post(TolvanEvent::VisitFriendFarm);
}

void SystemMessageHandlers::HandleSceneNotificationsResponseModule(
    const protocol::SceneNotificationsResponseModule& message) {
    Game::Notifications().SceneNotification =
        std::make_shared<const protocol::SceneNotificationsResponseModule>(message);
}

void SystemMessageHandlers::HandleLevelMoodSwitch(const protocol::LevelMoodSwitchModule& message) {
    engine::Debug::Log("LevelMoodSwitchModule received: " + std::to_string(message.levelMoodFlag));
    const bool rain = (message.levelMoodFlag & 16) != 0;
    Game::IsSceneSyncCompleted().AddHandler([rain] { CallHook(Hooks().EnableRain, "EnableRain", rain); });
}

// ---- Character and account ----

void SystemMessageHandlers::HandleInitialCharacterSelection(const protocol::InitialCharacterSelectionResponseModule&) {
    HandleUpdateDecisionPointCompleted(true, false);
}

void SystemMessageHandlers::HandleUpdateDecisionPointCompleted(bool success, bool resultData) {
    Game::Account().IsFirstSession = true;
    const bool skipCinematic = success ? resultData : false;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const std::string cinematic = frontEnd != nullptr ? frontEnd->VisualDB().StartCinematicSceneName : std::string();
    if (skipCinematic || cinematic.empty()) {
        CallHook(Hooks().SetupCharacterCreationUi, "SetupCharacterCreationUi");
    } else {
        AssetManager::Instance().LoadScene(cinematic, true);
    }
}

void SystemMessageHandlers::HandleSetNameFailedResponse(const protocol::SetNameFailedResponseModule& message) {
    Game::EventBus().Post(TolvanEvent::NameSetInvalid, message.reason);
}

void SystemMessageHandlers::HandleSetNameSuccessResponse(const protocol::SetNameSuccessResponseModule& message) {
    Game::EventBus().Post(TolvanEvent::NameSetValid, message);
}

void SystemMessageHandlers::HandleFreeNameChangeResponseModule(
    const protocol::SetFreeNameChangeResponseModule& message) {
    Game::Account().UpdateFreeNameChange(message);
}

void SystemMessageHandlers::HandleIsTutorialCompletedResponse(
    const protocol::IsTutorialCompletedResponseModule& message) {
    TutorialHacks::HandleIsTutorialCompletedResponse(message.completed);
}

void SystemMessageHandlers::HandleAddAuthProviderResponseModule(
    const protocol::AddAuthProviderResponseModule& message) {
    using Result = protocol::AddAuthProviderResponseModule::Result;
    if (message.result != Result::Success) {
        const std::string_view name = protocol::enumName(message.result);
        engine::Debug::LogError("Failed adding auth provider to this account. Reason: " +
                                (name.empty() ? std::to_string(static_cast<int>(message.result)) : std::string(name)));
        return;
    }
    if (message.authData.empty()) {
        engine::Debug::LogError("Failed adding auth provider to this account. Reason: the answer names no provider");
        return;
    }
    const auto provider = message.authData->provider;
    engine::Debug::Log("Successfully added auth provider '" + std::string(protocol::enumName(provider)) +
                       "' to this account");
    CallHook(Hooks().SetAuthenticationPlatform, "SetAuthenticationPlatform", static_cast<int32_t>(provider));
}

void SystemMessageHandlers::HandleAccountAlreadyLinkedResponseModule(
    const protocol::AccountAlreadyLinkedResponseModule& message) {
    if (Hooks().CloseSettingsWindow) Hooks().CloseSettingsWindow();
    if (message.otherAccount.empty() || message.thisAccount.empty()) {
        engine::Debug::LogError("AccountAlreadyLinkedResponseModule without both accounts; nothing to show");
        return;
    }
    CallHook(Hooks().ShowAccountAlreadyLinkedPopup, "ShowAccountAlreadyLinkedPopup", message);
}

// ---- Server announcements ----

void SystemMessageHandlers::HandleShowAnnouncementResponse(const protocol::ShowAnnouncementResponseModule& message) {
    Game::ServerAnnouncementManager().ShowAnnouncement(message);
}

void SystemMessageHandlers::HandleClearAnnouncementResponse(const protocol::ClearAnnouncementResponseModule&) {
    Game::ServerAnnouncementManager().ClearAnnouncement();
}

// ---- Wallet, experience, energy and inventories ----

void SystemMessageHandlers::HandleCurrencyListResponse(const protocol::CurrencyListResponseModule& message) {
    std::vector<DescAmount> currencies;
    for (const auto& currency : message.currencies) currencies.emplace_back(currency.descId, currency.amount);
    Game::Wallet().SetWalletData(currencies);
}

void SystemMessageHandlers::HandleCurrencyUpdateResponse(const protocol::CurrencyUpdateResponseModule& message) {
    if (message.currency.empty()) {
        engine::Debug::LogWarning("CurrencyUpdateResponseModule without a currency; skipped");
        return;
    }
    Game::Wallet().UpdateCurrency(DescAmount(message.currency->descId, message.currency->amount));
}

void SystemMessageHandlers::HandlePlayerExpResponse(const protocol::PlayerExpResponseModule& message) {
    Game::PlayerExp().UpdateData(message);
}

void SystemMessageHandlers::HandlePlayerExpGainedResponse(const protocol::PlayerExpGainedResponseModule& message) {
    Game::PlayerExp().OnExpGained(message);
}

void SystemMessageHandlers::HandleEnergyUpdateResponse(const protocol::EnergyUpdateResponseModule& message) {
    Game::Energy().SetEnergy(message.currentEnergy, message.reason);
}

void SystemMessageHandlers::HandleEnergyInitResponse(const protocol::EnergyInitResponseModule& message) {
    ::tolvan::Energy& energy = Game::Energy();
    energy.LastEnergyRestore = message.lastEnergyRestore;
    energy.FreeEnergyRefills = message.freeEnergyRefills;
    energy.SetEnergy(message.currentEnergy, std::nullopt);
}

void SystemMessageHandlers::HandleUnlockInventoryResponse(const protocol::UnlockInventoryResponseModule& message) {
    Game::UnlockInventory().Update(ToDescAmounts(message.entries));
}

void SystemMessageHandlers::HandleToolList(const protocol::ToolListReponseModule& message) {
    std::vector<std::pair<int32_t, int32_t>> tools;
    for (const auto& tool : message.tools) tools.emplace_back(static_cast<int32_t>(tool.type), tool.descId);
    Game::ToolBelt().UpdateToolList(tools);
}

void SystemMessageHandlers::HandleStorageResponse(const protocol::StorageResponseModule& message) {
    Game::Items().Update(ToAmountMap(message.items, "StorageResponseModule"), message.capacity,
                         message.ignoreLimitationTokens);
}

void SystemMessageHandlers::HandleBuildingStashResponse(const protocol::BuildingStashResponseModule& message) {
    Game::BuildingStash().Update(ToAmountMap(message.stash, "BuildingStashResponseModule"));
}

void SystemMessageHandlers::HandleBuildingPlacedResponse(const protocol::BuildingPlacedResponseModule&) {
    Game::EventBus().Post(TolvanEvent::BuildingPlacedResponse);
}

void SystemMessageHandlers::HandleFertilizeUpdateResponse(const protocol::FertilizeUpdateResponseModule& message) {
    Game::Fertilize().Update(message.availableFertilizers);
}

void SystemMessageHandlers::HandleFarmBuffUpdateResponse(const protocol::FarmBuffResponseModule& message) {
    Game::FarmBuffs().Update(message);
    Game::EventBus().Post(TolvanEvent::OnFarmBuffUpdate);
}

void SystemMessageHandlers::HandleRewardList(const protocol::RewardListResponseModule& message) {
    RewardResponseHandler::HandleResponse(message);
}

void SystemMessageHandlers::HandleDailyLoginResponse(const protocol::DailyLoginRewardResponseModule& message) {
    Game::DailyLogin().ShowDailyLogin(message);
    Game::DailyLogin().ShowNewsPopup();
}

void SystemMessageHandlers::HandlePaymentSuccessResponse(const protocol::PaymentSuccessResponseModule& message) {
    Game::EventBus().Post(TolvanEvent::PaymentSuccess, message);
    if (message.isFirstPayment) Game::EventBus().Post(TolvanEvent::FirstPaymentSuccess);
}

void SystemMessageHandlers::HandleEVoucherUpdateResponse(const protocol::EVoucherRedeemResponseModule& message) {
    Game::EventBus().Post(TolvanEvent::OnEVoucherResponseUpdate, message);
}

// ---- Shops and offers ----

void SystemMessageHandlers::HandleServerAvailableProductsResponse(
    const protocol::ServerAvailableProductsResponseModule& message) {
    Game::ShopProducts().SetProducts(message.products);
    engine::Debug::Log("Got " + std::to_string(message.products.size()) + " available shop products from server.");
}

void SystemMessageHandlers::HandleShopBuyProductResponse(const protocol::ShopBuyProductResponseModule&) {}

void SystemMessageHandlers::HandleSlotShopListResponse(const protocol::SlotShopListResponseModule& message) {
    Game::SlotShops().SetOffers(message);
}

void SystemMessageHandlers::HandleLimitedShopListResponseModule(
    const protocol::LimitedShopListResponseModule& message) {
    Game::LimitedShops().SetShopData(message);
}

void SystemMessageHandlers::HandlePrivateOfferResponse(const protocol::PrivateOfferResponseModule& message) {
    Game::PrivateOffer().Update(message);
}

// ---- Timed events and achievements ----

void SystemMessageHandlers::HandleEventListResponseModule(const protocol::EventListResponseModule& message) {
    Game::Events().UpdateList(message);
    Game::EventBus().Post(TolvanEvent::OnEventsUpdated);
}

void SystemMessageHandlers::HandleEventResponseModule(const protocol::EventResponseModule& message) {
    Game::Events().Update(message);
    Game::EventBus().Post(TolvanEvent::OnEventsUpdated);
}

void SystemMessageHandlers::HandleEventStartedResponseModule(const protocol::EventStartedResponseModule& message) {
    Game::Events().SetEventStarted(message);
}

void SystemMessageHandlers::HandleEventEndedResponseModule(const protocol::EventEndedResponseModule& message) {
    Game::Events().SetEventEnded(message);
}

void SystemMessageHandlers::HandleEventAboutToEndResponseModule(
    const protocol::EventAboutToEndResponseModule& message) {
    Game::Events().SetEventAboutToEnd(message);
}

void SystemMessageHandlers::HandleAchievementListResponse(const protocol::AchievementListResponseModule& message) {
    Game::Achievements().UpdateAll(message);
}

void SystemMessageHandlers::HandleAchievementCounterResponse(
    const protocol::AchievementCounterResponseModule& message) {
    Game::Achievements().UpdateSingle(message);
}

// ---- Quests ----

void SystemMessageHandlers::HandleQuestListResponse(const protocol::QuestListResponseModule& message) {
    Game::Quests().Update(message);
}

void SystemMessageHandlers::HandleTutorialQuestListResponse(const protocol::TutorialQuestListResponseModule& message) {
    Game::Tutorials().Update(message);
}

void SystemMessageHandlers::HandleJournalQuestListResponse(const protocol::JournalQuestListResponseModule& message) {
    Game::Journal().Update(message);
}

void SystemMessageHandlers::HandleDailyQuestListResponse(const protocol::DailyQuestListResponseModule& message) {
    Game::DailyQuests().Update(message);
}

void SystemMessageHandlers::HandleDailyQuestUpdateResponse(const protocol::DailyQuestUpdateResponseModule& message) {
    Game::DailyQuests().UpdateSingleQuest(message);
}

void SystemMessageHandlers::HandleMapQuestEntryListResponse(const protocol::MapQuestEntryListResponse& message) {
    Game::MapQuests().SetQuests(message.entries);
}

void SystemMessageHandlers::HandleMapQuestProgressResponse(const protocol::MapQuestProgressResponseModule& message) {
    engine::Debug::Log("Daily Quest in slot " + std::to_string(message.slotDescId) + " has new progress " +
                       std::to_string(message.counter) + " of condition " + std::to_string(message.taskIdx) +
                       ", triggered by player id " + std::to_string(message.sourcePlayerId));
    Game::MapQuests().UpdateQuestProgress(message.slotDescId, message.taskIdx, message.counter, message.sourcePlayerId);
}

void SystemMessageHandlers::HandleDescProgressionListResponse(
    const protocol::DescProgressionListResponseModule& message) {
    Game::DescProgression().UpdateDescIds(ToDescAmounts(message.descs));
    Game::EventBus().Post(TolvanEvent::OnDescProgressionListUpdate);
}

// ---- Orders, cargo boats and expeditions ----

void SystemMessageHandlers::HandleOrderboardListResponse(const protocol::OrderboardListResponseModule& message) {
    Game::Orderboards().UpdateData(message);
}

void SystemMessageHandlers::HandleOrderboardProgressRewardResponse(
    const protocol::OrderboardProgressRewardResponseModule& message) {
    Game::Orderboards().ProgressRewardReceived(message);
}

void SystemMessageHandlers::HandleRewardChestResponse(const protocol::RewardChestResponseModule& message) {
    Game::Orderboards().HandleRewardChestResponse(message);
}

void SystemMessageHandlers::HandleCargoboardResponseModule(const protocol::CargoboardUpdateResponseModule& message) {
    Game::Cargoboards().Update(message);
}

void SystemMessageHandlers::HandleCargoEntryUpdateModule(const protocol::CargoEntryUpdateResponseModule& message) {
    Game::Cargoboards().UpdateSlot(message);
}

void SystemMessageHandlers::HandleCargoSetAnimationStartedModule(
    const protocol::CargoSetAnimationStartedResponseModule& message) {
    Game::Cargoboards().UpdateAnimationStarted(message);
}

void SystemMessageHandlers::HandleExpeditionUpdateResponse(const protocol::ExpeditionUpdateResponseModule& message) {
    Game::Expeditions().Update(message);
}

// ---- Minigames and companions ----

void SystemMessageHandlers::HandleMinigameProgressUpdate(const protocol::MinigameProgressResponseModule& message) {
    Game::Minigame().Update(message);
}

void SystemMessageHandlers::HandleComboMinigameListResponse(const protocol::ComboMinigameListResponseModule& message) {
    Game::ComboMinigames().UpdateAll(message);
}

void SystemMessageHandlers::HandleComboMinigameUpdateResponse(const protocol::ComboMinigameResponseModule& message) {
    Game::ComboMinigames().Update(message);
}

void SystemMessageHandlers::HandleCompanionListResponse(const protocol::CompanionListResponse& message) {
    Game::CompanionStorage().Update(message);
}

void SystemMessageHandlers::HandleCompanionEquipResponse(const protocol::CompanionEquipResponseModule& message) {
    Game::CompanionStorage().SetEquippedCompanionDescId(message.descId);
}

// ---- Friend list and invites ----

void SystemMessageHandlers::HandleFriendListResponse(const protocol::FriendlistResponseModule& message) {
    Game::Friendlist().UpdateFriendlist(message);
}

void SystemMessageHandlers::HandleFriendUpdateResponse(const protocol::FriendUpdateResponseModule& message) {
    Game::Friendlist().UpdateFriend(message);
}

void SystemMessageHandlers::HandleFriendAddResponse(const protocol::FriendAddResponseModule& message) {
    Game::Friendlist().AddFriend(message);
}

void SystemMessageHandlers::HandleFriendRemoveResponse(const protocol::FriendRemoveResponseModule& message) {
    Game::Friendlist().RemoveFriend(message);
}

void SystemMessageHandlers::HandleFriendAddFailedResponse(const protocol::FriendAddFailedResponseModule& message) {
    const std::string_view name = protocol::enumName(message.reason);
    engine::Debug::LogError("Adding friend failed because of reason: " +
                            (name.empty() ? std::to_string(static_cast<int>(message.reason)) : std::string(name)));
}

void SystemMessageHandlers::HandleFriendCooldownUpdateResponse(
    const protocol::FriendCooldownUpdateResponseModule& message) {
    if (message.data.empty()) {
        engine::Debug::LogWarning("FriendCooldownUpdateResponseModule without cooldown data; skipped");
        return;
    }
    Game::Friendlist().UpdateCooldown(message.data->playerId, message.data->cooldownUntil);
}

void SystemMessageHandlers::HandleFindFriendModule(const protocol::FindFriendResponseModule& message) {
    Game::Friendlist().FindFriendByNameResponse(message.players);
}

void SystemMessageHandlers::HandleFriendInviteResponseModule(const protocol::FriendInviteResponseModule& message) {
    if (message.player.empty()) {
        engine::Debug::LogWarning("FriendInviteResponseModule without a player; skipped");
        return;
    }
    Game::Friendlist().FriendInviteResponse(*message.player, message.inviteState);
}

void SystemMessageHandlers::HandleSceneChangeInfoResponseModule(
    const protocol::SceneChangeInfoResponseModule& message) {
    Game::Friendlist().SceneChange(message.playerId, static_cast<int32_t>(message.sceneType));
}

void SystemMessageHandlers::HandleCannotJoinFarmResponse(const protocol::CannotJoinFarmResponseModule& message) {
    if (Hooks().CloseFriendlist) Hooks().CloseFriendlist();
    AnnouncementSender::SendCannotJoinFarmMessage(message.targetPlayerId);
    if (Friend* blocked = Game::Friendlist().GetFriendById(message.targetPlayerId)) blocked->FarmJoinBlocked = true;
}

// ---- Friendship experience and referral ----

void SystemMessageHandlers::HandleFriendXpListResponse(const protocol::FriendExpListResponseModule& message) {
    Game::FriendRelations().SetFriendRelations(message);
}

void SystemMessageHandlers::HandleFriendXpGainedResponse(const protocol::FriendExpGainedResponseModule& message) {
    Game::FriendRelations().AddFriendExp(message);
}

void SystemMessageHandlers::HandleFriendReferralResponse(const protocol::FriendReferralResponseModule& message) {
    Game::FriendReferral().Update(message);
}

// ---- Other players in the world ----

NewPlayerMetAnnouncementData SystemMessageHandlers::GetNewPlayerMetAnnouncementData(int64_t otherPlayerId) const {
    NewPlayerMetAnnouncementData data;
    data.OtherPlayerId = otherPlayerId;
    const engine::Handle<FarmerView> farmer = Game::GetPlayerById(otherPlayerId);
    if (!farmer) return data;
    data.OtherPlayerName = farmer->PlayerName;
    return data;
}

void SystemMessageHandlers::HandleFirstTimeMeetModule(const protocol::FirstTimeMeetResponseModule& message) {
    const NewPlayerMetAnnouncementData data = GetNewPlayerMetAnnouncementData(message.otherPlayerId);
    auto isMe = [](int64_t playerId) { return Game::Me() && Game::Me()->PlayerId == playerId; };
    if (Game::IsSceneLoaded().IsTrue()) {
        if (!isMe(data.OtherPlayerId)) Game::EventBus().Post(TolvanEvent::NewPlayerMet, data);
        return;
    }
    Game::IsLoadingScreenDestroyed().AddHandler([data, isMe] {
        if (!isMe(data.OtherPlayerId)) Game::EventBus().Post(TolvanEvent::NewPlayerMet, data);
    });
}

void SystemMessageHandlers::HandleFriendAZInviteResponse(const protocol::AZFriendInviteResponseModule& message) {
    // Looked up first: an invite from someone who is not a friend opens nothing at all,
    // rather than an empty notification.
    if (Game::Friendlist().GetFriendById(message.playerId) == nullptr) {
        engine::Debug::LogError("Player with id '" + std::to_string(message.playerId) +
                                "' invited you to the adventure zone, but this player is not on your friendlist");
        return;
    }
    CallHook(Hooks().ShowMatchmakingInvite, "ShowMatchmakingInvite", message.playerId, message.sceneGroupDescId, true);
    Game::EventBus().Post(TolvanEvent::FriendAZInviteRecieved, message.sceneGroupDescId);
}

void SystemMessageHandlers::HandleFriendMapQuestStatusResponse(
    const protocol::FriendMapQuestStatusResponseModule& message) {
    FriendMapQuestStatusData data;
    data.SceneGroupDescId = message.sceneGroupDescId;
    for (const auto& entry : message.dailyQuestStatusList) {
        if (entry.isQuestCompleted) data.FriendPlayerIds.push_back(entry.playerId);
    }
    std::sort(data.FriendPlayerIds.begin(), data.FriendPlayerIds.end());
    data.FriendPlayerIds.erase(std::unique(data.FriendPlayerIds.begin(), data.FriendPlayerIds.end()),
                               data.FriendPlayerIds.end());
    Game::EventBus().Post(TolvanEvent::FriendDailyQuestStatusReceived, data);
}

void SystemMessageHandlers::HandleInteractionSharedLoot(const protocol::InteractionSharedLootResponseModule& message) {
    AnnouncementSender::SendSharedLootMessage(message.playerName, message.descId);
}

// ---- Gifts, mail and news ----

void SystemMessageHandlers::HandleGiftReceivedResponse(const protocol::GiftReceivedResponseModule& message) {
    AnnouncementSender::SendGiftReceivedMessage(message.sourcePlayerId);
}

void SystemMessageHandlers::HandleGiftAvailableResponse(const protocol::GiftsUpdateResponseModule& message) {
    Game::Gifting().Update(message);
}

void SystemMessageHandlers::HandleGiftRewardResponse(const protocol::GiftRewardResponseModule& message) {
    // The gift objects join with their views; until then the hook decides whether the
    // gift with that id is in the scene.
    for (const auto& reward : message.rewards) {
        CallHook(Hooks().EnqueueGiftPopup, "EnqueueGiftPopup", reward, message.giftId);
    }
}

void SystemMessageHandlers::HandleMailBoxResponseModule(const protocol::MailBoxResponseModule& message) {
    Game::MailBox().Update(message);
}

void SystemMessageHandlers::HandleNewsModule(const protocol::SendNewsModule& message) {
    Game::NewsStand().Update(message);
}

void SystemMessageHandlers::HandleWhatsNewResponseModule(const protocol::WhatsNewResponseModule& message) {
    Game::WhatsNew().Update(message);
}

}  // namespace tolvan
