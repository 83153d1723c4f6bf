/*
 * Plays a gate's opening animation after a delivery at one particular orderboard. A matching order
 * starts a delayed action on the UI manager, and when it fires the animator is rebound and
 * enabled. The visuals event reaches the same Play method without a delay, to stop or restart the
 * gate. At most one opening is pending at a time, held in the opening member.
 */
#include "orders/visuals/GatesOpeningVisualBehaviour.h"

#include <string>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/Orderboards.h"
#include "orders/records/OrderboardDesc.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void GatesOpeningVisualBehaviour::RegisterType() {
    static const bool registered = [] {
        // The animator and the board id are registered fields; delay is not, because Awake derives
        // it from the board id.
        engine::TypeRegistry::Register<GatesOpeningVisualBehaviour>("Tolvan.GatesOpeningVisualBehaviour")
            .Base<engine::Component>()
            .Field("animator", &GatesOpeningVisualBehaviour::animator)
            .Field("fireOnOrderboardDescId", &GatesOpeningVisualBehaviour::fireOnOrderboardDescId);
        return true;
    }();
    (void)registered;
}

void GatesOpeningVisualBehaviour::Awake() {
    const engine::Handle<GatesOpeningVisualBehaviour> self(this);
    orderCompleted = EventSubscription::Listen<TolvanEvent::OnOrderCompleted>(Game::EventBus(), [self](int32_t board) {
        if (GatesOpeningVisualBehaviour* gate = self.Get()) gate->OnOrderCompleted(board);
    });
    visualsHandled = EventSubscription::Listen<TolvanEvent::OnHandleOrderboardVisuals>(Game::EventBus(), [self](bool show) {
        if (GatesOpeningVisualBehaviour* gate = self.Get()) gate->OnHandleOrderboardVisuals(show);
    });
    const auto board = Orderboards::GetOrderboardDesc(fireOnOrderboardDescId);
    // Read once, so fireOnOrderboardDescId must be set before Awake. An unknown board gives 0.
    delay = board != nullptr ? board->completeCooldown : 0;
}

void GatesOpeningVisualBehaviour::OnDestroy() {
    orderCompleted.Reset();
    visualsHandled.Reset();
    // Takes a pending opening off the UI manager, which would otherwise keep it. Without a manager
    // the reference is simply dropped.
    if (opening != nullptr)
        if (UiManager* ui = Game::UI().Get()) ui->RemoveTimeDelayedAction(opening);
    opening.reset();
}

void GatesOpeningVisualBehaviour::OnOrderCompleted(int32_t orderboardDescId) {
    if (orderboardDescId != fireOnOrderboardDescId) {
        engine::Debug::Log("Ignoring opening gates, due to different orderboardDescId: " + std::to_string(orderboardDescId));
        return;
    }
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // A further delivery restarts the wait: with a delay of 30, deliveries at 0 and 10 seconds
    // open the gate once, at 40.
    if (opening != nullptr) ui->RemoveTimeDelayedAction(opening);
    opening = ui->AddTimeDelayedAction(
        [self = engine::Handle<GatesOpeningVisualBehaviour>(this)] {
            if (GatesOpeningVisualBehaviour* gate = self.Get()) {
                // The action has fired, so it is forgotten here; a later delivery then has nothing
                // to remove.
                gate->opening.reset();
                gate->Play(true);
            }
        },
        static_cast<float>(delay), true);
}

void GatesOpeningVisualBehaviour::OnHandleOrderboardVisuals(bool show) {
    // A repeated show is ignored, as Play(true) would rebind the animator and start the opening
    // over. Hiding passes through even when already hidden.
    if (show && isVisible) return;
    isVisible = show;
    Play(show);
}

void GatesOpeningVisualBehaviour::Play(bool play) {
    engine::Animator* gate = animator.Get();
    if (gate == nullptr) return;
    // Stopping holds the gate where it is; playing starts its animation from the beginning.
    if (play) gate->Rebind();
    gate->SetEnabled(play);
}

}  // namespace tolvan
