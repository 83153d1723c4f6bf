#pragma once

// The elements the client reaches by name: head-up-display buttons, panels and the four
// corner menus, each held by a lazy holder that creates it from its template in the visual
// database's general UI templates on first use, under its corner menu's container or the
// dynamic parent. The window manager owns one. One holder a line, so that more join easily.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "ui/kernel/BoundUiInstance.h"
#include "ui/kernel/LazyUiInstance.h"
#include "world/assets/ComponentTemplate.h"
#include "world/visual/UiPrefabsGeneral.h"

// The template of one field of a group of the visual database's general UI templates.
#define TOLVAN_UI_PREFAB(Group, Field)                                                                           \
    ::tolvan::UiCatalogue::Prefab(#Group, #Field, [](const ::tolvan::UiPrefabsGeneral& prefabs) {                \
        return prefabs.Group ? static_cast<const ::tolvan::ComponentTemplate*>(&prefabs.Group->Field) : nullptr; \
    })
// A holder's template getter of that group and field, read at each creation.
#define TOLVAN_UI_PREFAB_GETTER(Group, Field) [] { return TOLVAN_UI_PREFAB(Group, Field); }

namespace tolvan {

class UiFadeContainer;
// The elements are only named here; the catalogue is built at the top of ui/, where
// every one of them is known.
class AchievementsHudButton;
class AchievementsUi;
class BuildingMenuUi;
class BuildingMover;
class BuildingUpgradeUi;
class CharacterSelectionUi;
class ComboMinigameUi;
class ConstructionSiteRepairUi;
class CraftingUi;
// The quest and order windows.
class CargoboardUi;
class DailyQuestsUi;
class ExpeditionUi;
class JournalUi;
class LevelInfoPanel;
class ShipmentsUi;
class EnergyRefillPopupUi;
class FriendReferralUi;
class FriendlistUi;
class EventClaimUi;
class EventEndedPopup;
class EventPassUi;
class EventStartedPopup;
class FairParticleCacheManager;
class FishingUi;
class MailboxPopup;
class MatchmakingFriendlistUi;
class MatchmakingInviteNotificationUi;
class NewsPopup;
class NpcDialogUi;
class OrderboardUi;
class PlacementHandler;
class PlayerLevelUpReworkedUi;
class PrivateOfferUi;
class ProductionUi;
class RateMePopup;
class RoomDecorationUi;
class SettingsUi;
class ShopUi;
class StorageUi;
class WorldMapLevelInfoPanel;
class WorldMapUi;
class BuildingButtonUi;
class CargoboardButtonUi;
class CurrenciesUi;
class DailyQuestsHudButton;
class MailBoxHUD;
class NewsUi;
class DirectionBubblesManagerUi;
class DragAndDropHandler;
class DragMenuUi;
class EventButtonUi;
class EventTimedOfferHudButton;
class FarmBuffUiHud;
class FriendFarmInfoUi;
class FriendlistButtonUi;
class GoToMyFarmUi;
class HUDMenuUi;
class HudButton;
class JournalButtonUi;
class MapQuestHUDButton;
class MinigameHUD;
class OnScreenQuests;
class OptionsButtonHud;
class OrderboardHUDButton;
class PlayerCommunicationUi;
class PlayerCommunicationUiHudButton;
class PlayerLevelUpBarUi;
class PlayerStatusUi;
class PrivateTimedOfferHudButton;
class QuickTransitionUi;
class ServerAnnouncementUi;
class StorageButtonUi;
class TooltipUi;
class TutorialDialogUi;
class TutorialGameLoopOverviewUi;
class TutorialQuestLogGiftingUi;
class TutorialWorldMapGiftingUi;
class WardrobeButtonUi;
class WorldMapButtonUi;

class UiCatalogue {
public:
    UiCatalogue();
    ~UiCatalogue();
    UiCatalogue(const UiCatalogue&) = delete;
    UiCatalogue& operator=(const UiCatalogue&) = delete;

    // The general UI template of that group and field (TOLVAN_UI_PREFAB names both); empty,
    // logged, when there is none.
    using FieldOf = const ComponentTemplate* (*)(const UiPrefabsGeneral&);
    using TemplateSource = std::function<engine::Template(std::string_view group, std::string_view field)>;
    static engine::Template Prefab(std::string_view group, std::string_view field, FieldOf field_);
    // Replaces where templates come from (an in-memory set in tests); empty restores the
    // visual database.
    static void SetTemplateSource(TemplateSource source);

