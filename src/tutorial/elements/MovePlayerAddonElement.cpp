/*
 * Sends either the own farmer or an NPC to a point once the scene is ready, with npcDescId
 * choosing between them. The farmer's arrival comes as a game event and is checked by distance,
 * the NPC's as a callback from its walk; both end in Reached, which unlocks and advances a
 * blocking step. Deactivation gives back whatever the walk took: the lock, the farmer's movement,
 * or the NPC's AI and obstacle avoidance.
 */
#include "tutorial/elements/MovePlayerAddonElement.h"

#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcView.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/NpcSteps.h"
#include "tutorial/elements/OptionalFieldReaders.h"
#include "ui/kernel/LockManager.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

using namespace tutorial_elements;

namespace {

constexpr const char* NoAgent =
    "NavMeshAgent: Not found. Npcs now can block each other and never call OnDestinationReached";

}  // namespace

void MovePlayerAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = MovePlayerAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.MovePlayerAddonElement")
            .Base<TutorialAddonElement>()
            .Field("destinationPosition", &E::destinationPosition)
            .Field("blockUntilReached", &E::blockUntilReached)
            .Field("npcDescId", &E::npcDescId)
            .FieldWith("customNpcSpeed", [](E& e, const nlohmann::json& j,
                                            engine::ReadContext& c) { ReadOptional(e.customNpcSpeed, j, c); })
            .Field("onReachDestinationRotation", &E::onReachDestinationRotation);
        return true;
    }();
    (void)registered;
}

void MovePlayerAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    hasReachedDestination = false;
    WhenSceneReady(*this, [this] { OnSceneReady(); });
}

void MovePlayerAddonElement::OnSceneReady() {
    if (blockUntilReached) Locks().LockAll = true;
    if (npcDescId < 0) {
        FarmerView* me = Game::Me().Get();
        LevelController* level = Game::LevelController().Get();
        if (me == nullptr || level == nullptr) return;
        // The walk is ordered while movement is allowed, and only then is movement taken away.
        me->AllowMovement();
        level->MoveFarmerTo(destinationPosition, engine::Handle<ObjView>(), 0.0f, false, maxDistance, nullptr);
        // The player cannot send the farmer elsewhere on the way.
        me->DisallowMovement();
        // A step that does not block needs no arrival event: IsFinished() is true from the start,
        // and the farmer gets movement back on deactivation.
        if (blockUntilReached)
            playerReached = EventSubscription::Listen<TolvanEvent::PlayerReachedDestination>(
                Game::EventBus(), [this] { OnPlayerReachedDestination(); });
        return;
    }
    NpcView* npc = FindNpc(npcDescId);
    if (npc == nullptr) {
        engine::Debug::Log("Skipping npc movement, due to npc not found with descId: " + std::to_string(npcDescId));
        return;
    }
    npcView = engine::Handle<NpcView>(npc);
    // The callback holds a handle instead of a bare pointer because the walk can outlast this
    // step. An arrival after the step has gone or ended is dropped.
    WalkNpc(
        *npc, destinationPosition, customNpcSpeed, true,
        [self = engine::Handle<MovePlayerAddonElement>(this)] {
            if (self && self->IsActive()) self->OnNpcReachedDestination();
        },
        initialAvoidance, *this);
}

// The event may belong to another walk, so the farmer's position decides. For a destination of
// (10, 0, 5), a farmer at (11, 0, 6) is about 1.4 away and counts; one at (13, 0, 5) is 3 away, so
// the step keeps waiting. Later events are ignored once the arrival is recorded.
void MovePlayerAddonElement::OnPlayerReachedDestination() {
    FarmerView* me = Game::Me().Get();
    if (hasReachedDestination || me == nullptr ||
        engine::Vector3::Distance(me->transform()->position(), destinationPosition) > maxDistance)
        return;
    me->AllowMovement();
    Reached();
}

// Stops the AI so that the NPC stays put, and restores its obstacle avoidance. Reached() runs even
// if the creature behaviour is missing, so a blocking step does not hang on it.
void MovePlayerAddonElement::OnNpcReachedDestination() {
    CreatureBehaviour* creature = npcView ? npcView->CreatureBehaviour() : nullptr;
    if (creature == nullptr) {
        engine::Debug::LogError("StopAI: No CreatureBehaviour found", this);
    } else {
        creature->StopAi(true, true);
        if (engine::NavMeshAgent* agent = creature->NavMeshAgent()) agent->obstacleAvoidanceType = initialAvoidance;
        else engine::Debug::LogError(NoAgent, this);
    }
    // 0 is a real angle here and is applied; the default of -1 is not.
    if (onReachDestinationRotation >= 0.0f && npcView)
        npcView->transform()->SetEulerAngles(engine::Vector3(0.0f, onReachDestinationRotation, 0.0f));
    Reached();
}

void MovePlayerAddonElement::Reached() {
    // Recorded before Advance, since IsFinished() reads it for a blocking step.
    hasReachedDestination = true;
    if (blockUntilReached) {
        Locks().LockAll = false;
        Advance(*this);
    }
}

// Also covers a walk broken off before arrival. The NPC's AI is started again because arrival
// stopped it, and the avoidance remembered by WalkNpc is put back.
void MovePlayerAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        if (blockUntilReached) Locks().LockAll = false;
        if (npcDescId < 0) {
            if (FarmerView* me = Game::Me().Get()) me->AllowMovement();
            playerReached.Reset();
        } else if (CreatureBehaviour* creature = npcView ? npcView->CreatureBehaviour() : nullptr) {
            creature->StartAi();
            if (engine::NavMeshAgent* agent = creature->NavMeshAgent()) agent->obstacleAvoidanceType = initialAvoidance;
        } else {
            engine::Debug::LogError("StartAi: No CreatureBehaviour found", this);
        }
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
