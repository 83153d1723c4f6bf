/*
 * Registers the fourteen groups of UI templates in one pass, each as a container record with its
 * own type name. Every chain names the JSON key, the member it fills and, for component fields,
 * the class expected at the template's root. The order of the Component calls matters beyond
 * reading: it is the order in which GetAllBehaviours later returns the filled fields. Component
 * classes are given by registered name, so this code needs none of the UI classes themselves.
 */
#include "world/visual/UiPrefabContainers.h"

#include "world/visual/VisualRecordFields.h"

namespace tolvan {

// To add a field, declare the member in its struct and add a line to the matching chain; to add a
// group, add a whole chain. Where the new line goes decides its place in the listing. Run this
// before anything asks a container for its behaviours, because a container type without registered
// fields yields an empty list, with no sign that the registration is still to come.
void RegisterUiPrefabContainers() {
    // The guard matters here because registering component fields appends to a list per container
    // type. A second pass over the same chains would append each accessor again, and the listing
    // would then return the same template twice. As a static's initialiser the block completes
    // only once, and threads that arrive during the first call wait until it is done.
    static const bool registered = [] {
        // Container marks the record as a UI container, so its component fields join the list
        // behind GetAllBehaviours. With all four filled, that list is CurrenciesUi, StorageUi,
        // StorageButtonUi, OrderboardButtonUi. If StorageUi is empty it is skipped, the list has
        // three entries and OrderboardButtonUi moves from index 3 to 2. A position in the result
        // therefore does not identify a field. The last field also shows that key and class name
        // may differ: its class is Tolvan.OrderboardHUDButton.
        VisualRecordFields<UiPrefabsInventory>("Tolvan.UiPrefabsInventory")
            .Container()
            .Component("CurrenciesUi", &UiPrefabsInventory::CurrenciesUi, "Tolvan.CurrenciesUi")
            .Component("StorageUi", &UiPrefabsInventory::StorageUi, "Tolvan.StorageUi")
            .Component("StorageButtonUi", &UiPrefabsInventory::StorageButtonUi, "Tolvan.StorageButtonUi")
            .Component("OrderboardButtonUi", &UiPrefabsInventory::OrderboardButtonUi, "Tolvan.OrderboardHUDButton");
        // The mixed group: besides components it holds one sprite, two assets and several plain
        // template objects, none of which appear in the behaviours list. With the fields before it
        // filled, LoadingScreenPrefab has index 20 and RewardChestUi index 21, since the
        // DebugErrorSprite between them does not count. The four corner menus share one class, so
        // the class name alone cannot tell which corner a template belongs to; the key does that.
        // Other classes have names unlike their keys, such as Tolvan.BlurredImage for
        // BackgroundBlur and Tolvan.ComboMinigameUi for ComboCookingUi.
        VisualRecordFields<UiPrefabsMisc>("Tolvan.UiPrefabsMisc")
            .Container()
            .Component("InteractionProgressBar", &UiPrefabsMisc::InteractionProgressBar,
                       "Tolvan.InteractionProgressBar")
            .Component("WorldMapButtonUi", &UiPrefabsMisc::WorldMapButtonUi, "Tolvan.WorldMapButtonUi")
            .Component("OnScreenQuests", &UiPrefabsMisc::OnScreenQuests, "Tolvan.OnScreenQuests")
            .Component("OnScreenQuestPortrait", &UiPrefabsMisc::OnScreenQuestPortrait, "Tolvan.OnScreenQuestPortrait")
            .Component("OnScreenQuestPopout", &UiPrefabsMisc::OnScreenQuestPopout, "Tolvan.OnScreenQuestPopout")
            .Component("GoToMyFarmUi", &UiPrefabsMisc::GoToMyFarmUi, "Tolvan.GoToMyFarmUi")
            .Component("SettingsButtonUi", &UiPrefabsMisc::SettingsButtonUi, "Tolvan.SettingsButtonUi")
            .Component("MenuUpperRight", &UiPrefabsMisc::MenuUpperRight, "Tolvan.HUDMenuUi")
            .Component("MenuLowerRight", &UiPrefabsMisc::MenuLowerRight, "Tolvan.HUDMenuUi")
            .Component("MenuUpperLeft", &UiPrefabsMisc::MenuUpperLeft, "Tolvan.HUDMenuUi")
            .Component("MenuLowerLeft", &UiPrefabsMisc::MenuLowerLeft, "Tolvan.HUDMenuUi")
            .Component("ProductionUi", &UiPrefabsMisc::ProductionUi, "Tolvan.ProductionUi")
            .Component("CraftingUi", &UiPrefabsMisc::CraftingUi, "Tolvan.CraftingUi")
            .Component("OrderboardUi", &UiPrefabsMisc::OrderboardUi, "Tolvan.OrderboardUi")
            .Component("ShipmentsUi", &UiPrefabsMisc::ShipmentsUi, "Tolvan.ShipmentsUi")
            .Component("CargoboardUi", &UiPrefabsMisc::CargoboardUi, "Tolvan.CargoboardUi")
            .Component("FriendshipManagerUi", &UiPrefabsMisc::FriendshipManagerUi, "Tolvan.FriendshipManagerUi")
            .Component("FriendshipXpBarUi", &UiPrefabsMisc::FriendshipXpBarUi, "Tolvan.FriendshipXpBarUi")
            .Component("PlayerLevelUpReworkedUi", &UiPrefabsMisc::PlayerLevelUpReworkedUi,
                       "Tolvan.PlayerLevelUpReworkedUi")
            .Component("FriendLevelUpUi", &UiPrefabsMisc::FriendLevelUpUi, "Tolvan.FriendLevelUpUi")
            .Component("LoadingScreenPrefab", &UiPrefabsMisc::LoadingScreenPrefab, "Tolvan.LoadingScreenUi")
            .Sprite("DebugErrorSprite", &UiPrefabsMisc::DebugErrorSprite)
            .Component("RewardChestUi", &UiPrefabsMisc::RewardChestUi, "Tolvan.RewardChestUi")
            .Component("DragAndDropHandler", &UiPrefabsMisc::DragAndDropHandler, "Tolvan.DragAndDropHandler")
            .Component("ProductionItemCollectBacker", &UiPrefabsMisc::ProductionItemCollectBacker,
                       "Tolvan.ProductionItemCollectBacker")
            .Component("ProductionItemCollectUi", &UiPrefabsMisc::ProductionItemCollectUi,
                       "Tolvan.ProductionItemCollectUi")
            .Component("PlacementHandler", &UiPrefabsMisc::PlacementHandler, "Tolvan.PlacementHandler")
            .Component("BuildingMover", &UiPrefabsMisc::BuildingMover, "Tolvan.BuildingMover")
            .Component("FlyingItemUi", &UiPrefabsMisc::FlyingItemUi, "Tolvan.FlyingItemUi")
            .Component("PlayerStatusUi", &UiPrefabsMisc::PlayerStatusUi, "Tolvan.PlayerStatusUi")
            .Component("PlayerLevelUpBarUi", &UiPrefabsMisc::PlayerLevelUpBarUi, "Tolvan.PlayerLevelUpBarUi")
            .Component("Tooltip", &UiPrefabsMisc::Tooltip, "Tolvan.TooltipUi")
            .Component("ServerAnnouncementUi", &UiPrefabsMisc::ServerAnnouncementUi, "Tolvan.ServerAnnouncementUi")
            .Component("BackgroundBlur", &UiPrefabsMisc::BackgroundBlur, "Tolvan.BlurredImage")
            .Object("FishingRodFloater", &UiPrefabsMisc::FishingRodFloater)
            .Object("FishingRodFloaterFoam", &UiPrefabsMisc::FishingRodFloaterFoam)
            .Object("FishingRodFloaterHitsWaterSplashFx", &UiPrefabsMisc::FishingRodFloaterHitsWaterSplashFx)
            .Object("FishingRodFloaterPullInSplashFx", &UiPrefabsMisc::FishingRodFloaterPullInSplashFx)
            .Asset("FishingRodFloaterFoamMaterial", &UiPrefabsMisc::FishingRodFloaterFoamMaterial)
            .Component("BillboardPrefab", &UiPrefabsMisc::BillboardPrefab, "Tolvan.BillboardVisualBehavior")
            .Object("FishingFishFake", &UiPrefabsMisc::FishingFishFake)
            .Component("PlayerHighlightSlimUI", &UiPrefabsMisc::PlayerHighlightSlimUI, "Tolvan.PlayerHighlightSlimUi")
            .Component("CameraDebugControls", &UiPrefabsMisc::CameraDebugControls, "Tolvan.CameraDebugControls")
            .Component("DragMenuUi", &UiPrefabsMisc::DragMenuUi, "Tolvan.DragMenuUi")
            .Component("DragMenuCropCycleUi", &UiPrefabsMisc::DragMenuCropCycleUi, "Tolvan.DraggableCropCycleSlotUi")
            .Component("DragMenuItemUi", &UiPrefabsMisc::DragMenuItemUi, "Tolvan.DraggableItemSlotUi")
            .Component("DragMenuToolUi", &UiPrefabsMisc::DragMenuToolUi, "Tolvan.DraggableToolSlotUi")
            .Component("DragMenuFertilizeUi", &UiPrefabsMisc::DragMenuFertilizeUi, "Tolvan.DraggableFertilizeSlotUi")
            .Component("DragMenuRecipeUi", &UiPrefabsMisc::DragMenuRecipeUi, "Tolvan.DraggableRecipeSlotUi")
            .Component("DragMenuFlexibleInteractionUi", &UiPrefabsMisc::DragMenuFlexibleInteractionUi,
                       "Tolvan.DraggableFlexibleInteractionUi")
            .Object("BuildingsPressAndHoldArrowUi", &UiPrefabsMisc::BuildingsPressAndHoldArrowUi)
            .Component("ZoneNameGrabberUi", &UiPrefabsMisc::ZoneNameGrabberUi, "Tolvan.ZoneNameGrabberUi")
            .Component("FriendFarmInfoUi", &UiPrefabsMisc::FriendFarmInfoUi, "Tolvan.FriendFarmInfoUi")
            .Component("NpcDialogUi", &UiPrefabsMisc::NpcDialogUi, "Tolvan.NpcDialogUi")
            .Component("MailBoxHUD", &UiPrefabsMisc::MailBoxHUD, "Tolvan.MailBoxHUD")
            .Component("CargoboardButton", &UiPrefabsMisc::CargoboardButton, "Tolvan.CargoboardButtonUi")
            .Object("CargoboardBoat", &UiPrefabsMisc::CargoboardBoat)
            .Component("MinigameHUD", &UiPrefabsMisc::MinigameHUD, "Tolvan.MinigameHUD")
            .Component("WorldMapLevelInfoPanel", &UiPrefabsMisc::WorldMapLevelInfoPanel,
                       "Tolvan.WorldMapLevelInfoPanel")
            .Component("ExpeditionUi", &UiPrefabsMisc::ExpeditionUi, "Tolvan.ExpeditionUi")
            .Component("WaterShaderDebugUi", &UiPrefabsMisc::WaterShaderDebugUi, "Tolvan.WaterShaderDebugUi")
            .Object("MobilePhone", &UiPrefabsMisc::MobilePhone)
            .Object("WorldMap", &UiPrefabsMisc::WorldMap)
            .Component("FarmBuffUiHud", &UiPrefabsMisc::FarmBuffUiHud, "Tolvan.FarmBuffUiHud")
            .Component("WardrobeButtonUi", &UiPrefabsMisc::WardrobeButtonUi, "Tolvan.WardrobeButtonUi")
            .Component("OptionsButtonHud", &UiPrefabsMisc::OptionsButtonHud, "Tolvan.OptionsButtonHud")
            .Component("EmptySpaceHud", &UiPrefabsMisc::EmptySpaceHud, "Tolvan.EmptySpaceHud")
            .Component("StorageFullBubbleUi", &UiPrefabsMisc::StorageFullBubbleUi, "Tolvan.StorageFullBubbleUi")
            .Asset("BigDragTargetCollider", &UiPrefabsMisc::BigDragTargetCollider)
            .Component("JournalUi", &UiPrefabsMisc::JournalUi, "Tolvan.JournalUi")
            .Component("JournalButtonUi", &UiPrefabsMisc::JournalButtonUi, "Tolvan.JournalButtonUi")
            .Component("AchievementsHudButton", &UiPrefabsMisc::AchievementsHudButton,
                       "Tolvan.AchievementsHudButton")
            .Component("ComboCookingUi", &UiPrefabsMisc::ComboCookingUi, "Tolvan.ComboMinigameUi")
            .Component("CraftingBuildingCustomBubble", &UiPrefabsMisc::CraftingBuildingCustomBubble,
                       "Tolvan.CraftingBuildingCustomBubble")
            .Component("RoomDecorationUi", &UiPrefabsMisc::RoomDecorationUi, "Tolvan.RoomDecorationUi")
            .Component("RoomDecorationUiHudButton", &UiPrefabsMisc::RoomDecorationUiHudButton, "Tolvan.HudButton")
            .Component("QuickTransitionUi", &UiPrefabsMisc::QuickTransitionUi, "Tolvan.QuickTransitionUi")
            .Object("Crab", &UiPrefabsMisc::Crab)
            .Object("HungrySheep", &UiPrefabsMisc::HungrySheep);
        // Every field here is a component, so a fully filled record lists all 33 of them. Take
        // care with the class names, which follow no single pattern: ConfirmSpendPopup expects
        // Tolvan.ConfirmSpendUi, SettingsPopup expects Tolvan.SettingsUi, LicensePopupUi expects
        // Tolvan.LicensePopup, and ConfirmSubstitutionPopup expects
        // Tolvan.ConfirmPurchaseSubstitutionPopup. Deriving a class name from the key would miss
        // these. ConfirmPopup, ConfirmUpgradePopup and ConfirmPurchaseUi are separate fields with
        // separate classes, so filling one does not fill another.
        VisualRecordFields<UiPrefabsPopups>("Tolvan.UiPrefabsPopups")
            .Container()
            .Component("NotificationPopup", &UiPrefabsPopups::NotificationPopup, "Tolvan.NotificationPopup")
            .Component("CharacterCreationUi", &UiPrefabsPopups::CharacterCreationUi, "Tolvan.CharacterCreationUi")
            .Component("CharacterNamePopupUi", &UiPrefabsPopups::CharacterNamePopupUi, "Tolvan.CharacterNamePopupUi")
            .Component("RoomNamePopupUi", &UiPrefabsPopups::RoomNamePopupUi, "Tolvan.RoomNamePopupUi")
            .Component("CharacterSelectionUi", &UiPrefabsPopups::CharacterSelectionUi, "Tolvan.CharacterSelectionUi")
            .Component("ConfirmPurchaseUi", &UiPrefabsPopups::ConfirmPurchaseUi, "Tolvan.ConfirmPurchaseUi")
            .Component("ItemReceivedPopup", &UiPrefabsPopups::ItemReceivedPopup, "Tolvan.ItemReceivedPopup")
            .Component("GiftReceivedPopup", &UiPrefabsPopups::GiftReceivedPopup, "Tolvan.GiftReceivedPopup")
            .Component("ConfirmPopup", &UiPrefabsPopups::ConfirmPopup, "Tolvan.ConfirmPopup")
            .Component("ConfirmUpgradePopup", &UiPrefabsPopups::ConfirmUpgradePopup, "Tolvan.ConfirmUpgradePopup")
            .Component("ConfirmSpendPopup", &UiPrefabsPopups::ConfirmSpendPopup, "Tolvan.ConfirmSpendUi")
            .Component("ConfirmSubstitutionPopup", &UiPrefabsPopups::ConfirmSubstitutionPopup,
                       "Tolvan.ConfirmPurchaseSubstitutionPopup")
            .Component("FishingUi", &UiPrefabsPopups::FishingUi, "Tolvan.FishingUi")
            .Component("EnergyRefillPopupUi", &UiPrefabsPopups::EnergyRefillPopupUi, "Tolvan.EnergyRefillPopupUi")
            .Component("LevelRequiredPopup", &UiPrefabsPopups::LevelRequiredPopup, "Tolvan.LevelRequiredPopup")
            .Component("SettingsPopup", &UiPrefabsPopups::SettingsPopup, "Tolvan.SettingsUi")
            .Component("RateMePopup", &UiPrefabsPopups::RateMePopup, "Tolvan.RateMePopup")
            .Component("HelpAndSupportPopup", &UiPrefabsPopups::HelpAndSupportPopup, "Tolvan.HelpAndSupportPopup")
            .Component("AccountAlreadyLinkedPopup", &UiPrefabsPopups::AccountAlreadyLinkedPopup,
                       "Tolvan.AccountAlreadyLinkedPopupUi")
            .Component("AccountAlreadyLinkedConfirmation", &UiPrefabsPopups::AccountAlreadyLinkedConfirmation,
                       "Tolvan.AccountAlreadyLinkedConfirmationUi")
            .Component("NewsPopup", &UiPrefabsPopups::NewsPopup, "Tolvan.NewsPopup")
            .Component("EventCompensationPopup", &UiPrefabsPopups::EventCompensationPopup,
                       "Tolvan.EventCompensationPopup")
            .Component("EventStartedPopup", &UiPrefabsPopups::EventStartedPopup, "Tolvan.EventStartedPopup")
            .Component("EventEndedPopup", &UiPrefabsPopups::EventEndedPopup, "Tolvan.EventEndedPopup")
            .Component("FriendReferralUi", &UiPrefabsPopups::FriendReferralUi, "Tolvan.FriendReferralUi")
            .Component("FriendReferralEnterCodeUi", &UiPrefabsPopups::FriendReferralEnterCodeUi,
                       "Tolvan.FriendReferralEnterCodeUi")
            .Component("LicensePopupUi", &UiPrefabsPopups::LicensePopupUi, "Tolvan.LicensePopup")
            .Component("MailboxPopup", &UiPrefabsPopups::MailboxPopup, "Tolvan.MailboxPopup")
            .Component("VoucherPopupUi", &UiPrefabsPopups::VoucherPopupUi, "Tolvan.VoucherPopupUi")
            .Component("BuildingUpgradeUi", &UiPrefabsPopups::BuildingUpgradeUi, "Tolvan.BuildingUpgradeUi")
            .Component("ConstructionSiteRepairUi", &UiPrefabsPopups::ConstructionSiteRepairUi,
                       "Tolvan.ConstructionSiteRepairUi")
            .Component("AchievementsUi", &UiPrefabsPopups::AchievementsUi, "Tolvan.AchievementsUi")
            .Component("SimpleTextPopup", &UiPrefabsPopups::SimpleTextPopup, "Tolvan.SimpleTextPopup");
        // Three component fields, with the window first and the button that has its own class
        // second. The button's key ends in Btn while its class ends in HudButton, so searching for
        // one name does not find the other.
        VisualRecordFields<UiPrefabsPlayerCommunication>("Tolvan.UiPrefabsPlayerCommunication")
            .Container()
            .Component("PlayerCommunicationUi", &UiPrefabsPlayerCommunication::PlayerCommunicationUi,
                       "Tolvan.PlayerCommunicationUi")
            .Component("PlayerCommunicationUiBtn", &UiPrefabsPlayerCommunication::PlayerCommunicationUiBtn,
                       "Tolvan.PlayerCommunicationUiHudButton")
            .Component("EmoteUi", &UiPrefabsPlayerCommunication::EmoteUi, "Tolvan.EmoteUi");
        // A small group of two: the menu and the button template are separate fields, and either
        // may be empty without affecting the other's entry in the list.
        VisualRecordFields<UiPrefabsBuildingPlacement>("Tolvan.UiPrefabsBuildingPlacement")
            .Container()
            .Component("BuildingMenu", &UiPrefabsBuildingPlacement::BuildingMenu, "Tolvan.BuildingMenuUi")
            .Component("BuildingButton", &UiPrefabsBuildingPlacement::BuildingButton, "Tolvan.BuildingButtonUi");
        // The list window, its button and one item template per kind of row, each row kind with
        // its own component class. FriendlistFakeFriendItemUi is the exception: it is registered
        // as a plain object, with no class named for its root, and is therefore left out of the
        // behaviours list. A full record gives seven entries although it has eight fields. Code
        // that must reach the eighth has to use the member directly.
        VisualRecordFields<UiPrefabsFriendlist>("Tolvan.UiPrefabsFriendlist")
            .Container()
            .Component("FriendlistUi", &UiPrefabsFriendlist::FriendlistUi, "Tolvan.FriendlistUi")
            .Component("FriendlistButtonUi", &UiPrefabsFriendlist::FriendlistButtonUi, "Tolvan.FriendlistButtonUi")
            .Component("FriendlistFriendsItemUi", &UiPrefabsFriendlist::FriendlistFriendsItemUi,
                       "Tolvan.FriendlistFriendsItemUi")
            .Component("FriendlistRecentlyItemUi", &UiPrefabsFriendlist::FriendlistRecentlyItemUi,
                       "Tolvan.FriendlistRecentlyItemUi")
            .Component("FriendlistFindPlayerItemUi", &UiPrefabsFriendlist::FriendlistFindPlayerItemUi,
                       "Tolvan.FriendlistFindPlayerItemUi")
            .Component("FriendlistRequestItemUi", &UiPrefabsFriendlist::FriendlistRequestItemUi,
                       "Tolvan.FriendlistRequestItemUi")
            .Component("FriendlistFriendHelpItemUi", &UiPrefabsFriendlist::FriendlistFriendHelpItemUi,
                       "Tolvan.FriendlistFriendHelpItemUi")
            .Object("FriendlistFakeFriendItemUi", &UiPrefabsFriendlist::FriendlistFakeFriendItemUi);
        // Keys and members start with AZ, while the registered classes start with Matchmaking. The
        // two prefixes are independent: the key has to match the data and the class has to match a
        // registered component name, so a rename on one side must not be copied to the other
        // without changing what it refers to.
        VisualRecordFields<UiPrefabsAZInvite>("Tolvan.UiPrefabsAZInvite")
            .Container()
            .Component("AZFriendlistUi", &UiPrefabsAZInvite::AZFriendlistUi, "Tolvan.MatchmakingFriendlistUi")
            .Component("AZFriendlistFriendsItemUi", &UiPrefabsAZInvite::AZFriendlistFriendsItemUi,
                       "Tolvan.MatchmakingFriendlistFriendsItemUi")
            .Component("AZInviteNotificationUi", &UiPrefabsAZInvite::AZInviteNotificationUi,
                       "Tolvan.MatchmakingInviteNotificationUi")
            .Component("AZInviteNotificationFriendItemUi", &UiPrefabsAZInvite::AZInviteNotificationFriendItemUi,
                       "Tolvan.MatchmakingInviteNotificationFriendItemUi");
        // LevelInfoPanel and the WorldMapLevelInfoPanel of the miscellaneous group are different
        // fields with different classes, and WorldMapUi here is a component where WorldMap there
        // is a plain object. DailyQuestHUDButton expects Tolvan.MapQuestHUDButton, not the
        // Tolvan.DailyQuestsHudButton used by the special elements.
        VisualRecordFields<UiPrefabsTravelScreen>("Tolvan.UiPrefabsTravelScreen")
            .Container()
            .Component("LevelInfoPanel", &UiPrefabsTravelScreen::LevelInfoPanel, "Tolvan.LevelInfoPanel")
            .Component("WorldMapUi", &UiPrefabsTravelScreen::WorldMapUi, "Tolvan.WorldMapUi")
            .Component("DailyQuestHUDButton", &UiPrefabsTravelScreen::DailyQuestHUDButton, "Tolvan.MapQuestHUDButton");
        // Mind the letter case: the two timed offer keys end in HUDButton, while their classes end
        // in HudButton. Both are ordinary strings, and the compiler accepts either spelling, so a
        // slip shows only when the names are used at run time.
        VisualRecordFields<UiPrefabsShopWindows>("Tolvan.UiPrefabsShopWindows")
            .Container()
            .Component("ShopUi", &UiPrefabsShopWindows::ShopUi, "Tolvan.ShopUi")
            .Component("PrivateOfferUi", &UiPrefabsShopWindows::PrivateOfferUi, "Tolvan.PrivateOfferUi")
            .Component("PrivateTimedOfferHUDButton", &UiPrefabsShopWindows::PrivateTimedOfferHUDButton,
                       "Tolvan.PrivateTimedOfferHudButton")
            .Component("EventTimedOfferHUDButton", &UiPrefabsShopWindows::EventTimedOfferHUDButton,
                       "Tolvan.EventTimedOfferHudButton");
        // BubbleUi and SpeechBubbleUi expect the same class, Tolvan.BubbleUi, but are separate
        // templates. In a full record they stand at index 0 and 3, so a search of the list by that
        // class meets BubbleUi first and must look further, or use the member, to get
        // SpeechBubbleUi. Two more names need care: the direction manager's class has a plural,
        // DirectionBubblesManagerUi, and EnergyBubbleUi expects Tolvan.WidgetEnergyBubbleUi. The
        // construction bubble is split into four templates, each with its own class.
        VisualRecordFields<UiPrefabsBubbles>("Tolvan.UiPrefabsBubbles")
            .Container()
            .Component("BubbleUi", &UiPrefabsBubbles::BubbleUi, "Tolvan.BubbleUi")
            .Component("DirectionBubbleManagerUi", &UiPrefabsBubbles::DirectionBubbleManagerUi,
                       "Tolvan.DirectionBubblesManagerUi")
            .Component("DirectionBubbleUi", &UiPrefabsBubbles::DirectionBubbleUi, "Tolvan.DirectionBubbleUi")
            .Component("SpeechBubbleUi", &UiPrefabsBubbles::SpeechBubbleUi, "Tolvan.BubbleUi")
            .Component("MinigameActorBubbleUi", &UiPrefabsBubbles::MinigameActorBubbleUi,
                       "Tolvan.MinigameActorBubbleUi")
            .Component("EnergyBubbleUi", &UiPrefabsBubbles::EnergyBubbleUi, "Tolvan.WidgetEnergyBubbleUi")
            .Component("ConstructionBubbleUi", &UiPrefabsBubbles::ConstructionBubbleUi, "Tolvan.ConstructionBubbleUi")
            .Component("ConstructionBubbleResourceUi", &UiPrefabsBubbles::ConstructionBubbleResourceUi,
                       "Tolvan.ConstructionBubbleResourceUi")
            .Component("ConstructionBubbleBuyUi", &UiPrefabsBubbles::ConstructionBubbleBuyUi,
                       "Tolvan.ConstructionBubbleBuyUi")
            .Component("ConstructionBubbleProgressBar", &UiPrefabsBubbles::ConstructionBubbleProgressBar,
                       "Tolvan.ConstructionBubbleProgressBar")
            .Component("NamePlateUi", &UiPrefabsBubbles::NamePlateUi, "Tolvan.NamePlateUi");
        // Each kind of announcement has its own template and class, and here the class is the key
        // with the Tolvan prefix. A new kind needs a member and a line of its own; put it at the
        // end to keep the relative order of the others.
        VisualRecordFields<UiPrefabsAnnouncementSystem>("Tolvan.UiPrefabsAnnouncementSystem")
            .Container()
            .Component("SimpleAnnouncementUi", &UiPrefabsAnnouncementSystem::SimpleAnnouncementUi,
                       "Tolvan.SimpleAnnouncementUi")
            .Component("FriendInviteAnnouncementUi", &UiPrefabsAnnouncementSystem::FriendInviteAnnouncementUi,
                       "Tolvan.FriendInviteAnnouncementUi")
            .Component("ToolLevelTooLowAnnouncementUi", &UiPrefabsAnnouncementSystem::ToolLevelTooLowAnnouncementUi,
                       "Tolvan.ToolLevelTooLowAnnouncementUi")
            .Component("PlayerLevelTooLowAnnouncementUi", &UiPrefabsAnnouncementSystem::PlayerLevelTooLowAnnouncementUi,
                       "Tolvan.PlayerLevelTooLowAnnouncementUi")
            .Component("LevelupAnnouncementUi", &UiPrefabsAnnouncementSystem::LevelupAnnouncementUi,
                       "Tolvan.LevelupAnnouncementUi")
            .Component("StorageFullAnnouncementUi", &UiPrefabsAnnouncementSystem::StorageFullAnnouncementUi,
                       "Tolvan.StorageFullAnnouncementUi")
            .Component("AchievementAnnouncementUi", &UiPrefabsAnnouncementSystem::AchievementAnnouncementUi,
                       "Tolvan.AchievementAnnouncementUi");
        // NewsUi here and NewsPopup in the popups group are distinct fields with distinct classes.
        // The daily login and daily quest features each take two fields, so a record may have the
        // main window filled and its companion template empty.
        VisualRecordFields<UiPrefabsSpecialElements>("Tolvan.UiPrefabsSpecialElements")
            .Container()
            .Component("NewsUi", &UiPrefabsSpecialElements::NewsUi, "Tolvan.NewsUi")
            .Component("DailyLoginUi", &UiPrefabsSpecialElements::DailyLoginUi, "Tolvan.DailyLoginUi")
            .Component("DailyLoginRewardPopupUi", &UiPrefabsSpecialElements::DailyLoginRewardPopupUi,
                       "Tolvan.DailyLoginRewardPopupUi")
            .Component("ReconnectScreenUi", &UiPrefabsSpecialElements::ReconnectScreenUi, "Tolvan.ReconnectScreenUi")
            .Component("ProtocolMismatchUi", &UiPrefabsSpecialElements::ProtocolMismatchUi, "Tolvan.ProtocolMismatchUi")
            .Component("DailyQuestsUi", &UiPrefabsSpecialElements::DailyQuestsUi, "Tolvan.DailyQuestsUi")
            .Component("DailyQuestsHudButton", &UiPrefabsSpecialElements::DailyQuestsHudButton,
                       "Tolvan.DailyQuestsHudButton");
        // Four component fields whose classes repeat their keys. EventPassUi and
        // EventPassPurchaseUi are separate templates, as are the event popups, which belong to the
        // popups group.
        VisualRecordFields<UiPrefabsEvents>("Tolvan.UiPrefabsEvents")
            .Container()
            .Component("EventButtonUi", &UiPrefabsEvents::EventButtonUi, "Tolvan.EventButtonUi")
            .Component("EventPassUi", &UiPrefabsEvents::EventPassUi, "Tolvan.EventPassUi")
            .Component("EventClaimUi", &UiPrefabsEvents::EventClaimUi, "Tolvan.EventClaimUi")
            .Component("EventPassPurchaseUi", &UiPrefabsEvents::EventPassPurchaseUi, "Tolvan.EventPassPurchaseUi");
        // Variants of one class make up the first eight entries of a full record: five dialogs
        // with Tolvan.TutorialDialogUi at index 0 to 4, then three arrows with
        // Tolvan.TutorialArrowUi at 5 to 7. What sets the variants apart is the key alone, so a
        // template stored under the wrong side still satisfies the class name. The small dialogs
        // cover four sides, the arrows only top, left and right. The remaining five fields each
        // have a class of their own, which brings the full list to thirteen.
        VisualRecordFields<UiPrefabsTutorial>("Tolvan.UiPrefabsTutorial")
            .Container()
            .Component("TutorialDialogUi", &UiPrefabsTutorial::TutorialDialogUi, "Tolvan.TutorialDialogUi")
            .Component("TutorialDialogSmallUiTop", &UiPrefabsTutorial::TutorialDialogSmallUiTop,
                       "Tolvan.TutorialDialogUi")
            .Component("TutorialDialogSmallUiBottom", &UiPrefabsTutorial::TutorialDialogSmallUiBottom,
                       "Tolvan.TutorialDialogUi")
            .Component("TutorialDialogSmallUiRight", &UiPrefabsTutorial::TutorialDialogSmallUiRight,
                       "Tolvan.TutorialDialogUi")
            .Component("TutorialDialogSmallUiLeft", &UiPrefabsTutorial::TutorialDialogSmallUiLeft,
                       "Tolvan.TutorialDialogUi")
            .Component("TutorialArrowUiTop", &UiPrefabsTutorial::TutorialArrowUiTop, "Tolvan.TutorialArrowUi")
            .Component("TutorialArrowUiLeft", &UiPrefabsTutorial::TutorialArrowUiLeft, "Tolvan.TutorialArrowUi")
            .Component("TutorialArrowUiRight", &UiPrefabsTutorial::TutorialArrowUiRight, "Tolvan.TutorialArrowUi")
            .Component("TutorialSwipeIconUi", &UiPrefabsTutorial::TutorialSwipeIconUi, "Tolvan.TutorialSwipeIconUi")
            .Component("TutorialWorldMapGiftingUi", &UiPrefabsTutorial::TutorialWorldMapGiftingUi,
                       "Tolvan.TutorialWorldMapGiftingUi")
            .Component("TutorialQuestLogGiftingUi", &UiPrefabsTutorial::TutorialQuestLogGiftingUi,
                       "Tolvan.TutorialQuestLogGiftingUi")
            .Component("TutorialGameLoopOverviewUi", &UiPrefabsTutorial::TutorialGameLoopOverviewUi,
                       "Tolvan.TutorialGameLoopOverviewUi")
            .Component("TutorialContextPopupUi", &UiPrefabsTutorial::TutorialContextPopupUi,
                       "Tolvan.TutorialContextPopupUi");
        // Reached only after every chain above has run. If one of them throws, the static stays
        // unset and the next call begins again with the first group, not with the one that failed.
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
