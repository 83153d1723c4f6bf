/*
 * Lets a farmer use the room and shows other farmers' dress switches. Interact only sends a
 * request; the visible part runs later, when the server's response reaches the handler set up in
 * RegisterHandlers. That response names the farmer by object id, and the own farmer's is dropped.
 * Taps and spawning go through the building view first and then add the room's own step.
 */
#include "buildings/ChangingRoomView.h"

#include "avatars/FarmerView.h"
#include "buildings/ObjectInteractionPositions.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/ui/UiPresenter.h"
#include "protocol/ChangingRoomDressSwitchResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

void ChangingRoomView::RegisterHandlers(ObjViewHandlers::Registrar<ChangingRoomView>& registrar) {
    // The field names stand in the order of the handler's parameters; swapping them would pass the
    // room's id as the farmer's.
    registrar.Handle<protocol::ChangingRoomDressSwitchResponseModule>(
        "ChangingRoomDressSwitchResponseModule", &ChangingRoomView::ChangingRoomDressSwitchResponseModule,
        {"objId", "actorObjectId"});
}

void ChangingRoomView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    BuildingView::OnSpawn(state);
    MakeObjectInteractive();
}

void ChangingRoomView::OnTap() {
    BuildingView::OnTap();
    // A model without an animator still takes the tap, only without the animation.
    if (engine::Animator* machine = StateMachine()) machine->SetTrigger("Tap");
}

engine::Vector3 ChangingRoomView::InteractionPosition(const FarmerView* /*farmer*/) const {
    // Only the first entry counts: if its transform is gone, later entries are not tried and the
    // room's own position is used.
    const auto* positions = GetComponentInChildren<ObjectInteractionPositions>(true);
    if (positions != nullptr && !positions->Positions.empty()) {
        if (const engine::Transform* first = positions->Positions.front().Get()) return first->position();
    }
    engine::Debug::LogWarning("ChangingRoom: Didn't find child interaction position");
    return Position();
}

// Names the spawnable view's version outright, so an override in a class between it and this one
// has no effect here.
float ChangingRoomView::DestinationObjectRadius() const { return SpawnableObjectView::DestinationObjectRadius(); }

void ChangingRoomView::Interact(ActorView* interactor) {
    BuildingView::Interact(interactor);
    ModuleSender::SendToServer(protocol::InteractionRequestModule(ObjectId, -1));
}

void ChangingRoomView::ChangingRoomDressSwitchResponseModule(int32_t /*objId*/, int32_t actorObjectId) {
    const FarmerView* me = Game::Me().Get();
    // While there is no own farmer this is false, so the switch is shown for whichever farmer has
    // the id.
    const bool ownFarmer = me != nullptr && me->ObjectId == actorObjectId;
    engine::Debug::Log(std::string("ChangingRoom Switch Request. Ignored? ") + (ownFarmer ? "True" : "False"));
    if (ownFarmer) return;
    // The id comes from the server: only a farmer's view is turned.
    FarmerView* farmer = ObjViewRegistry::Instance().GetView<FarmerView>(actorObjectId).Get();
    if (farmer == nullptr) {
        engine::Debug::LogWarningFormat("ChangingRoom: object {} is no farmer in the scene; no dress switch shown",
                                        actorObjectId);
        return;
    }
    engine::TweenManager::RotateLocal(farmer->transform(), engine::Quaternion::Euler(0.0f, 180.0f, 0.0f),
                                      TurnSeconds);
    engine::UiPresenter::Notice(farmer->PlayerName + " changes dress in the changing room");
}

void ChangingRoomView::PickRandomCharacterCustomization(FarmerView& farmer) {
    engine::Debug::Log("Request random dress for player: " + farmer.PlayerName);
    // The farmer's skin swapper comes with the customization; until then no farmer has one.
    engine::Debug::LogError("PickRandomCharacterCustomization(): Found no swapper on the farmer");
}

}  // namespace tolvan
