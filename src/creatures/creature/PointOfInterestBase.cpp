/*
 * Keeps a global list of the points creatures can visit, and the slots and cooldowns of each one.
 * A visit runs from Open to Reserved in TryReserveSlot, to Filled on arrival and back to Open in
 * FinishInteraction, which also starts the cooldown and posts the done event. Subclasses supply
 * the interaction itself and call FinishInteraction when it is over. Disabling or moving a point
 * ends its visits, and the list has to be kept in step with that.
 */
#include "creatures/creature/PointOfInterestBase.h"

#include <algorithm>

#include "core/Flag.h"
#include "core/Game.h"
#include "creatures/creature/CreatureBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan {

std::vector<engine::Handle<PointOfInterestBase>>& PointOfInterestBase::AllPointsOfInterest() {
    // Created on first use, so it doesn't depend on the order in which static objects are
    // initialised.
    static std::vector<engine::Handle<PointOfInterestBase>> points;
    return points;
}

void PointOfInterestBase::Awake() {
    // At least one slot exists even if zero or less was configured. Before this runs the slot list
    // is empty and neither admits nor reserves for anyone.
    InteractionSlots = std::clamp(InteractionSlots, 1, MaxInteractionSlots);
    interactionSlotsStates.assign(InteractionSlots, {});
}

void PointOfInterestBase::OnEnable() {
    engine::Debug::Log("Point of interest " + gameObject()->name() + " enabled");
    // A building preview is never listed and tells no creature, so none walks to it.
    if (modelIsBuildingModePreview) return;
    AllPointsOfInterest().emplace_back(this);
    TellCreatures();
}

void PointOfInterestBase::OnDisable() {
    if (modelIsBuildingModePreview) return;
    // Unlisted before the visits end, so a handler of the done event no longer finds this point in
    // the list.
    Unlist();
    FinishInteractionForAllActors();
}

void PointOfInterestBase::OnDestroy() { Unlist(); }

void PointOfInterestBase::Unlist() {
    auto& all = AllPointsOfInterest();
    // Also sweeps out handles whose point is gone, whoever calls it.
    std::erase_if(all,
                  [this](const engine::Handle<PointOfInterestBase>& point) { return !point || point.Get() == this; });
}

void PointOfInterestBase::TellCreatures() {
    // Creatures aren't told of points that appear while the loading screen still exists; those
    // points are listed all the same.
    if (!Game::IsLoadingScreenDestroyed().IsTrue()) return;
    for (CreatureBehaviour* creature : engine::GameObject::FindObjectsOfType<CreatureBehaviour>()) {
        creature->OnNewPointOfInterestSpawned(*this);
    }
}

// The cooldown is over at exactly the stored time. A creature without an entry has none running.
bool PointOfInterestBase::IsCoolingDown(const CreatureBehaviour& creature, float now) const {
    if (cooldownType == CooldownType::Global) return timeNextInteractionAllowedGlobally > now;
    for (const CreatureCooldown& entry : timeNextInteractionAllowedPerCreature) {
        if (entry.Creature.Get() == &creature) return entry.Until > now;
    }
    return false;
}

bool PointOfInterestBase::Admits(const CreatureBehaviour& creature) const {
    if (UseCreatureWhitelist && std::find(WhitelistedCreatures.begin(), WhitelistedCreatures.end(),
                                          creature.PoiCreatureLabel()) == WhitelistedCreatures.end()) {
        return false;
    }
    const float squared = engine::Vector3(creature.transform()->position() - transform()->position()).sqrMagnitude();
    // The edge is outside: with a radius of 5, a creature 3 and 4 units off along two axes gives
    // 25 < 25, which is false. Written as a negation, the test also turns away a NaN distance.
    if (!(squared < attractionRadius * attractionRadius)) return false;
    if (IsCoolingDown(creature, engine::Time::realtimeSinceStartup())) return false;
    return std::any_of(interactionSlotsStates.begin(), interactionSlotsStates.end(),
                       [](const auto& slot) { return slot.State == PointOfInterestInteractionSlot::SlotState::Open; });
}

bool PointOfInterestBase::AllowInteraction(const CreatureBehaviour& creature) const {
    // The chance is drawn anew on each call and only for an admitted creature, so asking twice can
    // give two answers.
    return Admits(creature) && engine::Random::Value() <= interactionProbability;
}

