/*
 * Sends an NPC away when the step is deactivated and puts it at its final position on arrival.
 * Deactivation waits for the scene, HandleNpcMovement finds the NPC and starts the walk, and the
 * arrival callback calls PlaceAtEnd. The step may be gone by then, so the callback owns copies of
 * the NPC handle and the position, and shares the avoidance value.
 */
#include "tutorial/elements/HandleAntagonistLeavingAddonElement.h"

#include <memory>
#include <string>

#include "core/Flag.h"
#include "core/Game.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/npcs/NpcView.h"
#include "tutorial/elements/NpcSteps.h"
#include "tutorial/elements/OptionalFieldReaders.h"

namespace tolvan {

using namespace tutorial_elements;

void HandleAntagonistLeavingAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = HandleAntagonistLeavingAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.HandleAntagonistLeavingAddonElement")
            .Base<TutorialAddonElement>()
            .Field("npcDescId", &E::npcDescId)
            .Field("destinationPosition", &E::destinationPosition)
            .Field("finalPosition", &E::finalPosition)
            .FieldWith("customNpcSpeed", [](E& e, const nlohmann::json& j,
                                            engine::ReadContext& c) { ReadOptional(e.customNpcSpeed, j, c); })
            .Field("stayInIdleAtDestination", &E::stayInIdleAtDestination);
        return true;
    }();
    (void)registered;
}

void HandleAntagonistLeavingAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // The NPC's walk outlives the tutorial's object: the handler holds only a weak handle.
    if (!walkOrdered) {
        // Set before the handler is added, because the handler can run at once when the scene is
        // already ready.
        walkOrdered = true;
        Game::IsSceneSyncCompleted().AddHandler([self = engine::Handle<HandleAntagonistLeavingAddonElement>(this)] {
            if (self) self->HandleNpcMovement();
        });
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

void HandleAntagonistLeavingAddonElement::HandleNpcMovement() {
    // The default of -1 means that no NPC is chosen, so this returns without a log entry.
    if (npcDescId < 0) return;
    NpcView* npc = FindNpc(npcDescId);
    if (npc == nullptr) {
        engine::Debug::Log("Skipping npc movement, due to npc not found with descId: " + std::to_string(npcDescId));
        return;
    }
    npcView = engine::Handle<NpcView>(npc);
    // The tutorial's object is usually gone when the NPC arrives: the arrival carries what
    // it needs itself.
    auto avoidance = std::make_shared<engine::ObstacleAvoidanceType>(initialAvoidance);
    // WalkNpc gets a reference to the same value that the arrival callback shares. What it stores
    // there during the call is therefore what the callback reads on arrival; a plain copy in the
    // capture would keep the value from before the call.
    WalkNpc(
        *npc, destinationPosition, customNpcSpeed, stayInIdleAtDestination,
        [walker = npcView, final = finalPosition, avoidance,
         self = engine::Handle<HandleAntagonistLeavingAddonElement>(this)] {
            PlaceAtEnd(walker.Get(), final, *avoidance, self.Get());
        },
        *avoidance, *this);
    // Copied back so that HandleNpcReachedDestination works with the same avoidance type as the
    // callback.
    initialAvoidance = *avoidance;
}

// Does the arrival work from the step's own fields, so HandleNpcMovement has to have found the NPC
// first.
void HandleAntagonistLeavingAddonElement::HandleNpcReachedDestination() {
    PlaceAtEnd(npcView.Get(), finalPosition, initialAvoidance, this);
}

// Static, so that it can run without the step; context serves only the log. Creature and agent are
// both checked before anything changes, so if either is missing the NPC keeps its position, home
// and avoidance type.
void HandleAntagonistLeavingAddonElement::PlaceAtEnd(NpcView* npc, const engine::Vector3& final,
                                                     engine::ObstacleAvoidanceType avoidance,
                                                     const engine::Object* context) {
    CreatureBehaviour* creature = npc != nullptr ? npc->CreatureBehaviour() : nullptr;
    if (creature == nullptr) {
        engine::Debug::LogError("StopAI: No CreatureBehaviour found", context);
        return;
    }
    engine::NavMeshAgent* agent = creature->NavMeshAgent();
    if (agent == nullptr) {
        engine::Debug::LogError(
            "NavMeshAgent: Not found. Npcs now can block each other and never call OnDestinationReached", context);
        return;
    }
    npc->SetPosition(final, true);
    creature->SetRoamingHome(final, false);
    agent->obstacleAvoidanceType = avoidance;
}

}  // namespace tolvan
