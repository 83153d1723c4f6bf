#include "ui/UiCatalogue.h"

#include <utility>

#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "ui/UiFadeContainer.h"

namespace tolvan {

namespace {

UiCatalogue::TemplateSource& Source() {
    static UiCatalogue::TemplateSource source;
    return source;
}

std::function<engine::Template()> From(std::string_view group, std::string_view field) {
    return [group, field] { return UiCatalogue::Prefab(group, field); };
}

// The container of a corner menu; reading it creates the menu first.
std::function<engine::Transform*()> In(LazyUiInstance<HUDMenuUi>& menu, int containerIndex) {
    return [&menu, containerIndex]() -> engine::Transform* {
        HUDMenuUi* created = menu.Instance().Get();
        return created != nullptr ? created->Container(containerIndex) : nullptr;
    };
}

std::function<void(HUDMenuUi&)> Order(std::vector<HudMenuUiItemOrderEntry> entries) {
    return [entries = std::move(entries)](HUDMenuUi& menu) { menu.SetButtonOrder(entries); };
}

template <typename T>
HudMenuUiItemOrderEntry Entry(int uniqueId = -1) {
    return HudMenuUiItemOrderEntry::Of<T>(uniqueId);
}

// The two orderboard buttons share a template; the hook tells them apart before they wake.
std::function<void(OrderboardHUDButton*)> ForBuilding(int descId) {
    return [descId](OrderboardHUDButton* button) {
        if (button != nullptr) button->uiBuildingDescId = descId;
    };
}

const std::function<engine::Transform*()> DynamicParent;

}  // namespace

engine::Template UiCatalogue::Prefab(std::string_view group, std::string_view field) {
    if (Source()) return Source()(group, field);
    engine::Debug::LogErrorFormat("UiCatalogue: there is no general UI template {}.{}", group, field);
    return {};
}

void UiCatalogue::SetTemplateSource(TemplateSource source) { Source() = std::move(source); }

UiCatalogue::UiCatalogue()
    : CurrenciesUi(From("InventoryElements", "CurrenciesUi"), In(MenuUpperRight, 0),
                   [](::tolvan::CurrenciesUi& display) {
                       display.SetDefaultCurrencies({Wallet::SoftCurrencyDescId, Wallet::HardCurrencyDescId});
                   }),
      WorldMapButtonUi(From("MiscElements", "WorldMapButtonUi"), In(MenuLowerLeft, 0)),
      OnScreenQuests(From("MiscElements", "OnScreenQuests"), In(MenuUpperLeft, 3)),
      DirectionBubblesManagerUi(From("Bubbles", "DirectionBubbleManagerUi")),
      PlayerCommunicationUiBtn(From("PlayerCommunication", "PlayerCommunicationUiBtn"), In(MenuLowerLeft, 0)),
      BuildingButtonUi(From("BuildingPlacement", "BuildingButton"), In(MenuLowerRight, 0)),
      FriendlistButtonUi(From("Friendlist", "FriendlistButtonUi"), In(MenuLowerLeft, 0)),
      GoToMyFarmUi(From("MiscElements", "GoToMyFarmUi"), In(MenuLowerLeft, 0)),
      PlayerStatusUi(From("MiscElements", "PlayerStatusUi")),
      PlayerLevelUpBarUi(From("MiscElements", "PlayerLevelUpBarUi"), In(MenuUpperLeft, 0)),
      FarmBuffUiHud(From("MiscElements", "FarmBuffUiHud"), In(MenuUpperLeft, 0)),
      EventButtonUi(From("EventElements", "EventButtonUi"), In(MenuUpperLeft, 2)),
      StorageButtonUi(From("InventoryElements", "StorageButtonUi"), In(MenuLowerRight, 0)),
      WardrobeButtonUi(From("MiscElements", "WardrobeButtonUi"), In(MenuLowerRight, 0)),
      OrderboardButtonUi(From("InventoryElements", "OrderboardButtonUi"), In(MenuLowerRight, 0), {},
                         ForBuilding(OrderboardDescId)),
      FishShipmentsButtonUi(From("InventoryElements", "OrderboardButtonUi"), In(MenuLowerRight, 0), {},
                            ForBuilding(FishShipmentsDescId)),
      PrivateTimedOfferButtonUi(From("ShopWindows", "PrivateTimedOfferHUDButton"), In(MenuUpperRight, 0)),
      EventTimedOfferButtonUi(From("ShopWindows", "EventTimedOfferHUDButton"), In(MenuUpperRight, 0)),
      MapQuestHudButton(From("TravelScreen", "DailyQuestHUDButton"), In(MenuLowerRight, 0)),
      DailyQuestsHudButton(From("SpecialElements", "DailyQuestsHudButton"), In(MenuLowerRight, 2)),
      MinigameHUDButton(From("MiscElements", "MinigameHUD"), In(MenuLowerRight, 0)),
      CargoboardButton(From("MiscElements", "CargoboardButton"), In(MenuLowerRight, 0)),
      MenuUpperRight(From("MiscElements", "MenuUpperRight"), DynamicParent,
                     Order({Entry<::tolvan::CurrenciesUi>(), Entry<PrivateTimedOfferHudButton>(),
                            Entry<EventTimedOfferHudButton>()})),
      MenuLowerRight(
          From("MiscElements", "MenuLowerRight"), DynamicParent,
          Order({Entry<HudButton>(), Entry<MinigameHUD>(), Entry<MapQuestHUDButton>(),
                 Entry<OrderboardHUDButton>(FishShipmentsDescId), Entry<CargoboardButtonUi>(),
                 Entry<OrderboardHUDButton>(OrderboardDescId), Entry<::tolvan::StorageButtonUi>(),
                 Entry<::tolvan::WardrobeButtonUi>(), Entry<EmptySpaceHud>(0), Entry<::tolvan::BuildingButtonUi>()})),
      MenuUpperLeft(From("MiscElements", "MenuUpperLeft"), DynamicParent,
                    Order({Entry<::tolvan::PlayerLevelUpBarUi>(), Entry<::tolvan::FarmBuffUiHud>(),
                           Entry<::tolvan::OptionsButtonHud>(), Entry<::tolvan::OnScreenQuests>()})),
      MenuLowerLeft(From("MiscElements", "MenuLowerLeft"), DynamicParent,
                    Order({Entry<::tolvan::WorldMapButtonUi>(), Entry<::tolvan::FriendlistButtonUi>(),
                           Entry<PlayerCommunicationUiHudButton>()})),
      FriendFarmInfoUi(From("MiscElements", "FriendFarmInfoUi")),
      OptionsButtonHud(From("MiscElements", "OptionsButtonHud"), In(MenuUpperLeft, 1)),
      JournalButtonUi(From("MiscElements", "JournalButtonUi"), In(MenuLowerRight, 1)),
      RoomDecorationHudButton(From("MiscElements", "RoomDecorationUiHudButton"), In(MenuLowerRight, 0)),
      TooltipUi(From("MiscElements", "Tooltip")) {}

namespace {

template <typename T>
engine::Component* Existing(const LazyUiInstance<T>& holder) {
    return holder.IsCreated() ? holder.NonCreateInstance().Get() : nullptr;
}

}  // namespace

std::vector<engine::Component*> UiCatalogue::CollectHudList(UiFadeContainer* fadeContainer) const {
    return {Existing(CurrenciesUi),
            Existing(WorldMapButtonUi),
            Existing(DirectionBubblesManagerUi),
            fadeContainer,
            Existing(PlayerStatusUi),
            Existing(OptionsButtonHud),
            Existing(StorageButtonUi),
            Existing(PlayerLevelUpBarUi),
            Existing(OnScreenQuests),
            Existing(FarmBuffUiHud),
            Existing(OrderboardButtonUi),
            Existing(FishShipmentsButtonUi),
            Existing(PrivateTimedOfferButtonUi),
            Existing(EventTimedOfferButtonUi),
            Existing(MapQuestHudButton),
            Existing(BuildingButtonUi),
            Existing(PlayerCommunicationUiBtn),
            Existing(FriendlistButtonUi),
            Existing(CargoboardButton),
            Existing(MinigameHUDButton),
            Existing(DailyQuestsHudButton),
            Existing(EventButtonUi),
            Existing(GoToMyFarmUi),
            Existing(WardrobeButtonUi),
            Existing(JournalButtonUi),
            Existing(RoomDecorationHudButton)};
}

}  // namespace tolvan
