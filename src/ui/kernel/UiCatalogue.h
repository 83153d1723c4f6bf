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
#include "ui/kernel/LazyUiInstance.h"
#include "world/assets/ComponentTemplate.h"
#include "world/visual/UiPrefabsGeneral.h"

// The template of one field of a group of the visual database's general UI templates.
#define TOLVAN_UI_PREFAB(Group, Field)                                                                           \
    ::tolvan::UiCatalogue::Prefab(#Group, #Field, [](const ::tolvan::UiPrefabsGeneral& prefabs) {                \
        return prefabs.Group ? static_cast<const ::tolvan::ComponentTemplate*>(&prefabs.Group->Field) : nullptr; \
    })

namespace tolvan {

class UiFadeContainer;
// The elements are only named here; the catalogue is built at the top of ui/, where
// every one of them is known.
class AchievementsHudButton;
class BuildingButtonUi;
class CargoboardButtonUi;
class CurrenciesUi;
class DailyQuestsHudButton;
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
class PlayerCommunicationUiHudButton;
class PlayerLevelUpBarUi;
class PlayerStatusUi;
class PrivateTimedOfferHudButton;
class QuickTransitionUi;
class ServerAnnouncementUi;
class StorageButtonUi;
class TooltipUi;
class TutorialDialogUi;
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

    LazyUiInstance<::tolvan::CurrenciesUi> CurrenciesUi;
    LazyUiInstance<::tolvan::WorldMapButtonUi> WorldMapButtonUi;
    LazyUiInstance<::tolvan::OnScreenQuests> OnScreenQuests;
    LazyUiInstance<::tolvan::DirectionBubblesManagerUi> DirectionBubblesManagerUi;
    LazyUiInstance<PlayerCommunicationUiHudButton> PlayerCommunicationUiBtn;
    LazyUiInstance<::tolvan::BuildingButtonUi> BuildingButtonUi;
    LazyUiInstance<::tolvan::FriendlistButtonUi> FriendlistButtonUi;
    LazyUiInstance<::tolvan::GoToMyFarmUi> GoToMyFarmUi;
    LazyUiInstance<::tolvan::PlayerStatusUi> PlayerStatusUi;
    LazyUiInstance<::tolvan::PlayerLevelUpBarUi> PlayerLevelUpBarUi;
    LazyUiInstance<::tolvan::FarmBuffUiHud> FarmBuffUiHud;
    LazyUiInstance<::tolvan::EventButtonUi> EventButtonUi;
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
    LazyUiInstance<HUDMenuUi> MenuUpperRight;
    LazyUiInstance<HUDMenuUi> MenuLowerRight;
    LazyUiInstance<HUDMenuUi> MenuUpperLeft;
    LazyUiInstance<HUDMenuUi> MenuLowerLeft;
    LazyUiInstance<::tolvan::FriendFarmInfoUi> FriendFarmInfoUi;
    LazyUiInstance<::tolvan::OptionsButtonHud> OptionsButtonHud;
    LazyUiInstance<::tolvan::JournalButtonUi> JournalButtonUi;
    LazyUiInstance<::tolvan::AchievementsHudButton> AchievementsHudButton;
    LazyUiInstance<HudButton> RoomDecorationHudButton;
    LazyUiInstance<::tolvan::TooltipUi> TooltipUi;
    LazyUiInstance<::tolvan::ServerAnnouncementUi> ServerAnnouncementUi;
    LazyUiInstance<::tolvan::DragMenuUi> DragMenuUi;
    LazyUiInstance<::tolvan::DragAndDropHandler> DragAndDropHandler;
    LazyUiInstance<::tolvan::QuickTransitionUi> QuickTransitionUi;
    // The tutorial's speech boxes, one per screen position, and its gift windows.
    LazyUiInstance<TutorialDialogUi> TutorialDialogHelpMessageUiTop;
    LazyUiInstance<TutorialDialogUi> TutorialDialogHelpMessageUiBottom;
    LazyUiInstance<TutorialDialogUi> TutorialDialogHelpMessageUiRight;
    LazyUiInstance<TutorialDialogUi> TutorialDialogHelpMessageUiLeft;
    LazyUiInstance<TutorialWorldMapGiftingUi> TutorialWorldMapUi;
    LazyUiInstance<TutorialQuestLogGiftingUi> TutorialQuestLogUi;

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