    // In the order the window manager declares them: a holder of an element type of ui/ is a
    // LazyUiInstance built here, one of a feature above it a BoundUiInstance that the feature
    // binds.
    LazyUiInstance<::tolvan::CurrenciesUi> CurrenciesUi;
    LazyUiInstance<::tolvan::WorldMapButtonUi> WorldMapButtonUi;
    LazyUiInstance<::tolvan::OnScreenQuests> OnScreenQuests;
    BoundUiInstance<::tolvan::StorageUi> StorageUi;
    BoundUiInstance<::tolvan::ProductionUi> ProductionUi;
    BoundUiInstance<::tolvan::CraftingUi> CraftingUi;
    BoundUiInstance<::tolvan::OrderboardUi> OrderboardUi;
    LazyUiInstance<::tolvan::DirectionBubblesManagerUi> DirectionBubblesManagerUi;
    LazyUiInstance<PlayerCommunicationUiHudButton> PlayerCommunicationUiBtn;
    LazyUiInstance<::tolvan::BuildingButtonUi> BuildingButtonUi;
    LazyUiInstance<::tolvan::FriendlistButtonUi> FriendlistButtonUi;
    LazyUiInstance<::tolvan::GoToMyFarmUi> GoToMyFarmUi;
    BoundUiInstance<::tolvan::FriendlistUi> FriendlistUi;
    BoundUiInstance<::tolvan::MatchmakingInviteNotificationUi> MatchmakingInviteNotificationUi;
    BoundUiInstance<::tolvan::PlayerCommunicationUi> PlayerCommunicationUi;
    LazyUiInstance<::tolvan::PlayerStatusUi> PlayerStatusUi;
    LazyUiInstance<::tolvan::PlayerLevelUpBarUi> PlayerLevelUpBarUi;
    LazyUiInstance<::tolvan::FarmBuffUiHud> FarmBuffUiHud;
    LazyUiInstance<::tolvan::PlayerLevelUpReworkedUi> PlayerLevelUpReworkedUi;
    LazyUiInstance<::tolvan::EnergyRefillPopupUi> EnergyRefillPopupUi;
    BoundUiInstance<::tolvan::CharacterSelectionUi> CharacterSelectionUi;
    LazyUiInstance<::tolvan::ServerAnnouncementUi> ServerAnnouncementUi;
    BoundUiInstance<::tolvan::MatchmakingFriendlistUi> MatchmakingFriendlistUi;
    LazyUiInstance<::tolvan::WorldMapUi> WorldMapUi;
    LazyUiInstance<::tolvan::WorldMapLevelInfoPanel> WorldMapLevelInfoPanel;
    BoundUiInstance<::tolvan::PrivateOfferUi> PrivateOfferUi;
    LazyUiInstance<::tolvan::EventButtonUi> EventButtonUi;
    BoundUiInstance<::tolvan::EventPassUi> EventPassUi;
    BoundUiInstance<::tolvan::EventClaimUi> EventClaimUi;
    LazyUiInstance<::tolvan::StorageButtonUi> StorageButtonUi;
    LazyUiInstance<::tolvan::WardrobeButtonUi> WardrobeButtonUi;
    LazyUiInstance<OrderboardHUDButton> OrderboardButtonUi;
    LazyUiInstance<OrderboardHUDButton> FishShipmentsButtonUi;
    LazyUiInstance<PrivateTimedOfferHudButton> PrivateTimedOfferButtonUi;
    LazyUiInstance<EventTimedOfferHudButton> EventTimedOfferButtonUi;
    LazyUiInstance<MapQuestHUDButton> MapQuestHudButton;
    LazyUiInstance<::tolvan::DailyQuestsHudButton> DailyQuestsHudButton;
    LazyUiInstance<MinigameHUD> MinigameHUDButton;
    LazyUiInstance<CargoboardButtonUi> CargoboardButton;
    BoundUiInstance<::tolvan::FishingUi> FishingUi;
    // A plain scene object, held by its transform.
    LazyUiInstance<engine::Transform> BuildingsPressAndHoldArrowUi;
    // The tutorial's speech boxes, one per screen position, and its gift windows.
    LazyUiInstance<TutorialDialogUi> TutorialDialogHelpMessageUiTop;
    LazyUiInstance<TutorialDialogUi> TutorialDialogHelpMessageUiBottom;
    LazyUiInstance<TutorialDialogUi> TutorialDialogHelpMessageUiRight;
    LazyUiInstance<TutorialDialogUi> TutorialDialogHelpMessageUiLeft;
    LazyUiInstance<TutorialWorldMapGiftingUi> TutorialWorldMapUi;
    LazyUiInstance<TutorialQuestLogGiftingUi> TutorialQuestLogUi;
    LazyUiInstance<::tolvan::TutorialGameLoopOverviewUi> TutorialGameLoopOverviewUi;
    BoundUiInstance<::tolvan::NpcDialogUi> NpcDialogUi;
    // Under the effects layer, from the visual database's effects record.
    LazyUiInstance<FairParticleCacheManager> ParticleCacheManager;
    LazyUiInstance<HUDMenuUi> MenuUpperRight;
    LazyUiInstance<HUDMenuUi> MenuLowerRight;
    LazyUiInstance<HUDMenuUi> MenuUpperLeft;
    LazyUiInstance<HUDMenuUi> MenuLowerLeft;
    LazyUiInstance<::tolvan::DragAndDropHandler> DragAndDropHandler;
    BoundUiInstance<::tolvan::PlacementHandler> PlacementHandler;
    BoundUiInstance<::tolvan::BuildingMover> BuildingMover;
    LazyUiInstance<SettingsUi> SettingsPopup;
    BoundUiInstance<::tolvan::NewsPopup> NewsPopup;
    BoundUiInstance<::tolvan::MailboxPopup> MailboxPopup;
    BoundUiInstance<::tolvan::FriendReferralUi> FriendReferralUi;
    LazyUiInstance<::tolvan::FriendFarmInfoUi> FriendFarmInfoUi;
    BoundUiInstance<::tolvan::EventStartedPopup> EventStartedPopup;
    BoundUiInstance<::tolvan::EventEndedPopup> EventEndedPopup;
    LazyUiInstance<::tolvan::RateMePopup> RateMePopup;
    BoundUiInstance<::tolvan::BuildingMenuUi> BuildingMenuUi;
    LazyUiInstance<::tolvan::TooltipUi> TooltipUi;
    LazyUiInstance<::tolvan::ShopUi> ShopUi;
    BoundUiInstance<::tolvan::BuildingUpgradeUi> BuildingUpgradeUi;
    BoundUiInstance<::tolvan::ConstructionSiteRepairUi> ConstructionSiteRepairUi;
    LazyUiInstance<::tolvan::OptionsButtonHud> OptionsButtonHud;
    LazyUiInstance<::tolvan::JournalButtonUi> JournalButtonUi;
    BoundUiInstance<::tolvan::RoomDecorationUi> RoomDecorationUi;
    LazyUiInstance<HudButton> RoomDecorationHudButton;
    BoundUiInstance<::tolvan::ComboMinigameUi> ComboCookingUi;
    LazyUiInstance<::tolvan::QuickTransitionUi> QuickTransitionUi;
    LazyUiInstance<::tolvan::AchievementsUi> AchievementsUi;
    // Not in the window manager's own list; read by the drag menu.
    LazyUiInstance<::tolvan::DragMenuUi> DragMenuUi;
    LazyUiInstance<::tolvan::AchievementsHudButton> AchievementsHudButton;
    LazyUiInstance<::tolvan::MailBoxHUD> MailBoxHUD;
    LazyUiInstance<::tolvan::NewsUi> NewsUi;
    // The quest and order windows, bound by their features.
    BoundUiInstance<::tolvan::LevelInfoPanel> LevelInfoPanel{"LevelInfoPanel"};
    BoundUiInstance<::tolvan::ShipmentsUi> ShipmentsUi{"ShipmentsUi"};
    BoundUiInstance<::tolvan::CargoboardUi> CargoboardUi{"CargoboardUi"};
    BoundUiInstance<::tolvan::ExpeditionUi> ExpeditionUi{"ExpeditionUi"};
    BoundUiInstance<::tolvan::DailyQuestsUi> DailyQuestsUi{"DailyQuestsUi"};
    BoundUiInstance<::tolvan::JournalUi> JournalUi{"JournalUi"};

    // The elements that hide and show with the head-up display, in their fixed order, from
    // what exists now: a holder whose element does not exist gives an empty entry, and
    // nothing is created for the purpose.
    std::vector<engine::Component*> CollectHudList(UiFadeContainer* fadeContainer) const;
    // Re-orders one container of a corner menu by the menu's order table, creating the menu
    // first; nothing when it cannot be created.
    static void SortMenuContainer(LazyUiInstance<HUDMenuUi>& menu, int containerIndex);

    static constexpr int OrderboardDescId = 230046;
    static constexpr int FishShipmentsDescId = 430203;
};

}  // namespace tolvan
