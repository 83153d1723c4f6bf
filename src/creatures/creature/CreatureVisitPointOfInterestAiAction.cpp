/*
 * RunAction reserves a slot at the point, sends the agent to the slot's walk target and subscribes
 * to the point's done event. When the agent gets there, by walking or by being placed, Arrive
 * tells the point, which runs the interaction and later posts the event that ends this action. One
 * shared actor record stands for the visit throughout: the point is given it at each step, and the
 * event handler compares it. Cancelling hands the slot back early.
 */
#include "creatures/creature/CreatureVisitPointOfInterestAiAction.h"

#include <cmath>

#include "creatures/creature/CreatureAnimation.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "creatures/creature/PointOfInterestBase.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "world/navigation/NavMeshHelper.h"

namespace tolvan {

CreatureVisitPointOfInterestAiAction::CreatureVisitPointOfInterestAiAction(CreatureBehaviour& creature,
                                                                           PointOfInterestBase& poiBase)
    : CreatureAiAction(creature),
      poiBase(&poiBase),
      phApproach(creature.phApproachPoi),
      pointOfInterestOptions(creature.AiOptions().HasPointOfInterestOptions) {}

// Covers an action destroyed without having been cancelled or left as done, so its handler doesn't
// stay registered at the point.
CreatureVisitPointOfInterestAiAction::~CreatureVisitPointOfInterestAiAction() { Unsubscribe(); }

void CreatureVisitPointOfInterestAiAction::RunAction() {
    CreatureBehaviour* creature = Creature();
    PointOfInterestBase* point = poiBase.Get();
    engine::NavMeshAgent* agent = Agent();
    if (creature == nullptr || point == nullptr || agent == nullptr) {
        SetDone();
        return;
    }
    // The speed is remembered only when it is about to be changed.
    if (pointOfInterestOptions.CustomApproachWalkSpeed.Enabled) {
        RememberAgentSpeed();
        agent->speed = pointOfInterestOptions.CustomApproachWalkSpeed.Value;
    }
    actor = std::make_shared<PointOfInterestActor>();
    actor->Animator = creature->Animator();
    actor->NavMeshAgent = agent;
    actor->CreatureBehaviour = creature;
    actor->PhApproach = phApproach;
    actor->PoiOptions = pointOfInterestOptions;
    engine::Transform* walkTarget = nullptr;
    // On success walkTarget is set to a valid transform, falling back to the point's own, so it
    // can be dereferenced below.
    if (!point->TryReserveSlot(actor, walkTarget)) {
        const engine::Animator* animator = creature->Animator();
        engine::Debug::LogWarning("Creature " + (animator ? animator->gameObject()->name() : creature->name()) +
                                  " didn't get a free slot, although there should have been one. This shouldn't "
                                  "happen.");
        // Marking the action done keeps Cancel from calling FinishInteraction, which would start a
        // cooldown for a visit that never got a slot.
        SetDone();
        return;
    }
    CreatureAnimation::Play(Animator(), actor->PhApproach, pointOfInterestOptions.ApproachWalkAnim,
                            TriggerApproachPoiHash);
    // The callbacks hold a weak pointer because this action owns the move controller; a strong one
    // could keep both alive in a cycle. It works only while the action itself is owned by a
    // shared_ptr: otherwise the pointer is empty and the callbacks do nothing.
    const std::weak_ptr<CreatureVisitPointOfInterestAiAction> self = weak_from_this();
    // Position, rotation and the turn flag are copied, so the callbacks don't depend on the walk
    // target still existing when they run.
    const engine::Vector3 targetPosition = walkTarget->position();
    const engine::Quaternion targetRotation = walkTarget->rotation();
    const bool turn = point->ApplyWalkTargetRotationOnArrival;
    auto arrived = [self](NavMeshAgentMoveToController&) {
        if (const auto action = self.lock()) action->Arrive();
    };
    // Puts the agent on the target instead of letting it walk on, then continues as after a normal
    // arrival. The controller is killed first, even if the action is already gone.
    auto placed = [self, targetPosition, targetRotation, turn](NavMeshAgentMoveToController& controller) {
        controller.Kill();
        const auto action = self.lock();
        if (!action) return;
        if (engine::NavMeshAgent* moved = action->Agent()) {
            moved->Warp(targetPosition);
            if (turn) moved->transform()->SetRotation(targetRotation);
        }
        action->Arrive();
    };
    move = NavMeshHelper::MoveAgentTo(*agent, targetPosition, turn, targetRotation, *creature, arrived, placed, placed);
    actionStarted = true;
    // The key identifies the handler, so Unsubscribe can build a matching one later without
    // keeping the lambda. Zero means not subscribed.
    subscriptionKey = PointOfInterestBase::OnInteractionDoneHandler::NewKey();
    point->OnInteractionDone.Subscribe(
        PointOfInterestBase::OnInteractionDoneHandler::WithKey(subscriptionKey, [self](const PoiActorPtr& finished) {
            const auto action = self.lock();
            // The event is posted for each visitor of the point, so another creature's finish must
            // not end this visit.
            if (action && finished == action->actor) action->SetDone();
        }));
}

void CreatureVisitPointOfInterestAiAction::Arrive() {
    // A callback may still come in after the visit was cancelled or finished; reporting the
    // arrival then could start an interaction for an actor without a slot.
    if (isCancelled || isDone) return;
    PointOfInterestBase* point = poiBase.Get();
    if (point == nullptr) {
        const engine::Animator* animator = actor->Animator.Get();
        engine::Debug::LogWarning((animator ? animator->gameObject()->name() : std::string()) +
                                  " reached destination looks like it was destroyed...");
        SetDone();
        return;
    }
    point->OnTargetDestinationReached(actor);
}

void CreatureVisitPointOfInterestAiAction::Cancel() {
    CreatureAiAction::Cancel();
    // The walk is stopped before the slot is given back, so no arrival follows for a slot that may
    // be someone else's by then.
    if (move && !move->killed) move->Kill();
    // A finished visit has already opened its slot and started the cooldown; finishing it again
    // would restart the cooldown.
    if (PointOfInterestBase* point = poiBase.Get(); point != nullptr && actor && !isDone) {
        point->FinishInteraction(actor);
    }
    Unsubscribe();
}

void CreatureVisitPointOfInterestAiAction::OnExit() {
    CreatureAiAction::OnExit();
    if (isDone) Unsubscribe();
}

void CreatureVisitPointOfInterestAiAction::Unsubscribe() {
    // Makes repeated calls harmless, since Cancel, OnExit and the destructor can follow one
    // another.
    if (subscriptionKey == 0) return;
    if (PointOfInterestBase* point = poiBase.Get()) {
        point->OnInteractionDone.Unsubscribe(
            PointOfInterestBase::OnInteractionDoneHandler::WithKey(subscriptionKey, [](const PoiActorPtr&) {}));
    }
    subscriptionKey = 0;
}

}  // namespace tolvan
