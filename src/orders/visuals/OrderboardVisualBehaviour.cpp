#include "orders/visuals/OrderboardVisualBehaviour.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/IOrderboardWindow.h"
#include "orders/Orderboards.h"
#include "orders/records/OrderboardDesc.h"
#include "ui/kernel/BaseWindow.h"

namespace tolvan {

namespace {

engine::Transform* FindDescendant(engine::Transform* parent, std::string_view name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* child = parent->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (engine::Transform* deeper = FindDescendant(child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

void OrderboardVisualBehaviour::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<OrderboardVisualBehaviour>("Tolvan.OrderboardVisualBehaviour")
            .Base<engine::Component>()
            .Field("orderboardDescId", &OrderboardVisualBehaviour::orderboardDescId);
        return true;
    }();
    (void)registered;
}

int32_t OrderboardVisualBehaviour::DescId() const {
    if (orderboardDescId > 0) return orderboardDescId;
    const auto* view = GetComponentInParent<UiBuildingView>(true);
    const UiBuildingDesc* desc = view != nullptr ? view->UiDesc() : nullptr;
    return desc != nullptr ? desc->UiDescId : 0;
}

void OrderboardVisualBehaviour::Start() {
    const int32_t board = DescId();
    const auto desc = Orderboards::GetOrderboardDesc(board);
    if (desc != nullptr && desc->uiType == OrderboardUITypes::Orderboard)
        if (engine::Transform* mark = FindDescendant(transform(), "done")) {
            done = engine::Handle<engine::GameObject>(mark->gameObject());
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
    subscribed = true;
    if (Game::Orderboards().GetOrderboardData(board) != nullptr) UpdateCheckmark();
}

void OrderboardVisualBehaviour::OnDestroy() {
    if (!subscribed) return;
    storageChanged.Reset();
    boardChanged.Reset();
}

void OrderboardVisualBehaviour::UpdateCheckmark() {
    engine::GameObject* mark = done.Get();
    if (mark == nullptr) return;
    const int32_t board = DescId();
    mark->SetActive(Game::Orderboards().GetOrderboardData(board) != nullptr && Game::Orderboards().IsAnyOrderComplete(board));
}

void OrderboardVisualBehaviour::OnStorageDataChanged() { UpdateCheckmark(); }

void OrderboardVisualBehaviour::HandleDataChanged(int32_t moduleDescId) {
    if (moduleDescId == DescId()) UpdateCheckmark();
}

bool OrderboardVisualBehaviour::OpenUi(BaseWindow& window) {
    auto* boardWindow = dynamic_cast<IOrderboardWindow*>(&window);
    if (boardWindow == nullptr) {
        engine::Debug::LogError("OrderboardVisualBehaviour: the building's window is no orderboard window");
        return false;
    }
    return Game::Orderboards().OpenUi(DescId(), *boardWindow);
}

}  // namespace tolvan
