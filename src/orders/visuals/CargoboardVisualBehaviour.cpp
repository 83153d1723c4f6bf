/*
 * Keeps a single boat figure at the pier in step with the cargo return times. Board updates and
 * level-ups recompute whether a boat is there, create the figure the first time one is needed, and
 * afterwards steer it through its animator. A filled cargo runs the same update first and then
 * triggers the departure one frame later. The order matters, because the update clears the
 * departure trigger.
 */
#include "orders/visuals/CargoboardVisualBehaviour.h"

#include <memory>

#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "orders/Cargoboards.h"
#include "orders/records/CargoboardDesc.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/FarmView.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"

namespace tolvan {

namespace {

// On a farm whose owner has not opened the pier yet no boat lies there.
bool PierLocked() {
    // Locked needs a known board, a farm view and an owner below the unlock level: level 12
    // against 20 is locked, level 20 is not. If the board record is missing or the level is no
    // farm, the pier counts as open.
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto board = frontEnd != nullptr
                           ? frontEnd->DesignDB().GetById<CargoboardDesc>(CargoboardVisualBehaviour::CargoboardDescId)
                           : nullptr;
    auto* farm = dynamic_cast<FarmView*>(Game::GameLevel().Get());
    return board != nullptr && farm != nullptr && farm->OwnerLevel() < board->unlockLevel;
}

}  // namespace

void CargoboardVisualBehaviour::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<CargoboardVisualBehaviour>("Tolvan.CargoboardVisualBehaviour")
            .Base<engine::Component>();
        return true;
    }();
    (void)registered;
}

void CargoboardVisualBehaviour::Awake() {
    const engine::Handle<CargoboardVisualBehaviour> self(this);
    cargoFilled = EventSubscription::Listen<TolvanEvent::OnCargoFilled>(
        Game::EventBus(), [self](const protocol::CargoModule& cargo) {
            if (CargoboardVisualBehaviour* pier = self.Get()) pier->HandleCargoFilled(cargo);
        });
    const auto update = [self] {
        if (CargoboardVisualBehaviour* pier = self.Get()) pier->HandleCargoboardUpdate();
    };
    boardChanged = EventSubscription::Listen<TolvanEvent::CargoboardUpdate>(Game::EventBus(), update);
    // A level-up runs the full update because PierLocked compares levels and its answer may have
    // changed.
    levelUp = EventSubscription::Listen<TolvanEvent::PlayerLevelUp>(Game::EventBus(), update);
}

void CargoboardVisualBehaviour::OnDestroy() {
    cargoFilled.Reset();
    boardChanged.Reset();
    levelUp.Reset();
    // The boat is an object of its own, created by this component, so it is destroyed here; an
    // empty handle means there is none.
    if (engine::GameObject* boat = visualizationObject.Get()) engine::Object::Destroy(boat);
}

void CargoboardVisualBehaviour::HandleCargoboardUpdate() {
    if (PierLocked()) return;
    const int64_t now = ServerTime::GetCurrentServerTime();
    int atPier = 0;
    // A return time equal to now counts as back: at 5000, cargos due at 4000, 5000 and 9000 give
    // two at the pier.
    for (const protocol::CargoModule& cargo : Game::Cargoboards().Data.Cargos)
        if (cargo.returnTime <= now) ++atPier;
    if (atPier == 0) {
        // The figure is kept and just told that no boat is available, so a later return reuses it.
        if (engine::Animator* boat = animator.Get()) boat->SetBool(AnimHashes::IsCargoBoatAvailable, false);
        return;
    }
    if (engine::Animator* boat = animator.Get()) {
        // Drops a departure still waiting to play, since a boat is at the pier again.
        boat->ResetTrigger(AnimHashes::CargoboardBoatExit);
    } else if (!isCreated) {
        const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
        const UiPrefabsMisc* misc = prefabs != nullptr ? prefabs->MiscElements.get() : nullptr;
        engine::GameObject* figure = misc != nullptr ? misc->CargoboardBoat.Instantiate(transform()) : nullptr;
        if (figure == nullptr) return;
        // Set after a successful instantiation, so a missing prefab is tried again at the next
        // update, while an existing figure is not created twice.
        isCreated = true;
        visualizationObject = engine::Handle<engine::GameObject>(figure);
        animator = engine::Handle<engine::Animator>(figure->GetComponentInChildren<engine::Animator>(true));
    }
    if (engine::Animator* boat = animator.Get()) boat->SetBool(AnimHashes::IsCargoBoatAvailable, true);
}

void CargoboardVisualBehaviour::HandleCargoFilled(const protocol::CargoModule&) {
    HandleCargoboardUpdate();
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The delay lets board updates of the same frame pass first; one that ran after the trigger
    // was set would reset it and the boat would not sail.
    ui->AddFrameDelayedAction(
        [self = engine::Handle<CargoboardVisualBehaviour>(this)] {
            CargoboardVisualBehaviour* pier = self.Get();
            if (engine::Animator* boat = pier != nullptr ? pier->animator.Get() : nullptr)
                boat->SetTrigger(AnimHashes::CargoboardBoatExit);
        },
        1, true);
}

}  // namespace tolvan
