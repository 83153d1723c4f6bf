/*
 * Derives icon, visibility and checkmark of the button from the UI building id it carries. The
 * scene sync runs Setup, which resolves the id to its building and board; UpdateState then decides
 * whether the button shows, and UpdateCheckmark whether an order is ready. Level-ups and building
 * counts rerun UpdateState, while storage and orderboard changes rerun only the checkmark. The
 * first pair of subscriptions lasts from the scene sync to OnDestroy, the second from OnSubscribe
 * to OnUnsubscribe.
 */
#include "ui/hud/OrderboardHUDButton.h"

#include "buildings/records/UiBuildingDesc.h"
#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Orderboards.h"
#include "orders/OrdersHelper.h"
#include "orders/records/OrderboardDesc.h"
#include "services/analytics/Tracking.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/TolvanButton.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

void OrderboardHUDButton::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<OrderboardHUDButton>("Tolvan.OrderboardHUDButton")
            .Base<BaseUi>()
            .Field("uiBuildingDescId", &OrderboardHUDButton::uiBuildingDescId)
            .Field("shipmentIcon", &OrderboardHUDButton::shipmentIcon)
            .Field("fishShipmentIcon", &OrderboardHUDButton::fishShipmentIcon)
            .Field("orderboardIcon", &OrderboardHUDButton::orderboardIcon)
            .Field("button", &OrderboardHUDButton::button)
            .Field("checkmark", &OrderboardHUDButton::checkmark);
        return true;
    }();
    (void)registered;
}

std::string OrderboardHUDButton::GetUiIdentifier(int32_t uiBuildingDescId) {
    // Id 12 gives "HUD.OrderboardButton.12". Registering, unregistering and the tap event all
    // build the name here, so they agree as long as the id stays the same.
    return "HUD.OrderboardButton." + std::to_string(uiBuildingDescId);
}

void OrderboardHUDButton::Awake() {
    // Only the sync handler is attached here; the building, its views and the player's level are
    // read once the sync has completed.
    Game::IsSceneSyncCompleted().AddHandler(Delegate<>(this, &OrderboardHUDButton::OnSceneSynced));
}

void OrderboardHUDButton::OnDestroy() {
    Game::IsSceneSyncCompleted().RemoveHandler(Delegate<>(this, &OrderboardHUDButton::OnSceneSynced));
    levelUp.Reset();
    buildingCount.Reset();
}

void OrderboardHUDButton::OnSceneSynced() {
    const engine::Handle<OrderboardHUDButton> self(this);
    // A later sync comes through here again and assigns over the subscriptions of the earlier one.
    levelUp = EventSubscription::Listen<TolvanEvent::PlayerLevelUp>(Game::EventBus(), [self] {
        if (OrderboardHUDButton* hud = self.Get()) hud->OnLevelUp();
    });
    buildingCount = EventSubscription::Listen<TolvanEvent::OnBuildingCountUpdated>(Game::EventBus(), [self] {
        if (OrderboardHUDButton* hud = self.Get()) hud->OnBuildingRepaired();
    });
    Setup();
}

void OrderboardHUDButton::OnSubscribe() {
    BaseUi::OnSubscribe();
    const engine::Handle<OrderboardHUDButton> self(this);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), [self] {
        if (OrderboardHUDButton* hud = self.Get()) hud->UpdateCheckmark();
    });
    boardsChanged = EventSubscription::Listen<TolvanEvent::OrderboardDataChanged>(Game::EventBus(), [self] {
        if (OrderboardHUDButton* hud = self.Get()) hud->UpdateCheckmark();
    });
    // The name is taken from the id at this moment, so the id has to be set before the button
    // subscribes.
    Game::TutorialManager().UiRegistry.RegisterIdentifier(GetUiIdentifier(uiBuildingDescId), *gameObject());
}

void OrderboardHUDButton::OnUnsubscribe() {
    storageChanged.Reset();
    boardsChanged.Reset();
    // The name is built again, not remembered: an id changed since OnSubscribe would unregister a
    // different one.
    Game::TutorialManager().UiRegistry.UnregisterIdentifier(GetUiIdentifier(uiBuildingDescId), *gameObject(), true);
    BaseUi::OnUnsubscribe();
}

