/*
 * Holds the settings of a creature's local AI: gait clips and speeds at the top level, and one
 * nested record per behaviour, each paired with a bool that turns the behaviour on. The nested
 * records carry values even while their bool is off, so readers have to test the bool first. The
 * methods only answer questions about the values; they correct nothing.
 */
#pragma once

// The configuration of a creature's local AI, with the defaults of a freshly made record.

#include <cstdint>

#include "world/desc/OptionalAnimationClip.h"
#include "world/desc/OptionalFloat.h"
#include "creatures/WeightedAnimClips.h"
#include "creatures/creature/PoiCreatureLabel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"

namespace tolvan {

enum class TurnDirectionOption : std::int32_t { DontTurn = 0, TurnToPlayer = 1, TurnToCamera = 2 };

struct IdleOptionsData {
    std::int32_t IdleProbabilityWeight = 1;
    OptionalFloat CustomIdleAnimLengthInSecs;
    bool HasIdleAnims = true;
    WeightedAnimClips WeightedIdleAnims;

    // Also true when there is nothing to check, with idle clips switched off or an empty list; a
    // single entry without a clip makes it false.
    bool HasSetAllIdleAnims() const {
        if (!HasIdleAnims) return true;
        for (const WeightedAnimClip& entry : WeightedIdleAnims.WeightedClips) {
            if (!entry.Clip) return false;
        }
        return true;
    }
};

struct RoamOptionsData {
    bool DisableInTutorial = false;
    float RoamProbabilityWeight = 1.0f;
    OptionalFloat CustomRoamWalkSpeed;
    engine::Vector2 MinMaxRoamingDistance{2.0f, 5.0f};
    // Holds a distance, not just a yes or no: Value is the limit and counts only while Enabled is
    // set.
    OptionalFloat HasMaxAllowedRoamDistanceFromOrigin;
    OptionalAnimationClip CustomRoamWalkAnim;
    bool ForceIdleAfterRoaming = false;
    bool DontStopOnAnimalRepellentLayer = false;

    // Checks for the design tools.
    bool MaxOriginDistanceGreaterThanMinimumRoamingDistance() const {
        // With the default range of 2 to 5, a limit of 2 passes and 1.5 fails; a disabled limit
        // passes.
        return !HasMaxAllowedRoamDistanceFromOrigin.Enabled ||
               HasMaxAllowedRoamDistanceFromOrigin.Value >= MinMaxRoamingDistance.x;
    }
    bool MaxOriginDistanceBeyondMinimumRoamingDistance() const {
        // Fails for a limit inside the roaming range, ends included. With 2 to 5, a limit of 3
        // gives false and 6 gives true; 1.5 is true here as well, and it is the check above that
        // fails it.
        const float limit = HasMaxAllowedRoamDistanceFromOrigin.Value;
        return !HasMaxAllowedRoamDistanceFromOrigin.Enabled || limit < MinMaxRoamingDistance.x ||
               limit > MinMaxRoamingDistance.y;
    }
};

struct FollowOptionsData {
    OptionalFloat CustomFollowWalkSpeed;
    engine::Vector2 FollowStartStopReactionDistance{2.0f, 3.0f};
    float KeepDistanceFromPlayerWhileFollowing = 1.0f;
    bool HasFollowWalkAnim = true;
    engine::AnimationClipRef FollowWalkAnim;
};

struct WillFleeOptionsData {
    OptionalFloat CustomFleeRunSpeed;
    float FleeReactionDistance = 2.0f;
    engine::Vector2 MinMaxFleeDistance{2.0f, 3.0f};
    bool HasFleeRunAnim = true;
    engine::AnimationClipRef FleeRunAnim;
};

struct HasClickReactionOptionsData {
    engine::AnimationClipRef ClickReactionAnim;
    TurnDirectionOption TurnTowards = TurnDirectionOption::DontTurn;
    bool HasAClickCollider() const { return true; }
};

struct HasPointOfInterestOptionsData {
    ::tolvan::PoiCreatureLabel PoiCreatureLabel = PoiCreatureLabel::None;
    bool DisableInTutorial = false;
    engine::AnimationClipRef ApproachWalkAnim;
    OptionalFloat CustomApproachWalkSpeed;
    engine::AnimationClipRef IdleAnim;
};

struct HasFeedingOptionsData {
    engine::AnimationClipRef FeedingAnim;
    engine::AnimationClipRef SatisfiedIdleAnim;
};

struct CreatureAiOptions {
    // The Enabled flags of this clip and RunAnim also select the gait in
    // CreatureAiAction::ApplyChaseSpeed: the run values if RunAnim is enabled, else the walk
    // values if this one is.
    OptionalAnimationClip WalkAnim;
    float WalkSpeed = 0.8f;
    float WalkAcceleration = 100.0f;
    OptionalAnimationClip RunAnim;
    float RunSpeed = 3.0f;
    float RunAcceleration = 100.0f;
    bool CanIdle = true;
    IdleOptionsData IdleOptions;
    bool CanRoam = false;
    RoamOptionsData RoamOptions;
    bool WillFollowPlayer = false;
    FollowOptionsData FollowOptions;
    bool WillFleeFromPlayer = false;
    WillFleeOptionsData FleeOptionsData;
    bool HasClickReaction = false;
    HasClickReactionOptionsData HasClickReactionOptions;
    bool CanVisitPointsOfInterest = false;
    HasPointOfInterestOptionsData HasPointOfInterestOptions;
    bool CanBeFed = false;
    HasFeedingOptionsData HasFeedingOptions;

    bool IsWalkAnimEnabled() const { return WalkAnim.Enabled; }
    bool IsRunAnimEnabled() const { return RunAnim.Enabled; }
};

}  // namespace tolvan
