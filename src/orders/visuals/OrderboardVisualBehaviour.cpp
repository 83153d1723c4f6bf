/*
 * Runs the orderboard's stand: its done mark and the trader figure's comings and goings. Start
 * resolves the board, subscribes to its events and takes a first copy of the data; later events
 * are filtered by DescId. A delivery sends the current figure away and schedules FigureArrives,
 * which creates the next one. A progress reward is claimed when its event comes, but its chest id
 * waits in progressRewardChestDescId until that arrival, which then runs the registered chest
 * handler. SpawnVisuals places a figure without a delivery and starts listening for visuals being
 * hidden or shown.
 */
#include "orders/visuals/OrderboardVisualBehaviour.h"

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "economy/records/ChestDesc.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "orders/IOrderboardWindow.h"
#include "orders/Orderboards.h"
#include "orders/OrdersHelper.h"
#include "orders/records/OrderboardDesc.h"
#include "render/CameraBehaviourManager.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/TemplateAsset.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

// The chest screen shows a moment after the figure carrying the chest arrived.
constexpr float ChestScreenDelaySeconds = 3.0f;

// Depth first: a child and everything below it is searched before its next sibling, and the first
// match wins. The parent's own name is not tested, and parent must not be null.
engine::Transform* FindDescendant(engine::Transform* parent, std::string_view name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* deeper = FindDescendant(child, name)) return deeper;
    }
    return nullptr;
}

// Accepts null, so the result of CreateFigure can be passed straight in.
engine::Animator* AnimatorOf(engine::GameObject* figure) {
    return figure != nullptr ? figure->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

}  // namespace

void OrderboardVisualBehaviour::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<OrderboardVisualBehaviour>("Tolvan.OrderboardVisualBehaviour")
            .Base<engine::Component>()
            .Field("orderboardDescId", &OrderboardVisualBehaviour::orderboardDescId)
            .FieldWith("visualizationObjectPrefab",
                       [](OrderboardVisualBehaviour& target, const nlohmann::json& json, engine::ReadContext& context) {
                           TemplateAsset::ReadField(target.visualizationObjectPrefab, json, context);
                       });
        return true;
    }();
    (void)registered;
}

bool OrderboardVisualBehaviour::IsTraderOnTheFarmButShipmentNotAccepted(int64_t resetTimestamp) {
    // The value -1 marks a shipment not taken yet, so it must be told apart before the timestamp
    // is compared with a time.
    return resetTimestamp == -1;
}

bool OrderboardVisualBehaviour::IsTraderNotOnTheFarm(int64_t resetTimestamp) {
    // Without the test for -1, an untaken shipment would count as long past. At server time 10,000
    // a reset at 10,500 is already treated as gone, one at 11,000 is not.
    return resetTimestamp != -1 && resetTimestamp < ServerTime::GetCurrentServerTime() + 1000;
}

int32_t OrderboardVisualBehaviour::DescId() const {
    // An explicit positive id wins over the parent building's. The result is 0 when neither is
    // there, so callers must cope with an id that matches no board.
    if (orderboardDescId > 0) return orderboardDescId;
    const auto* view = GetComponentInParent<UiBuildingView>(true);
    const UiBuildingDesc* desc = view != nullptr ? view->UiDesc() : nullptr;
    return desc != nullptr ? desc->UiDescId : 0;
}

void OrderboardVisualBehaviour::Start() {
    const int32_t board = DescId();
    const auto desc = Orderboards::GetOrderboardDesc(board);
    // Boards of another UI type leave the done handle empty, and UpdateCheckmark then returns at
    // once.
    if (desc != nullptr && desc->uiType == OrderboardUITypes::Orderboard)
        if (engine::Transform* mark = FindDescendant(transform(), "done")) {
            done = engine::Handle<engine::GameObject>(mark->gameObject());
            // Hidden first, so the mark doesn't show while the board has no data yet.
            mark->gameObject()->SetActive(false);
        }
    engine::Debug::Log("OrderboardVisualBehaviour: Fetching orderboard data for descId " + std::to_string(board));
    const engine::Handle<OrderboardVisualBehaviour> self(this);
    storageChanged = EventSubscription::Listen<TolvanEvent::StorageDataChanged>(Game::EventBus(), [self] {
        if (OrderboardVisualBehaviour* stand = self.Get()) stand->OnStorageDataChanged();
    });
    boardChanged = EventSubscription::Listen<TolvanEvent::OnOrderboardDataChanged>(Game::EventBus(), [self](int32_t id) {
        if (OrderboardVisualBehaviour* stand = self.Get()) stand->HandleDataChanged(id);
    });
    orderCompleted = EventSubscription::Listen<TolvanEvent::OnOrderCompleted>(Game::EventBus(), [self](int32_t id) {
        if (OrderboardVisualBehaviour* stand = self.Get()) stand->OnOrderboardCompleted(id);
    });
    rewardReceived =
        EventSubscription::Listen<TolvanEvent::OrderboardProgressRewardReceived>(Game::EventBus(), [self](int32_t id) {
            if (OrderboardVisualBehaviour* stand = self.Get()) stand->OnOrderboardProgressRewardReceived(id);
        });
    subscribed = true;
    // Taken after subscribing, so the first copy and later changes join without a gap.
    TakeData();
    if (data.has_value()) UpdateCheckmark();
}