// SetUiBuildingDescId stores only the number, so this has to run after it for building, icons and
// state to follow. Until the first run uiBuildingDesc is null, which the other methods take as no
// building.
void OrderboardHUDButton::Setup() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    uiBuildingDesc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<UiBuildingDesc>(uiBuildingDescId) : nullptr;
    const auto board = uiBuildingDesc != nullptr ? Orderboards::GetOrderboardDesc(uiBuildingDesc->UiDescId) : nullptr;
    // Each icon is switched on or off by comparing its type with the board's, so an icon left from
    // an earlier Setup goes out, and without a board none shows.
    const auto show = [&](engine::Handle<engine::GameObject>& icon, OrderboardUITypes type) {
        if (icon) icon->SetActive(board != nullptr && board->uiType == type);
    };
    show(shipmentIcon, OrderboardUITypes::Shipment);
    show(fishShipmentIcon, OrderboardUITypes::FishShipment);
    show(orderboardIcon, OrderboardUITypes::Orderboard);
    // Setup runs at every sync, and without the flag each run would add one more listener and a
    // tap would call OnClick several times. While the button handle is empty the flag stays false,
    // so a later Setup tries again.
    if (!tapWired && button) {
        button->AddListener(Delegate<>(this, &OrderboardHUDButton::OnClick));
        tapWired = true;
    }
    UpdateState();
}

void OrderboardHUDButton::OnClick() {
    const auto board = uiBuildingDesc != nullptr ? Orderboards::GetOrderboardDesc(uiBuildingDesc->UiDescId) : nullptr;
    // Without a board no window is asked for, but the interaction event and the tracking below
    // still go out, the latter with an empty name.
    if (board != nullptr)
        CallHook(OpenOrderboardWindow, "OrderboardHUDButton", "the orderboard window", uiBuildingDescId);
    Game::EventBus().Post<TolvanEvent::UiElementInteracted>(GetUiIdentifier(uiBuildingDescId));
    Tracking::TrackOrderboardUiOpened(board != nullptr ? board->name : std::string(), "btnClicked");
}

void OrderboardHUDButton::UpdateState() {
    const bool available = IsOrderboardAvailable();
    gameObject()->SetActive(available);
    // The checkmark of a hidden button can wait, because the UpdateState that shows it again
    // refreshes it too.
    if (available) UpdateCheckmark();
}

bool OrderboardHUDButton::IsOrderboardAvailable() const {
    if (uiBuildingDesc == nullptr) return false;
    // The building must have at least one registered view; a valid description alone does not show
    // the button.
    if (ObjViewRegistry::Instance().GetViewsWithDescId<ObjView>(uiBuildingDescId).empty()) return false;
    const SceneView* level = Game::GameLevel().Get();
    // With no level loaded this check does not hide the button.
    if (level != nullptr && level->IsFriendsFarm()) return false;
    // The bound is inclusive: a requirement of 5 shows the button from level 5 on.
    return Game::PlayerExp().Level() >= uiBuildingDesc->levelRequirement;
}

void OrderboardHUDButton::UpdateCheckmark() {
    // Storage and orderboard events can arrive before Setup has resolved the building.
    if (uiBuildingDesc == nullptr || !checkmark) return;
    const int32_t board = uiBuildingDesc->UiDescId;
    const protocol::OrderboardModule* data = Game::Orderboards().GetOrderboardData(board);
    // A complete order is not enough, the stand has to be open as well. The null test stands first
    // because the last operand reads the board's data.
    const bool ready = data != nullptr && Game::Orderboards().IsAnyOrderComplete(board) &&
                       OrdersHelper::IsShipmentsStandOpen(data->orders, data->resetTimestamp);
    checkmark->SetActive(ready);
}

void OrderboardHUDButton::OnLevelUp() { UpdateState(); }

void OrderboardHUDButton::OnBuildingRepaired() { UpdateState(); }

}  // namespace tolvan
