/*
 * Sends a companion that isn't equipped by the player on short walks with pauses between them.
 * Init enters ROAMING once the wait is over, and DoAction then queues a walk whose start sets the
 * time of the next one.
 */
#include "npc/companions/LocalAiSubBehaviourCompanionRoaming.h"

#include <memory>

#include "avatars/CompanionView.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "npc/companions/RoamingAiAction.h"

namespace tolvan {

std::string_view LocalAiStateName(CompanionRoamingState state) {
    return state == CompanionRoamingState::ROAMING ? "ROAMING" : "DONE";
}

void LocalAiSubBehaviourCompanionRoaming::Awake() {
    // The first walk comes 5 to 20 seconds after waking; a random value of 0.5 gives 12.5. The
    // spread keeps companions from setting off together.
    earliestNextRoamingTime = engine::Time::realtimeSinceStartup() + 5.0f + engine::Random::Value() * 15.0f;
}

bool LocalAiSubBehaviourCompanionRoaming::Init() {
    const CompanionView* view = companion.Get();
    if (view != nullptr && view->IsEquippedByMe()) return false;
    if (state == CompanionRoamingState::ROAMING) return false;
    if (engine::Time::realtimeSinceStartup() < earliestNextRoamingTime) return false;
    SetState(CompanionRoamingState::ROAMING);
    return true;
}

void LocalAiSubBehaviourCompanionRoaming::DoAction() {
    if (state != CompanionRoamingState::ROAMING || ActionInProgress()) return;
    // Once a walk has moved this time forward, later calls queue nothing until it is reached.
    if (engine::Time::realtimeSinceStartup() < earliestNextRoamingTime) return;
    CompanionView* view = companion.Get();
    if (view == nullptr) return;
    auto action = std::make_shared<RoamingAiAction>(*view, MinRoamingDistance, MaxRoamingDistance);
    const engine::Handle<LocalAiSubBehaviourCompanionRoaming> self(this);
    action->OnStart.Subscribe(Delegate<float>::WithKey(Delegate<float>::NewKey(), [self](float nextTime) {
        if (auto* roaming = self.Get()) roaming->earliestNextRoamingTime = nextTime;
    }));
    QueueAction(std::move(action));
}

}  // namespace tolvan
