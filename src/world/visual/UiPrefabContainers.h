/*
 * Holds the UI templates as data: fourteen classes with public fields and no methods of their own,
 * all derived from UiPrefabContainer so that they can be walked through one base pointer.
 * UiPrefabsGeneral::RegisterType calls RegisterUiPrefabContainers before it describes the record
 * that holds the groups. Later UiPrefabsGeneral asks the groups that are present for their
 * ComponentTemplate entries and indexes those by component class. Fields of other types, such as
 * engine::Template, can't come out of that walk and have to be reached through the field itself.
 */
#pragma once

// The groups of UI templates of the visual database's UiPrefabsGeneral, each field typed
// with the component class at the root of its template (or a plain template object,
// sprite, material or mesh), in the order the content declares them.

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "world/assets/ComponentTemplate.h"
#include "world/visual/UiPrefabContainer.h"

namespace tolvan {

// A further group in this style also needs a member in UiPrefabsGeneral, an entry in its
// Containers() and a Record in its RegisterType(). Without the entry in Containers(),
// GetPrefabForClass would not find the group's templates.
class UiPrefabsInventory : public UiPrefabContainer {
public:
    ComponentTemplate CurrenciesUi;
    ComponentTemplate StorageUi;
    ComponentTemplate StorageButtonUi;
    ComponentTemplate OrderboardButtonUi;
};

// Mixes four kinds of field: ComponentTemplate, engine::Template, engine::SpriteRef and
// engine::AssetRef. Only a ComponentTemplate can supply the ComponentClass that the class lookup
// uses as its key, so changing a field's type also changes whether GetPrefabForClass can return
// it.
class UiPrefabsMisc : public UiPrefabContainer {
public:
    ComponentTemplate InteractionProgressBar;
    ComponentTemplate WorldMapButtonUi;
    ComponentTemplate OnScreenQuests;
    ComponentTemplate OnScreenQuestPortrait;
    ComponentTemplate OnScreenQuestPopout;
    ComponentTemplate GoToMyFarmUi;
    ComponentTemplate SettingsButtonUi;
    ComponentTemplate MenuUpperRight;
    ComponentTemplate MenuLowerRight;
    ComponentTemplate MenuUpperLeft;
    ComponentTemplate MenuLowerLeft;
    ComponentTemplate ProductionUi;
    ComponentTemplate CraftingUi;
    ComponentTemplate OrderboardUi;
    ComponentTemplate ShipmentsUi;
    ComponentTemplate CargoboardUi;
    ComponentTemplate FriendshipManagerUi;
    ComponentTemplate FriendshipXpBarUi;
    ComponentTemplate PlayerLevelUpReworkedUi;
    ComponentTemplate FriendLevelUpUi;
    ComponentTemplate LoadingScreenPrefab;
    // Stands between component templates because the fields follow the order of the content. Its
    // type, not its position, tells how it may be used.
    engine::SpriteRef DebugErrorSprite;
    ComponentTemplate RewardChestUi;
    ComponentTemplate DragAndDropHandler;
    ComponentTemplate ProductionItemCollectBacker;
    ComponentTemplate ProductionItemCollectUi;
    ComponentTemplate PlacementHandler;
    ComponentTemplate BuildingMover;
    ComponentTemplate FlyingItemUi;
    ComponentTemplate PlayerStatusUi;
    ComponentTemplate PlayerLevelUpBarUi;
    ComponentTemplate Tooltip;
    ComponentTemplate ServerAnnouncementUi;
    ComponentTemplate BackgroundBlur;
    // This and the next three are plain templates without a component class. Asking
    // GetPrefabForClass for "FishingRodFloater" would log an error and return null, unless some
    // ComponentTemplate had exactly that class name.
    engine::Template FishingRodFloater;
    engine::Template FishingRodFloaterFoam;
    engine::Template FishingRodFloaterHitsWaterSplashFx;
    engine::Template FishingRodFloaterPullInSplashFx;
    // Separate from the FishingRodFloaterFoam template above, so replacing one of the two fields
    // leaves the other as it was.
    engine::AssetRef FishingRodFloaterFoamMaterial;
    ComponentTemplate BillboardPrefab;
    engine::Template FishingFishFake;
    ComponentTemplate PlayerHighlightSlimUI;
    ComponentTemplate CameraDebugControls;
    ComponentTemplate DragMenuUi;
    ComponentTemplate DragMenuCropCycleUi;
    ComponentTemplate DragMenuItemUi;
    ComponentTemplate DragMenuToolUi;
    ComponentTemplate DragMenuFertilizeUi;
    ComponentTemplate DragMenuRecipeUi;
    ComponentTemplate DragMenuFlexibleInteractionUi;
    // Ends in Ui like its neighbours but is a plain template. The suffix doesn't show whether a
    // field can be found by class; the declared type does.
    engine::Template BuildingsPressAndHoldArrowUi;
    ComponentTemplate ZoneNameGrabberUi;
    ComponentTemplate FriendFarmInfoUi;
    ComponentTemplate NpcDialogUi;
    ComponentTemplate MailBoxHUD;
    ComponentTemplate CargoboardButton;
    engine::Template CargoboardBoat;
    ComponentTemplate MinigameHUD;
    ComponentTemplate WorldMapLevelInfoPanel;
    ComponentTemplate ExpeditionUi;
    ComponentTemplate WaterShaderDebugUi;
    // MobilePhone and WorldMap are plain templates, while WorldMapUi in UiPrefabsTravelScreen is a
    // component template. The two world map fields are therefore not interchangeable.
    engine::Template MobilePhone;
    engine::Template WorldMap;
    ComponentTemplate FarmBuffUiHud;
    ComponentTemplate WardrobeButtonUi;
    ComponentTemplate OptionsButtonHud;
    ComponentTemplate EmptySpaceHud;
    ComponentTemplate StorageFullBubbleUi;
    // Has the same type as FishingRodFloaterFoamMaterial, so the compiler can't tell the two kinds
    // of asset apart. Code that resolves the reference has to know which kind it expects.
    engine::AssetRef BigDragTargetCollider;
    ComponentTemplate JournalUi;
    ComponentTemplate JournalButtonUi;
    ComponentTemplate AchievementsHudButton;
    ComponentTemplate ComboCookingUi;
    ComponentTemplate CraftingBuildingCustomBubble;
    ComponentTemplate RoomDecorationUi;
    ComponentTemplate RoomDecorationUiHudButton;
    ComponentTemplate QuickTransitionUi;
    engine::Template Crab;
    engine::Template HungrySheep;
};

// Near pairs such as AccountAlreadyLinkedPopup and AccountAlreadyLinkedConfirmation are slots of
// their own. If two slots carried the same ComponentClass, the dictionary would keep the one it
// met first, and the other could be reached only through its field.
class UiPrefabsPopups : public UiPrefabContainer {
public:
    ComponentTemplate NotificationPopup;
    ComponentTemplate CharacterCreationUi;
    ComponentTemplate CharacterNamePopupUi;
    ComponentTemplate RoomNamePopupUi;
    ComponentTemplate CharacterSelectionUi;
    ComponentTemplate ConfirmPurchaseUi;
    ComponentTemplate ItemReceivedPopup;
    ComponentTemplate GiftReceivedPopup;
    ComponentTemplate ConfirmPopup;
    ComponentTemplate ConfirmUpgradePopup;
    ComponentTemplate ConfirmSpendPopup;
    ComponentTemplate ConfirmSubstitutionPopup;
    ComponentTemplate FishingUi;
    ComponentTemplate EnergyRefillPopupUi;
    ComponentTemplate LevelRequiredPopup;
    ComponentTemplate SettingsPopup;
    ComponentTemplate RateMePopup;
    ComponentTemplate HelpAndSupportPopup;
    ComponentTemplate AccountAlreadyLinkedPopup;
    ComponentTemplate AccountAlreadyLinkedConfirmation;
    ComponentTemplate NewsPopup;
    ComponentTemplate EventCompensationPopup;
    ComponentTemplate EventStartedPopup;
    ComponentTemplate EventEndedPopup;
    ComponentTemplate FriendReferralUi;
    ComponentTemplate FriendReferralEnterCodeUi;
    ComponentTemplate LicensePopupUi;
    ComponentTemplate MailboxPopup;
    ComponentTemplate VoucherPopupUi;
    ComponentTemplate BuildingUpgradeUi;
    ComponentTemplate ConstructionSiteRepairUi;
    ComponentTemplate AchievementsUi;
    // The plain text popup, which the general templates had no field for.
    ComponentTemplate SimpleTextPopup;
};

class UiPrefabsPlayerCommunication : public UiPrefabContainer {
public:
    ComponentTemplate PlayerCommunicationUi;
    ComponentTemplate PlayerCommunicationUiBtn;
    ComponentTemplate EmoteUi;
};

class UiPrefabsBuildingPlacement : public UiPrefabContainer {
public:
    ComponentTemplate BuildingMenu;
    ComponentTemplate BuildingButton;
};

class UiPrefabsFriendlist : public UiPrefabContainer {
public:
    ComponentTemplate FriendlistUi;
    ComponentTemplate FriendlistButtonUi;
    ComponentTemplate FriendlistFriendsItemUi;
    ComponentTemplate FriendlistRecentlyItemUi;
    ComponentTemplate FriendlistFindPlayerItemUi;
    ComponentTemplate FriendlistRequestItemUi;
    ComponentTemplate FriendlistFriendHelpItemUi;
    // The one plain template in this group: the other rows are component templates and can be
    // indexed by class, but this one must be taken from the field.
    engine::Template FriendlistFakeFriendItemUi;
};

class UiPrefabsAZInvite : public UiPrefabContainer {
public:
    ComponentTemplate AZFriendlistUi;
    ComponentTemplate AZFriendlistFriendsItemUi;
    ComponentTemplate AZInviteNotificationUi;
    ComponentTemplate AZInviteNotificationFriendItemUi;
};

class UiPrefabsTravelScreen : public UiPrefabContainer {
public:
    ComponentTemplate LevelInfoPanel;
    ComponentTemplate WorldMapUi;
    // Differs from DailyQuestsHudButton in UiPrefabsSpecialElements only by a plural and by letter
    // case, yet the two are independent slots. Changing one doesn't affect the other.
    ComponentTemplate DailyQuestHUDButton;
};

class UiPrefabsShopWindows : public UiPrefabContainer {
public:
    ComponentTemplate ShopUi;
    ComponentTemplate PrivateOfferUi;
    ComponentTemplate PrivateTimedOfferHUDButton;
    ComponentTemplate EventTimedOfferHUDButton;
};

class UiPrefabsBubbles : public UiPrefabContainer {
public:
    ComponentTemplate BubbleUi;
    ComponentTemplate DirectionBubbleManagerUi;
    ComponentTemplate DirectionBubbleUi;
    ComponentTemplate SpeechBubbleUi;
    ComponentTemplate MinigameActorBubbleUi;
    ComponentTemplate EnergyBubbleUi;
    ComponentTemplate ConstructionBubbleUi;
    ComponentTemplate ConstructionBubbleResourceUi;
    ComponentTemplate ConstructionBubbleBuyUi;
    ComponentTemplate ConstructionBubbleProgressBar;
    // The name plate over players' heads, which the general templates had no field for.
    ComponentTemplate NamePlateUi;
};

class UiPrefabsAnnouncementSystem : public UiPrefabContainer {
public:
    ComponentTemplate SimpleAnnouncementUi;
    ComponentTemplate FriendInviteAnnouncementUi;
    ComponentTemplate ToolLevelTooLowAnnouncementUi;
    ComponentTemplate PlayerLevelTooLowAnnouncementUi;
    ComponentTemplate LevelupAnnouncementUi;
    ComponentTemplate StorageFullAnnouncementUi;
    ComponentTemplate AchievementAnnouncementUi;
};

class UiPrefabsSpecialElements : public UiPrefabContainer {
public:
    ComponentTemplate NewsUi;
    ComponentTemplate DailyLoginUi;
    ComponentTemplate DailyLoginRewardPopupUi;
    ComponentTemplate ReconnectScreenUi;
    ComponentTemplate ProtocolMismatchUi;
    ComponentTemplate DailyQuestsUi;
    ComponentTemplate DailyQuestsHudButton;
};

class UiPrefabsEvents : public UiPrefabContainer {
public:
    ComponentTemplate EventButtonUi;
    ComponentTemplate EventPassUi;
    ComponentTemplate EventClaimUi;
    ComponentTemplate EventPassPurchaseUi;
};

// Variants for different sides are separate fields, so the caller picks the side by choosing the
// field. A lookup by class can't express a side.
class UiPrefabsTutorial : public UiPrefabContainer {
public:
    ComponentTemplate TutorialDialogUi;
    // If the Top and Bottom variants shared one component class, GetPrefabForClass would give the
    // same template for both, namely the one GetAllBehaviours lists first.
    ComponentTemplate TutorialDialogSmallUiTop;
    ComponentTemplate TutorialDialogSmallUiBottom;
    ComponentTemplate TutorialDialogSmallUiRight;
    ComponentTemplate TutorialDialogSmallUiLeft;
    // The arrows have three sides, Top, Left and Right, against four for the small dialogs, so a
    // side used for a dialog doesn't always have a matching arrow.
    ComponentTemplate TutorialArrowUiTop;
    ComponentTemplate TutorialArrowUiLeft;
    ComponentTemplate TutorialArrowUiRight;
    ComponentTemplate TutorialSwipeIconUi;
    ComponentTemplate TutorialWorldMapGiftingUi;
    ComponentTemplate TutorialQuestLogGiftingUi;
    ComponentTemplate TutorialGameLoopOverviewUi;
    ComponentTemplate TutorialContextPopupUi;
};
// Registers every group above with the type registry.
void RegisterUiPrefabContainers();

}  // namespace tolvan
