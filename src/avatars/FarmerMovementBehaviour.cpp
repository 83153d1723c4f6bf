#include "avatars/FarmerMovementBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "avatars/ActorDesc.h"
#include "avatars/FarmerView.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan {

namespace {
constexpr float kDefaultWalkSpeed = 3.0f;
}

void FarmerMovementBehaviour::WalkTo(const engine::Vector3& target_, float requiredVicinity,
                                     engine::Handle<ObjView> /*destinationView*/, std::function<void()> onReached_,
                                     float interactionDistance, bool /*drawPath*/, float equalDistanceThreshold) {
    target = target_;
    // The farmer stops at the interaction distance when it is given, else at the vicinity.
    stopDistance = std::max(interactionDistance > 0.0f ? interactionDistance : requiredVicinity * 0.5f,
                            std::sqrt(equalDistanceThreshold) * 0.1f);
    onReached = std::move(onReached_);
    walking = true;
}

float FarmerMovementBehaviour::WalkSpeed() const {
    const auto* farmer = GetComponent<FarmerView>();
    const auto* desc = farmer != nullptr ? dynamic_cast<const ActorDesc*>(farmer->ObjDesc.get()) : nullptr;
    return desc != nullptr && desc->actorStats.walkSpeed > 0.0f ? desc->actorStats.walkSpeed : kDefaultWalkSpeed;
}

void FarmerMovementBehaviour::StopWalking(bool transitionToIdle) {
    walking = false;
    onReached = nullptr;
    ActorMovementBehaviour::StopWalking(transitionToIdle);
}

void FarmerMovementBehaviour::Update() {
    ActorMovementBehaviour::Update();
    if (!walking) return;
    engine::Transform* placed = transform();
    engine::Vector3 offset = target - placed->position();
    offset.y = 0.0f;
    const float distance = offset.magnitude();
    const float step = WalkSpeed() * engine::Time::deltaTime();
    if (distance - step > stopDistance) {
        placed->SetPosition(placed->position() + offset * (step / distance));
        return;
    }
    if (distance > stopDistance)
        placed->SetPosition(placed->position() + offset * ((distance - stopDistance) / distance));
    walking = false;
    std::function<void()> reached = std::move(onReached);
    onReached = nullptr;
    if (reached) reached();
}

}  // namespace tolvan
