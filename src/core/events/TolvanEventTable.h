#pragma once

// The one table of the client's bus events: each row gives the member name, its number and
// the payload that every post of it carries (void: none). TolvanEvent, its name table and
// EventPayloadOf are generated from it, so a row is all there is to an event.
//
// The numbers and names are data: numbers are stored as 32-bit signed integers and tutorial
// records name events by member name, so rows are numbered 0, 1, 2, ... in this order and
// neither numbers nor names change. A new event takes the next number at the end.
//
// Payload types are written as EventPayloadOf.h declares them (feature types are only
// forward-declared in core). UnfixedPayload marks an event nothing posts yet: it can be
// listened to without reading a payload, and its first poster sets the type here.
//
// Expand with a macro X(Name, Number, Payload).
// clang-format off
#define TOLVAN_EVENTS(X) \
    X(IntroScreenDestroyed, 0, void) \
    X(LoadingScreenCreated, 1, LoadingScreenCreatedEventData) \
    X(OnSceneChange, 2, void) \
    X(LoadingScreenFadeOutStart, 3, void) \
    X(LoadingScreenDestroyed, 4, void) \
    X(SceneRemoved, 5, engine::Handle<SceneView>) \
    X(SceneSynced, 6, engine::Handle<SceneView>) \
    X(SceneLoadingProgress, 7, float) \
    X(FriendExperienceGained, 8, std::shared_ptr<FriendRelation>) \
    X(PlayerLevelUp, 9, void) \
    X(PlayerLevelUpAnnouncement, 10, LevelupAnnouncementData) \
    X(FriendLevelUp, 11, std::int32_t) \
    X(FriendInviteReceived, 12, FriendInvite) \
    X(FriendInviteSent, 13, FriendInvite) \
    X(FriendAZInviteRecieved, 14, std::int32_t) \
    X(FriendAZInvitePopupClosed, 15, void) \
    X(FriendNew, 16, Friend) \
    X(OnFriendlistUpdated, 17, void) \
    X(OnFindPlayerResponse, 18, void) \
    X(OnFriendInviteResponse, 19, Friend) \
    X(InventoryUnlockUpdated, 20, std::vector<DescAmount>) \
    X(BuffAdded, 21, UnfixedPayload) \
    X(BuffRunning, 22, UnfixedPayload) \
    X(BuffRemoved, 23, UnfixedPayload) \
    X(InteractionCompleted, 24, InteractionCompletedEvent) \
    X(SimpleAnnouncement, 25, SimpleAnnouncementData) \
    X(OnVillagerQuestAdded, 26, UnfixedPayload) \
    X(OnVillagerQuestRemoved, 27, UnfixedPayload) \
    X(OnVillagerQuestProgressUpdated, 28, UnfixedPayload) \
    X(OnFinishedQuestRemoval, 29, std::int32_t) \
    X(OnQuestProgressUpdated, 30, std::int32_t) \
    X(EveryoneEscapeFromArea, 31, EveryoneEscapeFromAreaEventData) \
    X(OnPlayerSpawned, 32, void) \
    X(EnergyExhausted, 33, UnfixedPayload) \
    X(EnergyRegenerating, 34, void) \
    X(EnergySet, 35, EnergyChangeData) \
    X(NpcDialogClosed, 36, UnfixedPayload) \
    X(Login, 37, protocol::LoginState) \
    X(ProductionUiOpened, 38, std::int32_t) \
    X(ProductionFinished, 39, std::vector<std::int32_t>) \
    X(InteractWithEmptyPlot, 40, void) \
    X(ObjectViewTapped, 41, engine::Handle<ObjView>) \
    X(GameObjectInteracted, 42, engine::Handle<engine::GameObject>) \
    X(MenuButtonPressed, 43, std::string) \
    X(UiBuildingUiOpened, 44, std::int32_t) \
    X(OrderboardBuildingViewOpened, 45, std::int32_t) \
    X(RewardReceived, 46, void) \
    X(FullscreenUiOpened, 47, std::string) \
    X(DailyCompanionRewardCollected, 48, void) \
    X(MissingToolInteracted, 49, void) \
    X(OnStorageFull, 50, std::shared_ptr<ObjDesc>) \
    X(DescProgressionAdded, 51, std::int32_t) \
    X(StorageDataChanged, 52, void) \
    X(CharacterCreationOpened, 53, void) \
    X(AudioListenerNeedsPositionUpdate, 54, void) \
    X(ProductionStarted, 55, ProductionStartedData) \
    X(ProductionStartedButQueueFull, 56, UnfixedPayload) \
    X(VisitFriendFarm, 57, void) \
    X(OwnMarketStandOpened, 58, UnfixedPayload) \
    X(TraderItemsUpdated, 59, UnfixedPayload) \
    X(TailorOffersUpdated, 60, void) \
    X(LimitShopOffersUpdated, 61, void) \
    X(AssetManagerRequiredStageSet, 62, AssetStage) \
    X(AssetManagerStageLoaded, 63, AssetStage) \
    X(AssetDownloaderDownloadProgress, 64, AssetBundleDownloadProgressData) \
    X(AssetDownloaderStageFinished, 65, AssetStage) \
    X(FriendDailyQuestStatusReceived, 66, FriendMapQuestStatusData) \
    X(WorldMapSelectLocation, 67, engine::Handle<WorldMapUiEntry>) \
    X(OrderboardDataChanged, 68, void) \
    X(OrderboardProgressRewardReceived, 69, std::int32_t) \
    X(ToolLevelTooLow, 70, ToolLevelTooLowAnnouncementData) \
    X(PlayerLevelTooLow, 71, PlayerLevelTooLowAnnouncementData) \
    X(NewPlayerMet, 72, NewPlayerMetAnnouncementData) \
    X(NameSetInvalid, 73, protocol::SetNameFailedResponseModule::Reason) \
    X(NameSetValid, 74, protocol::SetNameSuccessResponseModule) \
    X(InteractWithBuilding, 75, engine::Handle<ObjView>) \
    X(InteractWithNpc, 76, const ObjView*) \
    X(TutorialCompleted, 77, void) \
    X(DayNightTransitionEnded, 78, void) \
    X(SurveyUpdate, 79, void) \
    X(OwnedToolsChanged, 80, void) \
    X(HasTutorialCompletedFlagInitialized, 81, void) \
    X(PlayerExitedArea, 82, engine::Handle<FarmerView>) \
    X(RemotePlayerJoinedArea, 83, engine::Handle<FarmerView>) \
    X(QuestsUpdated, 84, void) \
    X(TutorialsUpdated, 85, void) \
    X(TutorialAdded, 86, std::int32_t) \
    X(TutorialRemoved, 87, std::int32_t) \
    X(TextOnlyUiClosed, 88, UnfixedPayload) \
    X(DialogueUiClosed, 89, std::int32_t) \
    X(CropPlantedClientside, 90, CropPlantedData) \
    X(CropHarvestedClientside, 91, std::int32_t) \
    X(CropFertilizedClientside, 92, void) \
    X(PlotUpdatedServerside, 93, std::int32_t) \
    X(PlotReadyToHarvest, 94, std::int32_t) \
    X(BuildDurationRunning, 95, BuildDurationData) \
    X(BuildDurationSkipped, 96, std::int32_t) \
    X(CraftingUpdate, 97, CraftingUpdateData) \
    X(PlayerReachedDestination, 98, void) \
    X(PrivateOffer, 99, void) \
    X(UiElementInteracted, 100, std::string) \
    X(PlotBubbleShow, 101, ConstructionBubbleUi*) \
    X(FirstPaymentSuccess, 102, void) \
    X(PaymentSuccess, 103, protocol::PaymentSuccessResponseModule) \
    X(BuildingPlacedResponse, 104, void) \
    X(GiftsRemainingUpdated, 105, std::int32_t) \
    X(AvailableFertilizersUpdated, 106, std::int32_t) \
    X(ClientNewerRedirect, 107, void) \
    X(OnBeginEvent, 108, std::shared_ptr<RunningEvent>) \
    X(OnEndEvent, 109, std::shared_ptr<RunningEvent>) \
    X(OnEventsUpdated, 110, void) \
    X(LoadingFarmForEvent, 111, std::shared_ptr<RunningEvent>) \
    X(OnDescProgressionListUpdate, 112, void) \
    X(OnPlayerJoinedCoopInteraction, 113, SimpleAnnouncementData) \
    X(OnNewsPopupClosed, 114, void) \
    X(OnFirstInteractionOnCoopObject, 115, void) \
    X(OnNewMailUpdated, 116, void) \
    X(OnOrderCompleted, 117, std::int32_t) \
    X(OnHandleOrderboardVisuals, 118, bool) \
    X(CargoboardUpdate, 119, void) \
    X(CargoEntryUpdate, 120, std::int32_t) \
    X(OnCargoFilled, 121, protocol::CargoModule) \
    X(FarmExpansionUnlocked, 122, std::shared_ptr<ObjDesc>) \
    X(MinigameStarted, 123, const Minigame*) \
    X(MinigameEnded, 124, const Minigame*) \
    X(MinigameProgressUpdate, 125, const Minigame*) \
    X(RemotePlayerLevelUpdated, 126, engine::Handle<FarmerView>) \
    X(OnCurrencyUpdated, 127, CurrencyChangeNotification) \
    X(OnOrderboardDataChanged, 128, std::int32_t) \
    X(OnFriendRelationSet, 129, std::shared_ptr<FriendRelation>) \
    X(OnFriendXpGained, 130, std::shared_ptr<FriendRelation>) \
    X(OnNewCompanionEquipped, 131, EquippedCompanionChangedNotification) \
    X(OnStashUpdated, 132, void) \
    X(OnBuildingCountUpdated, 133, void) \
    X(OnWalletReset, 134, void) \
    X(OnShopProductsSet, 135, void) \
    X(OnExpBarFinished, 136, void) \
    X(OnDescProgressionUpdated, 137, void) \
    X(OnDailyQuestsUpdate, 138, void) \
    X(OnDailyQuestsSingleQuestUpdate, 139, std::int32_t) \
    X(TrackingInitialized, 140, void) \
    X(OnExpeditionsUpdate, 141, void) \
    X(OnFirstFreeEnergyRefill, 142, void) \
    X(OnShopUiTrigger, 143, bool) \
    X(OnEventOffersUpdate, 144, std::shared_ptr<RunningEvent>) \
    X(OnFarmBuffUpdate, 145, void) \
    X(OnEVoucherResponseUpdate, 146, protocol::EVoucherRedeemResponseModule) \
    X(OnFirstFlexibleInteraction, 147, void) \
    X(OnFirstStorageFullInteraction, 148, void) \
    X(OnFriendEnteredReferralCode, 149, void) \
    X(OnProgressBarSpawned, 150, engine::Handle<InteractionProgressBar>) \
    X(OnBuildingUpgrade, 151, protocol::BuildingUpgradeResponseModule) \
    X(OnInteractionNotAllowed, 152, void) \
    X(DescLiveUpdate, 153, UnfixedPayload) \
    X(OnJournalQuestsUpdate, 154, void) \
    X(OnComboMinigamesUpdate, 155, const protocol::ComboMinigameResponseModule*) \
    X(OnAchievementsUpdated, 156, void) \
    X(OnAchievementsSingleUpdate, 157, std::int32_t) \
    X(OnAchievementAnnouncement, 158, SimpleAnnouncementData) \
    X(OnFirstTimeHouseUpgradeUiOpened, 159, void) \
    X(OnFirstTimeAchievementsUiOpened, 160, void)
// clang-format on
