/*
 * Connects the orders to the rest of the game: RegisterOrders hands the registry the type
 * registration, the window holders, the message handlers and a scene hook, and fills the static
 * hooks of the building view, the HUD buttons and Orderboards. The functions behind those hooks
 * run later, on a tap or a message, and look their window up at that moment, so no window has to
 * exist while RegisterOrders runs. A board's uiType decides between the order window and the
 * shipments window.
 */
#include "orders/feature/OrdersFeature.h"

#include <memory>

#include "buildings/UiBuildingView.h"
#include "core/BindHandler.h"
#include "core/FeatureRegistry.h"
#include "core/Game.h"
#include "orders/Orderboards.h"
#include "orders/OrdersMessageHandlers.h"
#include "orders/feature/OrdersTypes.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/ui/CargoboardUi.h"
#include "orders/ui/ExpeditionUi.h"
#include "orders/ui/OrderboardUi.h"
#include "orders/ui/ShipmentsUi.h"
#include "orders/ui/TraderWaitPopup.h"
#include "economy/Wallet.h"
#include "economy/ui/ShopUi.h"
#include "ui/hud/CargoboardButtonUi.h"
#include "ui/hud/OrderboardHUDButton.h"
#include "ui/kernel/BindUiHolder.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "protocol/CargoEntryUpdateResponseModule.h"
#include "protocol/CargoSetAnimationStartedResponseModule.h"
#include "protocol/CargoboardUpdateResponseModule.h"
#include "protocol/ExpeditionUpdateResponseModule.h"
#include "protocol/OrderboardListResponseModule.h"
#include "protocol/OrderboardProgressRewardResponseModule.h"
#include "protocol/RewardChestResponseModule.h"
#include "engine/app/Log.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// These are the four window types that the lookups below ask the UiManager for.
void BindOrdersWindowHolders() {
    BindUiHolder<OrderboardUi>("OrderboardUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, OrderboardUi), false);
    BindUiHolder<ShipmentsUi>("ShipmentsUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, ShipmentsUi), false);
    BindUiHolder<CargoboardUi>("CargoboardUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, CargoboardUi), false);
    BindUiHolder<ExpeditionUi>("ExpeditionUi", TOLVAN_UI_PREFAB_GETTER(MiscElements, ExpeditionUi), false);
}

// Looked up afresh on each call instead of being kept, and null while there is no UiManager.
// WindowOfBuilding passes that null on to its caller; the functions that open a window test for it
// first.
template <class T>
T* SharedWindow() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->GetUiElementInstance<T>() : nullptr;
}

// When CanOpen refuses, the press has no effect.
void OpenCargoboardFromHud() {
    CargoboardUi* window = SharedWindow<CargoboardUi>();
    if (window != nullptr && window->CanOpen()) window->Open();
}

// The one order window every plain orderboard shares; null, logged, without a template.
OrderboardUi* SharedOrderWindow() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->GetUiElementInstance<OrderboardUi>() : nullptr;
}

// The cargoboard and the expedition are known by fixed ids, so they are compared before the id is
// looked up as an orderboard's. A building that is none of these gets null.
BaseWindow* WindowOfBuilding(const UiBuildingDesc& desc) {
    if (desc.UiDescId == CargoboardUi::CargoboardDescId) return SharedWindow<CargoboardUi>();
    if (desc.UiDescId == ExpeditionUi::ExpeditionDescId) return SharedWindow<ExpeditionUi>();
    const auto board = Orderboards::GetOrderboardDesc(desc.UiDescId);
    if (board == nullptr) return nullptr;
    // Shipment and FishShipment both differ from Orderboard, so both end in ShipmentsUi.
    if (board->uiType != OrderboardUITypes::Orderboard) return SharedWindow<ShipmentsUi>();
    return SharedOrderWindow();
}

// Takes the id of the building, not of the board: the building's UiDescId leads to the board. If
// there is no front end, building or board, the press ends here. The window is shared between
// boards, so it is opened through OpenUi, which is told the board's id as well.
void OpenFromHud(int32_t uiBuildingDescId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto building = frontEnd != nullptr ? frontEnd->DesignDB().GetById<UiBuildingDesc>(uiBuildingDescId) : nullptr;
    const auto board = building != nullptr ? Orderboards::GetOrderboardDesc(building->UiDescId) : nullptr;
    if (board == nullptr) return;
    if (board->uiType != OrderboardUITypes::Orderboard) {
        if (ShipmentsUi* window = SharedWindow<ShipmentsUi>()) Game::Orderboards().OpenUi(board->id, *window);
        return;
    }
    if (OrderboardUi* window = SharedOrderWindow()) Game::Orderboards().OpenUi(board->id, *window);
}

}  // namespace

void RegisterOrders(FeatureRegistry& registry) {
    // Types and the order window's template.
    registry.AddTypes(&RegisterOrdersTypes);
    registry.AddWindowHolders(&BindOrdersWindowHolders);

    // The order window opens from the board's building and from its HUD button.
    UiBuildingView::SharedWindows["orders"] = &WindowOfBuilding;
    // Assigning replaces whatever the hook held before, so a second feature setting the same hook
    // would take the button over.
    OrderboardHUDButton::OpenOrderboardWindow = &OpenFromHud;
    CargoboardButtonUi::OpenCargoboard = &OpenCargoboardFromHud;
    Orderboards::ShowTraderWaitPopup = &TraderWaitPopup::Show;
    Orderboards::OpenPremiumShop = [] { ShopUi::OpenTab(Wallet::HardCurrencyDescId); };

    // System-message handlers.
    using H = OrdersMessageHandlers;
    // The seven bindings below are given the same object, which has no fields and so carries
    // nothing from one message to the next. The local pointer ends with RegisterOrders, so the
    // object lives on only as long as a binding holds a share of it.
    const auto orders = std::make_shared<H>();
    registry.AddMessageHandler<protocol::OrderboardListResponseModule>(
        BindHandler(orders, &H::HandleOrderboardListResponse));
    registry.AddMessageHandler<protocol::OrderboardProgressRewardResponseModule>(
        BindHandler(orders, &H::HandleOrderboardProgressRewardResponse));
    registry.AddMessageHandler<protocol::RewardChestResponseModule>(BindHandler(orders, &H::HandleRewardChestResponse));
    registry.AddMessageHandler<protocol::CargoboardUpdateResponseModule>(
        BindHandler(orders, &H::HandleCargoboardResponseModule));
    registry.AddMessageHandler<protocol::CargoEntryUpdateResponseModule>(
        BindHandler(orders, &H::HandleCargoEntryUpdateModule));
    registry.AddMessageHandler<protocol::CargoSetAnimationStartedResponseModule>(
        BindHandler(orders, &H::HandleCargoSetAnimationStartedModule));
    registry.AddMessageHandler<protocol::ExpeditionUpdateResponseModule>(
        BindHandler(orders, &H::HandleExpeditionUpdateResponse));

    // Scene hooks: the figures that would release a held chest screen end with the scene.
    registry.AddSceneHooks({.SceneLeft = [] { Game::Orderboards().ReleaseRewardChestResponseHandlers(); }});
}

}  // namespace tolvan