void OrderboardVisualBehaviour::OnDestroy() {
    if (subscribed) {
        storageChanged.Reset();
        boardChanged.Reset();
        orderCompleted.Reset();
        rewardReceived.Reset();
    }
    // A scheduled arrival is taken off the UI manager, so no figure is due for a stand that is
    // gone.
    if (arrival != nullptr)
        if (UiManager* ui = Game::UI().Get()) ui->RemoveTimeDelayedAction(arrival);
    arrival.reset();
    // Outside the subscribed check because SpawnVisuals, not Start, makes this subscription.
    visualsHandled.Reset();
    if (engine::GameObject* figure = visualizationObject.Get()) engine::Object::Destroy(figure);
}

void OrderboardVisualBehaviour::TakeData() {
    const protocol::OrderboardModule* board = Game::Orderboards().GetOrderboardData(DescId());
    // With no data for the board, the previous copy and its slots stay as they are.
    if (board == nullptr) return;
    data = *board;
    slots = OrdersHelper::UnpackSlotsFromServer(board->orders);
}

void OrderboardVisualBehaviour::UpdateCheckmark() {
    engine::GameObject* mark = done.Get();
    if (mark == nullptr) return;
    const int32_t board = DescId();
    // Asks the orderboards directly instead of reading the copied data, so a storage change can
    // update the mark without a new TakeData. The null check comes first, so a board without data
    // is not asked about its orders.
    mark->SetActive(Game::Orderboards().GetOrderboardData(board) != nullptr && Game::Orderboards().IsAnyOrderComplete(board));
}

void OrderboardVisualBehaviour::UpdateVisuals() {
    if (data.has_value() && done) UpdateCheckmark();
}

void OrderboardVisualBehaviour::OnStorageDataChanged() { UpdateCheckmark(); }

void OrderboardVisualBehaviour::HandleDataChanged(int32_t moduleDescId) {
    if (moduleDescId != DescId()) return;
    TakeData();
    UpdateVisuals();
    UpdateCheckmark();
}

void OrderboardVisualBehaviour::OnOrderboardProgressRewardReceived(int32_t boardDescId) {
    engine::Debug::Log("OnOrderboardProgressRewardReceived: " + std::to_string(boardDescId));
    if (boardDescId != DescId()) return;
    // The id is stored for FigureArrives; a negative value means there is no chest to bring.
    progressRewardChestDescId = Game::Orderboards().ClaimProgressReward(boardDescId);
    if (progressRewardChestDescId < 0) {
        engine::Debug::LogError("OnOrderboardProgressRewardReceived: Matching orderboardDescId, but no reward to claim?");
        return;
    }
    // Registered now and executed by id after the arrival, which ties the chest's screen to the
    // figure that carries it.
    Game::Orderboards().RegisterRewardChestResponseHandler(progressRewardChestDescId);
}

