#pragma once

// A spot that attracts creatures: a creature within its attraction radius may walk to one of
// its interaction slots and interact there for a while. This base keeps the registry of all
// points, the admission rules, the slots and the cooldowns. Local presentation only.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/events/LocalEvent.h"
#include "creatures/creature/PoiCreatureLabel.h"
#include "creatures/creature/PointOfInterestActor.h"
#include "creatures/creature/PointOfInterestInteractionSlot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace tolvan::engine {
class Transform;
}

namespace tolvan {

class PointOfInterestBase : public engine::Component {
public:
    enum class CooldownType : std::int32_t { PerCreature = 0, Global = 1 };

    static std::vector<engine::Handle<PointOfInterestBase>>& AllPointsOfInterest();
    static constexpr const char* triggerPoiActorInteractionHash = "TriggerPoiInteraction";
    static constexpr const char* phPoiCharInteraction = "ph_poi_actor_interaction";
    static constexpr const char* phPoiAction = "ph_poi_action";
    static constexpr const char* animHashBoolEnablePoiAction = "EnablePoiAction";
    static constexpr int MaxInteractionSlots = 10;

    bool UseCreatureWhitelist = false;
    std::vector<PoiCreatureLabel> WhitelistedCreatures;
    float interactionProbability = 0.2f;
    float attractionRadius = 5.0f;
    float cooldownInSeconds = 15.0f;
    CooldownType cooldownType = CooldownType::PerCreature;
    bool ApplyWalkTargetRotationOnArrival = true;
    std::int32_t InteractionSlots = 1;
    std::vector<engine::Handle<engine::Transform>> InteractionWalkTargetPositions;
    using OnInteractionDoneHandler = Delegate<const PoiActorPtr&>;
    LocalEvent<const PoiActorPtr&> OnInteractionDone;

    float AttractionRadius() const { return attractionRadius; }
    bool AllowInteraction(const CreatureBehaviour& creatureBehaviour) const;
    // AllowInteraction without the chance draw: whitelist, distance, cooldown and a free slot.
    bool Admits(const CreatureBehaviour& creatureBehaviour) const;
    virtual bool TryReserveSlot(const PoiActorPtr& poiActor, engine::Transform*& interactionWalkTargetPosition);
    void OnTargetDestinationReached(const PoiActorPtr& poiActor);
    void FinishInteraction(const PoiActorPtr& poiActor);
    void FinishInteractionForAllActors();
    virtual void OnActorReadyForInteraction(const PoiActorPtr& poiActor) = 0;

    // The building around the point starts moving: the point leaves the registry and ends
    // every interaction.
    void OnBeginBuildingMovement();
    // The move ended; a plain move (not a rotation, after which the building is replaced)
    // tells the creatures about the point again.
    void OnBuildingMoved(bool onlyMovedAndDone);

    const std::vector<PointOfInterestInteractionSlot>& InteractionSlotsStates() const { return interactionSlotsStates; }
    void MarkAsBuildingModePreview() { modelIsBuildingModePreview = true; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The point's own reaction to the start of a move.
    virtual void OnBuildingMoved() = 0;

private:
    bool IsCoolingDown(const CreatureBehaviour& creature, float now) const;
    void Unlist();
    void TellCreatures();

    struct CreatureCooldown {
        engine::Handle<CreatureBehaviour> Creature;
        float Until = 0.0f;
    };
    float timeNextInteractionAllowedGlobally = 0.0f;
    // Keyed by weak handle, so a creature made where a dead one was inherits nothing; gone
    // creatures are dropped whenever a cooldown starts.
    std::vector<CreatureCooldown> timeNextInteractionAllowedPerCreature;
    bool modelIsBuildingModePreview = false;
    std::vector<PointOfInterestInteractionSlot> interactionSlotsStates;
};

}  // namespace tolvan
