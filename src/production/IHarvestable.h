#pragma once

// An object a farmer works on with a tool (trees, rocks, fed animals, plots): what the
// farmer's movement, the interaction procedure and the progress bar drive it through.

#include <cstdint>
#include <optional>

#include "engine/math/Math.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Template.h"

namespace tolvan {

class FarmerView;
struct InteractionStats;

class IHarvestable {
public:
    virtual ~IHarvestable() = default;

    virtual bool HasPendingPlayerInteractionRequest() const { return false; }
    // The farmer's tool-use clip for this object; none for the default.
    virtual engine::AnimationClipRef ToolUseAnim() const { return nullptr; }
    virtual engine::Template ToolImpactEffectOverride() const { return {}; }
    // Where the object stands in the world.
    virtual engine::Vector3 Position() const = 0;
    virtual engine::Vector3 InteractorPosition(const FarmerView* /*farmer*/) const { return Position(); }
    virtual engine::Quaternion InteractorRotation(const FarmerView* /*farmer*/) const { return {}; }
    // The object's harvest state; none for objects that keep none.
    virtual InteractionStats* Stats() { return nullptr; }
    virtual void PlayToolImpactEffect() {}
    virtual void PlayToolSoundEffect() {}
    virtual void EnableClickColliders(bool /*enable*/) {}
    virtual void JoinInteraction(FarmerView* /*farmer*/) {}

    // The tool kind its record asks for; none for objects that are not harvestable views.
    virtual std::optional<int32_t> ToolType() const { return std::nullopt; }
    // The record's energy cost of one interaction; 0 for objects that are not harvestable views.
    virtual int32_t EnergyCost() const { return 0; }
    // Cooperative objects always use up one interaction and return to full energy.
    virtual bool IsCooperative() const { return false; }
    // Whether the progress bar stays away for this object.
    virtual bool HidesProgressBar() const { return false; }
    // The in-process look of a procedure that starts.
    virtual void TriggerInteractionProcessAnim() {}
    // The harvest state after the local farmer's predicted end of an interaction: the
    // procedure has worked out the energy left.
    virtual void ApplyPredictedEnergy(int32_t /*energy*/) {}
};

}  // namespace tolvan
