#include "minigames/actors/MinigameActorView.h"

#include "avatars/ActorMovementBehaviour.h"
#include "engine/scene/TypeBuilder.h"
#include "protocol/SleepActivityModule.h"

namespace tolvan {

void MinigameActorView::RegisterHandlers(ObjViewHandlers::Registrar<MinigameActorView>& registrar) {
    registrar.Handle<protocol::SleepActivityModule>("AnimalSleepActivity", &MinigameActorView::AnimalSleepActivity,
                                                    {"objId"});
}

void MinigameActorView::RegisterType() {
    engine::TypeRegistry::Register<MinigameActorView>("Tolvan.MinigameActorView").Base<ActorView>();
}

void MinigameActorView::AnimalSleepActivity(int32_t /*objId*/) {
    if (ActorMovementBehaviour* walker = Movement()) walker->StopWalking(false);
    SetState(ActorState::Sleeping);
}

}  // namespace tolvan
