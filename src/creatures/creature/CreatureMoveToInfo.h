/*
 * Describes one forced move: where to, how fast, whom to tell and what comes next. The
 * constructors differ only in which optional parts they take, and all pass through the first one.
 * The move action reads the finished request while it runs, and the behaviour takes the follow-up
 * state from it.
 */
#pragma once

// A forced move of a creature (NPC views, flee areas, tutorial steps), handed to it as the
// context of WALK_TO_DESTINATION.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "creatures/creature/CreatureAiOptions.h"
#include "creatures/creature/CreatureState.h"
#include "engine/math/Math.h"

namespace tolvan {

// Selects which of the creature's speed, acceleration and clip settings the move uses.
enum class CreatureMoveMode : std::int32_t { Walk = 0, Run = 1 };

// A callback for coming near the destination, measured along the remaining path. The callback may
// be empty, as it is tested before the call.
struct OnDistanceReached {
    OnDistanceReached(float triggerDistance, std::function<void()> onDistanceReached)
        : TriggerDistance(triggerDistance), OnDistanceReachedAction(std::move(onDistanceReached)) {}
    float TriggerDistance = 0.0f;
    std::function<void()> OnDistanceReachedAction;
};

struct CreatureMoveToInfo {
    // Sets the parts every move has and leaves the custom speed and the distance trigger at their
    // defaults. A new required field belongs here, since the other constructors delegate to this
    // one.
    CreatureMoveToInfo(const engine::Vector3& destination, bool stayInIdleAtDestination,
                       std::function<void()> destinationReachedCallback, CreatureMoveMode moveMode,
                       CreatureState nextState)
        : Destination(destination),
          MoveMode(moveMode),
          StayInIdleAtDestination(stayInIdleAtDestination),
          DestinationReachedCallback(std::move(destinationReachedCallback)),
          NextState(nextState) {}
    CreatureMoveToInfo(const engine::Vector3& destination, bool stayInIdleAtDestination,
                       std::function<void()> destinationReachedCallback,
                       std::shared_ptr<::tolvan::OnDistanceReached> distanceReachedCallback, CreatureState nextState,
                       CreatureMoveMode moveMode, OptionalFloat hasCustomMoveSpeed)
        : CreatureMoveToInfo(destination, stayInIdleAtDestination, std::move(destinationReachedCallback), moveMode,
                             nextState) {
        // Assigned in the body because a delegating constructor cannot have member initialisers of
        // its own.
        OnDistanceReached = std::move(distanceReachedCallback);
        HasCustomMoveSpeed = hasCustomMoveSpeed;
    }
    // For callers that want only the distance trigger: the reached callback stays empty, and
    // arrival is then not reported.
    CreatureMoveToInfo(const engine::Vector3& destination, bool stayInIdleAtDestination,
                       std::shared_ptr<::tolvan::OnDistanceReached> distanceReachedCallback, CreatureMoveMode moveMode,
                       CreatureState nextState)
        : CreatureMoveToInfo(destination, stayInIdleAtDestination, std::function<void()>{}, moveMode, nextState) {
        OnDistanceReached = std::move(distanceReachedCallback);
    }
    // An OptionalFloat that is not enabled leaves the speed to the move mode.
    CreatureMoveToInfo(const engine::Vector3& destination, bool stayInIdleAtDestination,
                       std::function<void()> destinationReachedCallback, CreatureMoveMode moveMode,
                       OptionalFloat hasCustomMoveSpeed, CreatureState nextState)
        : CreatureMoveToInfo(destination, stayInIdleAtDestination, std::move(destinationReachedCallback), moveMode,
                             nextState) {
        HasCustomMoveSpeed = hasCustomMoveSpeed;
    }
    CreatureMoveToInfo(const engine::Vector3& destination, bool stayInIdleAtDestination,
                       std::function<void()> destinationReachedCallback, CreatureMoveMode moveMode,
                       float customWalkSpeed, CreatureState nextState)
        : CreatureMoveToInfo(destination, stayInIdleAtDestination, std::move(destinationReachedCallback), moveMode,
                             nextState) {
        // This overload always enables the custom speed, whatever its value, and it applies to
        // running as well as walking.
        HasCustomMoveSpeed = {true, customWalkSpeed};
    }

    engine::Vector3 Destination;
    CreatureMoveMode MoveMode = CreatureMoveMode::Walk;
    // When true, the creature idles on arrival and the move action does not mark itself done
    // there.
    bool StayInIdleAtDestination = false;
    std::function<void()> DestinationReachedCallback;
    OptionalFloat HasCustomMoveSpeed;
    // Queued behind the move action as the state to switch to.
    CreatureState NextState = CreatureState::DECIDING;
    // Null means no trigger. The member has the same name as its type and hides it inside this
    // struct, hence the full ::tolvan:: qualification.
    std::shared_ptr<::tolvan::OnDistanceReached> OnDistanceReached;
};

}  // namespace tolvan