// Takes the first open slot by index and reserves it before the walk begins, so two creatures
// can't head for the same one. On false, walkTarget is null.
bool PointOfInterestBase::TryReserveSlot(const PoiActorPtr& poiActor, engine::Transform*& walkTarget) {
    for (std::size_t i = 0; i < interactionSlotsStates.size(); ++i) {
        PointOfInterestInteractionSlot& slot = interactionSlotsStates[i];
        if (slot.State != PointOfInterestInteractionSlot::SlotState::Open) continue;
        slot.SetToReservedState(poiActor);
        walkTarget = i < InteractionWalkTargetPositions.size() ? InteractionWalkTargetPositions[i].Get() : nullptr;
        // A slot without a walk target is at the point itself.
        if (walkTarget == nullptr) walkTarget = transform();
        return true;
    }
    walkTarget = nullptr;
    return false;
}

void PointOfInterestBase::OnTargetDestinationReached(const PoiActorPtr& poiActor) {
    for (PointOfInterestInteractionSlot& slot : interactionSlotsStates) {
        // Only a slot still reserved for this actor may become filled. If none matches, the visit
        // is finished below, so the creature doesn't wait for an interaction that never starts.
        if (slot.State == PointOfInterestInteractionSlot::SlotState::Reserved && slot.IsOccupiedByCreature(poiActor)) {
            slot.SetToFilledState(poiActor);
            OnActorReadyForInteraction(poiActor);
            return;
        }
    }
    const engine::Animator* animator = poiActor->Animator.Get();
    engine::Debug::LogWarning((animator ? animator->gameObject()->name() : std::string()) +
                              " reached destination but no slot was reserved. This shouldn't happen.");
    FinishInteraction(poiActor);
}

// Frees the actor's slot, starts the cooldown and posts the event last, so handlers already see
// the open slot and the new cooldown. With a cooldown of 30 s, a visit ending at 100 s blocks the
// next until 130 s.
void PointOfInterestBase::FinishInteraction(const PoiActorPtr& poiActor) {
    for (PointOfInterestInteractionSlot& slot : interactionSlotsStates) {
        if (slot.IsOccupiedByCreature(poiActor)) slot.SetToOpenState();
    }
    const float until = engine::Time::realtimeSinceStartup() + cooldownInSeconds;
    if (cooldownType == CooldownType::Global) {
        timeNextInteractionAllowedGlobally = until;
    } else {
        // Entries of destroyed creatures go first. It keeps the list short, and a null creature
        // can't match a dead entry in the search below.
        std::erase_if(timeNextInteractionAllowedPerCreature,
                      [](const CreatureCooldown& entry) { return !entry.Creature; });
        const CreatureBehaviour* creature = poiActor->CreatureBehaviour.Get();
        auto found =
            std::find_if(timeNextInteractionAllowedPerCreature.begin(), timeNextInteractionAllowedPerCreature.end(),
                         [creature](const CreatureCooldown& entry) { return entry.Creature.Get() == creature; });
        if (found != timeNextInteractionAllowedPerCreature.end()) {
            found->Until = until;
        } else if (creature != nullptr) {
            timeNextInteractionAllowedPerCreature.push_back({poiActor->CreatureBehaviour, until});
        }
    }
    OnInteractionDone.Post(poiActor);
}

void PointOfInterestBase::FinishInteractionForAllActors() {
    // The actors are copied out because FinishInteraction opens slots and runs event handlers
    // while this loop is still going.
    std::vector<PoiActorPtr> actors;
    for (const PointOfInterestInteractionSlot& slot : interactionSlotsStates) {
        if (slot.OccupyingActor) actors.push_back(slot.OccupyingActor);
    }
    for (const PoiActorPtr& actor : actors) FinishInteraction(actor);
}

void PointOfInterestBase::OnBeginBuildingMovement() {
    // The subclass drops its running interactions first, so no timer is left to finish an actor
    // again after its visit has ended here.
    OnBuildingMoved();
    Unlist();
    FinishInteractionForAllActors();
}

void PointOfInterestBase::OnBuildingMoved(bool onlyMovedAndDone) {
    if (modelIsBuildingModePreview) return;
    // Removing before adding keeps the point in the list once, however often it is moved.
    Unlist();
    AllPointsOfInterest().emplace_back(this);
    if (onlyMovedAndDone) TellCreatures();
}

}  // namespace tolvan
