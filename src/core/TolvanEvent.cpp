/*
 * Translates between event values and their names in both directions. One table, ordered by
 * numeric value, serves both: TolvanEventName indexes it directly after a range check, and
 * TolvanEventFromName searches a hash index built from it on first use. Values outside the range
 * still get a printable form, while unknown names give an empty optional.
 */
#include "core/TolvanEvent.h"

#include <array>
#include <unordered_map>

namespace tolvan {

namespace {

// The position is the event's numeric value, so the order must follow the enum exactly: value 0
// gives "IntroScreenDestroyed" and value 6 gives "SceneSynced". A name inserted or removed in the
// middle shifts every later one without a compile error as long as the array still fits. More
// names than TolvanEventCount do not compile, but fewer do, leaving empty names at the end. The
// spelling is what lookups by name match against, so changing an entry also changes which input is
// recognised.
constexpr std::array<std::string_view, TolvanEventCount> kNames = {
    "IntroScreenDestroyed",
    "LoadingScreenCreated",
    "OnSceneChange",
    "LoadingScreenFadeOutStart",
    "LoadingScreenDestroyed",
    "SceneRemoved",
    "SceneSynced",
    "SceneLoadingProgress",
    "FriendExperienceGained",
    "PlayerLevelUp",
    "PlayerLevelUpAnnouncement",
    "FriendLevelUp",
    "FriendInviteReceived",
    "FriendInviteSent",
    "FriendAZInviteRecieved",
    "FriendAZInvitePopupClosed",
    "FriendNew",
    "OnFriendlistUpdated",
    "OnFindPlayerResponse",
    "OnFriendInviteResponse",
    "InventoryUnlockUpdated",
    "BuffAdded",
    "BuffRunning",
    "BuffRemoved",
    "InteractionCompleted",
    "SimpleAnnouncement",
    "OnVillagerQuestAdded",
    "OnVillagerQuestRemoved",
    "OnVillagerQuestProgressUpdated",
    "OnFinishedQuestRemoval",
    "OnQuestProgressUpdated",
    "EveryoneEscapeFromArea",
    "OnPlayerSpawned",
    "EnergyExhausted",
    "EnergyRegenerating",
    "EnergySet",
    "NpcDialogClosed",
    "Login",
    "ProductionUiOpened",
    "ProductionFinished",
    "InteractWithEmptyPlot",
    "ObjectViewTapped",
    "GameObjectInteracted",
    "MenuButtonPressed",
    "UiBuildingUiOpened",
    "OrderboardBuildingViewOpened",
    "RewardReceived",
    "FullscreenUiOpened",
    "DailyCompanionRewardCollected",
    "MissingToolInteracted",
    "OnStorageFull",
    "DescProgressionAdded",
    "StorageDataChanged",
    "CharacterCreationOpened",
    "AudioListenerNeedsPositionUpdate",
    "ProductionStarted",
    "ProductionStartedButQueueFull",
    "VisitFriendFarm",
    "OwnMarketStandOpened",
    "TraderItemsUpdated",
    "TailorOffersUpdated",
    "LimitShopOffersUpdated",
    "AssetManagerRequiredStageSet",
    "AssetManagerStageLoaded",
    "AssetDownloaderDownloadProgress",
    "AssetDownloaderStageFinished",
    "FriendDailyQuestStatusReceived",
    "WorldMapSelectLocation",
    "OrderboardDataChanged",
    "OrderboardProgressRewardReceived",
    "ToolLevelTooLow",
    "PlayerLevelTooLow",
    "NewPlayerMet",
    "NameSetInvalid",
    "NameSetValid",
    "InteractWithBuilding",
    "InteractWithNpc",
    "TutorialCompleted",
    "DayNightTransitionEnded",
    "SurveyUpdate",
    "OwnedToolsChanged",
    "HasTutorialCompletedFlagInitialized",
    "PlayerExitedArea",
    "RemotePlayerJoinedArea",
    "QuestsUpdated",
    "TutorialsUpdated",
    "TutorialAdded",
    "TutorialRemoved",
    "TextOnlyUiClosed",
    "DialogueUiClosed",
    "CropPlantedClientside",
    "CropHarvestedClientside",
    "CropFertilizedClientside",
    "PlotUpdatedServerside",
    "PlotReadyToHarvest",
    "BuildDurationRunning",
    "BuildDurationSkipped",
    "CraftingUpdate",
    "PlayerReachedDestination",
    "PrivateOffer",
    "UiElementInteracted",
    "PlotBubbleShow",
    "FirstPaymentSuccess",
    "PaymentSuccess",
    "BuildingPlacedResponse",
    "GiftsRemainingUpdated",
    "AvailableFertilizersUpdated",
    "ClientNewerRedirect",
    "OnBeginEvent",
    "OnEndEvent",
    "OnEventsUpdated",
    "LoadingFarmForEvent",
    "OnDescProgressionListUpdate",
    "OnPlayerJoinedCoopInteraction",
    "OnNewsPopupClosed",
    "OnFirstInteractionOnCoopObject",
    "OnNewMailUpdated",
    "OnOrderCompleted",
    "OnHandleOrderboardVisuals",
    "CargoboardUpdate",
    "CargoEntryUpdate",
    "OnCargoFilled",
    "FarmExpansionUnlocked",
    "MinigameStarted",
    "MinigameEnded",
    "MinigameProgressUpdate",
    "RemotePlayerLevelUpdated",
    "OnCurrencyUpdated",
    "OnOrderboardDataChanged",
    "OnFriendRelationSet",
    "OnFriendXpGained",
    "OnNewCompanionEquipped",
    "OnStashUpdated",
    "OnBuildingCountUpdated",
    "OnWalletReset",
    "OnShopProductsSet",
    "OnExpBarFinished",
    "OnDescProgressionUpdated",
    "OnDailyQuestsUpdate",
    "OnDailyQuestsSingleQuestUpdate",
    "TrackingInitialized",
    "OnExpeditionsUpdate",
    "OnFirstFreeEnergyRefill",
    "OnShopUiTrigger",
    "OnEventOffersUpdate",
    "OnFarmBuffUpdate",
    "OnEVoucherResponseUpdate",
    "OnFirstFlexibleInteraction",
    "OnFirstStorageFullInteraction",
    "OnFriendEnteredReferralCode",
    "OnProgressBarSpawned",
    "OnBuildingUpgrade",
    "OnInteractionNotAllowed",
    "DescLiveUpdate",
    "OnJournalQuestsUpdate",
    "OnComboMinigamesUpdate",
    "OnAchievementsUpdated",
    "OnAchievementsSingleUpdate",
    "OnAchievementAnnouncement",
    "OnFirstTimeHouseUpgradeUiOpened",
    "OnFirstTimeAchievementsUiOpened",
};

// Built once, on the first lookup, with initialisation that is thread-safe because the pointer is
// a function-local static. The map is deliberately never deleted, so it remains usable while other
// static objects are being destroyed. Its keys are views into the string literals of kNames, which
// live as long as the program, so no text is copied. If two entries had the same name, emplace
// would keep the lower value.
const std::unordered_map<std::string_view, TolvanEvent>& NameIndex() {
    static const auto* const index = [] {
        auto* map = new std::unordered_map<std::string_view, TolvanEvent>();
        for (std::int32_t i = 0; i < TolvanEventCount; ++i) {
            map->emplace(kNames[static_cast<std::size_t>(i)], static_cast<TolvanEvent>(i));
        }
        return map;
    }();
    return *index;
}

}  // namespace

// An enum variable can hold a number that has no enumerator, for example after a cast from an
// integer. Valid values run from 0 to TolvanEventCount - 1; the count itself is already outside.
bool IsDefinedTolvanEvent(TolvanEvent eventType) {
    const auto value = static_cast<std::int32_t>(eventType);
    return value >= 0 && value < TolvanEventCount;
}

std::string TolvanEventName(TolvanEvent eventType) {
    // This check guards the array access below. An undefined value comes back as its decimal
    // number, so -1 gives "-1", which keeps log text meaningful.
    if (!IsDefinedTolvanEvent(eventType)) {
        return std::to_string(static_cast<std::int32_t>(eventType));
    }
    return std::string(kNames[static_cast<std::size_t>(eventType)]);
}

// The match is exact, including upper and lower case. Numbers are not parsed, so the "-1" that
// TolvanEventName writes for an undefined value does not convert back but gives nullopt.
std::optional<TolvanEvent> TolvanEventFromName(std::string_view name) {
    const auto& index = NameIndex();
    const auto found = index.find(name);
    if (found == index.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace tolvan