void OrderboardVisualBehaviour::OnOrderboardCompleted(int32_t boardDescId) {
    if (boardDescId != DescId() || visualizationObjectPrefab.empty()) return;
    const auto desc = Orderboards::GetOrderboardDesc(boardDescId);
    // One cooldown drives both timers: at 30, the leaving figure is destroyed and its successor
    // arrives 30 seconds after the delivery. A missing record gives 0.
    const float cooldown = static_cast<float>(desc != nullptr ? desc->completeCooldown : 0);
    // The leaving figure walks off and is gone by the time the next one arrives, so
    // deliveries never pile figures up at the stand.
    if (engine::GameObject* leaving = visualizationObject.Get()) {
        if (engine::Animator* walk = AnimatorOf(leaving)) walk->SetTrigger(AnimHashes::OrderCompleted);
        engine::Object::Destroy(leaving, cooldown);
    }
    // Lets go of the leaving figure; otherwise CreateFigure, OnDestroy or HandleVisuals would
    // still act on it while it walks off.
    visualizationObject = {};
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // A second delivery during the wait replaces the pending arrival, so just one figure comes, a
    // full cooldown after the latest delivery.
    if (arrival != nullptr) ui->RemoveTimeDelayedAction(arrival);
    const engine::Handle<OrderboardVisualBehaviour> self(this);
    arrival = ui->AddTimeDelayedAction(
        [self] {
            if (OrderboardVisualBehaviour* stand = self.Get()) stand->FigureArrives();
        },
        cooldown, true);
}

engine::GameObject* OrderboardVisualBehaviour::CreateFigure() {
    // Destroys a figure still held, so the stand owns one at most. The new handle may be empty if
    // nothing was instantiated.
    if (engine::GameObject* old = visualizationObject.Get()) engine::Object::Destroy(old);
    engine::GameObject* figure = visualizationObjectPrefab.Instantiate(transform());
    visualizationObject = engine::Handle<engine::GameObject>(figure);
    return figure;
}

void OrderboardVisualBehaviour::FigureArrives() {
    // This action is running now and must not be removed later as if it were pending.
    arrival.reset();
    engine::Animator* animator = AnimatorOf(CreateFigure());
    if (progressRewardChestDescId < 0) {
        if (animator != nullptr) animator->Play(AnimHashes::OrderboardArrivalEmpty);
        return;
    }
    // Copied for the delayed callback, which must not depend on the stand still existing.
    const int32_t chest = progressRewardChestDescId;
    LevelController* level = Game::LevelController().Get();
    if (CameraBehaviourManager* camera = level != nullptr ? level->CameraManager() : nullptr)
        camera->ApproachPosition(transform()->position(), false);
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto chestDesc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<ChestDesc>(chest) : nullptr;
    // A chest without a special animation leaves the new figure's animator as it is.
    if (animator != nullptr && chestDesc != nullptr && !chestDesc->SpecialAnimationName.empty())
        animator->Play(chestDesc->SpecialAnimationName);
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    const engine::Handle<OrderboardVisualBehaviour> self(this);
    ui->AddTimeDelayedAction(
        [self, chest] {
            // Runs before the stand is checked, so the player still gets the chest's screen if the
            // stand has gone meanwhile; resetting the id does need the stand.
            Game::Orderboards().ExecuteRewardChestResponseHandler(chest);
            if (OrderboardVisualBehaviour* stand = self.Get()) stand->progressRewardChestDescId = -1;
        },
        ChestScreenDelaySeconds, true);
}

void OrderboardVisualBehaviour::SpawnVisuals() {
    const engine::Handle<OrderboardVisualBehaviour> self(this);
    visualsHandled = EventSubscription::Listen<TolvanEvent::OnHandleOrderboardVisuals>(Game::EventBus(), [self](bool show) {
        if (OrderboardVisualBehaviour* stand = self.Get()) stand->HandleVisuals(show);
    });
    // No walk-in here: the figure plays the arrival without a chest straight away.
    if (engine::Animator* animator = AnimatorOf(CreateFigure())) animator->Play(AnimHashes::OrderboardArrivalEmpty);
    visualsEnabled = true;
}

void OrderboardVisualBehaviour::HandleVisuals(bool show) {
    engine::GameObject* figure = visualizationObject.Get();
    // A figure already visible is left alone, as going on would replay its arrival.
    if (show && figure != nullptr && figure->activeSelf()) return;
    visualsEnabled = show;
    if (figure == nullptr) return;
    figure->SetActive(show);
    if (show)
        if (engine::Animator* animator = AnimatorOf(figure)) animator->Play(AnimHashes::OrderboardArrivalEmpty);
}

// Needs a window that also implements IOrderboardWindow; another kind is logged and refused with
// false. Otherwise the orderboards decide the result.
bool OrderboardVisualBehaviour::OpenUi(BaseWindow& window) {
    auto* boardWindow = dynamic_cast<IOrderboardWindow*>(&window);
    if (boardWindow == nullptr) {
        engine::Debug::LogError("OrderboardVisualBehaviour: the building's window is no orderboard window");
        return false;
    }
    return Game::Orderboards().OpenUi(DescId(), *boardWindow);
}

}  // namespace tolvan
