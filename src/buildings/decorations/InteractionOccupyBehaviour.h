#pragma once

// A decoration the farmer occupies: the farmer gets into one of its slots (lerping or
// hopping in, or by a clip), stays in a looping animation with the object's own animation
// and sound until a tap, the sound, a number of loops or a time-out ends it, and gets out
// again. Several farmers may share it when the template allows. Local presentation only:
// nothing is sent, and only this client sees it.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "buildings/IBuildingCustomInteractionBehaviour.h"
#include "creatures/creature/CreatureAiOptions.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/math/Transform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "services/audio/AudioPlayerField.h"

namespace tolvan {

enum class MultiUserSetting : int32_t { No = 0, Yes = 1 };
enum class ObjectApproachMode : int32_t { GetAsCloseAsPossible = 0, MoveToClosestGivenTransform = 1 };
enum class InteractionStartMode : int32_t { LerpToTargetTransform = 0, PlayAnimationClip = 1, NoStartPhase = 2 };
enum class LoopEndConditionMode : int32_t { PlayerTap = 0, PlayerTapOrAudioEnds = 1, AmountOfLoops = 2, Timeout = 3 };
enum class InteractionFinishMode : int32_t { LerpBack = 0, AnimationClip = 1, TeleportToStartPosition = 2 };
enum class InteractionObjectState : int32_t { Idling = 0, Starting = 1, Looping = 2 };

class InteractionOccupyBehaviour : public engine::Component, public IBuildingCustomInteractionBehaviour {
public:
    static constexpr float ApproachMargin = 0.15f;
    static constexpr float ApproachStep = 0.5f;
    static constexpr const char* StartPlaceholder = "ph_deco_interaction_start";
    static constexpr const char* LoopPlaceholder = "ph_deco_interaction_loop";
    static constexpr const char* FinishPlaceholder = "ph_deco_interaction_finish";
    static constexpr const char* TriggerStart = "TriggerDecoObjectInteractionStart";
    static constexpr const char* TriggerLoop = "TriggerDecoObjectInteractionLoop";
    static constexpr const char* TriggerFinish = "TriggerDecoObjectInteractionFinish";
    static constexpr const char* TriggerIdle = "TriggerIdle";

    static engine::AnimationCurve DefaultHopCurve();
    static engine::AnimationCurve LinearCurve();

    engine::Handle<engine::Animator> objectAnimation;
    MultiUserSetting MultiUserSupport = MultiUserSetting::No;
    ObjectApproachMode ApproachMode = ObjectApproachMode::GetAsCloseAsPossible;
    OptionalFloat HasFailDistance;
    std::vector<engine::Handle<engine::Transform>> MoveTargets;
    InteractionStartMode StartMode = InteractionStartMode::LerpToTargetTransform;
    engine::AnimationClipRef StartClipFarmer;
    engine::AnimationClipRef StartClipObject;
    bool OrientToTarget = false;
    bool FarmerJumpsToTarget = false;
    engine::AnimationCurve AdditionalJumpHeightCurve = DefaultHopCurve();
    engine::AnimationCurve LerpProgressCurve = LinearCurve();
    float LerpDurationInSeconds = 0.25f;
    std::vector<engine::Handle<engine::Transform>> LerpTargets;
    engine::AnimationClipRef LoopClipFarmer;
    engine::AnimationClipRef LoopClipObject;
    AudioPlayerField LoopAudioPlayer;
    LoopEndConditionMode LoopEndCondition = LoopEndConditionMode::PlayerTap;
    uint16_t AmountOfLoops = 0;
    float LoopTimeout = 2.0f;
    InteractionFinishMode FinishMode = InteractionFinishMode::LerpBack;
    engine::AnimationClipRef FinishClipFarmer;
    engine::AnimationClipRef FinishClipObject;
    bool FarmerJumpsBack = false;
    engine::AnimationCurve AdditionalJumpBackHeightCurve = DefaultHopCurve();
    engine::AnimationCurve LerpBackProgressCurve = LinearCurve();
    float LerpBackDurationInSeconds = 0.25f;
    float DelayBeforeLerpStart = 0.0f;

    // IBuildingCustomInteractionBehaviour.
    engine::Vector3 GetInteractionPosition(const FarmerView* interactingFarmer, float objectRadius) override;
    bool Interact(FarmerView* farmerView) override;
    void OnBeginBuildingMovement() override;
    // The tap reaches the farmer's movement, which ends a tap-ended loop.
    void OnTap() override {}

    // Ends the farmer's interaction through its finish phase (a tap elsewhere, a walk).
    void RequestLeave(FarmerView* farmer);
    engine::Transform* GetClosestFreeInteractionSlot(const engine::Vector3& origin) const;
    void ClearSavedFarmerStates(FarmerView* farmer);

    InteractionObjectState ObjectState() const { return interactionObjectState; }
    bool IsOnObject(const FarmerView* farmer) const;
    int32_t FarmersOnObject() const { return static_cast<int32_t>(startPositions.size()); }

    // Lists the keys of the hop curve in the log, for whoever tunes a template. The engine's
    // curves are unweighted, which is what weights of one third draw.
    void Output() const;

    // Template checks; the running game does not call them.
    bool ApproachModeIsGetAsCloseAsPossible() const { return ApproachMode == ObjectApproachMode::GetAsCloseAsPossible; }
    bool ApproachModeIsMoveToClosestGivenTransform() const {
        return ApproachMode == ObjectApproachMode::MoveToClosestGivenTransform;
    }
    bool StartAnimModeIsLerpToTargetTransform() const { return StartMode == InteractionStartMode::LerpToTargetTransform; }
    bool StartAnimModeIsPlayAnimationClip() const { return StartMode == InteractionStartMode::PlayAnimationClip; }
    bool LoopEndConditionIsAmountOfLoops() const { return LoopEndCondition == LoopEndConditionMode::AmountOfLoops; }
    bool LoopEndConditionIsTimeout() const { return LoopEndCondition == LoopEndConditionMode::Timeout; }
    bool IsLoopClipFarmerLooping() const { return LoopClipFarmer != nullptr && LoopClipFarmer->loop; }
    bool IsLoopClipObjectLooping() const { return LoopClipObject != nullptr && LoopClipObject->loop; }
    bool InteractionFinishModeIsAnimationClip() const { return FinishMode == InteractionFinishMode::AnimationClip; }
    bool InteractionFinishModeIsLerpBack() const { return FinishMode == InteractionFinishMode::LerpBack; }
    bool IsAnimatorValid() const;

    void Awake() override;
    void OnDestroy() override;

private:
    using FarmerHandle = engine::Handle<FarmerView>;

    // A farmer whose view was destroyed mid-interaction holds no slot and no place.
    void ForgetDestroyedFarmers();
    // The farmer's end, and for the own farmer the tap that ends its stay.
    void ListenForLeaving(const FarmerHandle& farmer, bool local);
    std::function<void()> myCachedMoveActionThatTriggeredLeave;
    bool SlotNeeded() const;
    bool IsSlotFree(const engine::Transform* slot) const;
    engine::Transform* ClosestPoint(const std::vector<engine::Handle<engine::Transform>>& points,
                                    const engine::Vector3& origin, bool freeOnly) const;
    bool IsLeaving(const FarmerView* farmer) const;
    bool LoopEnded(const FarmerView* farmer, float loopStart) const;
    engine::Transform* SlotOf(const FarmerView* farmer) const;
    const engine::Vector3* StartPositionOf(const FarmerView* farmer) const;
    static float Progress(const engine::AnimationCurve& curve, float t);
    static float Height(const engine::AnimationCurve& hop, const engine::AnimationCurve& progress, float p);
    engine::Routine InteractionRoutine(FarmerHandle farmer);
    engine::Routine LerpFarmer(FarmerHandle farmer, engine::Vector3 toPosition, engine::Quaternion toRotation,
                               float duration, const engine::AnimationCurve& progress, bool hop,
                               const engine::AnimationCurve& hopCurve, bool rotate);
    void ReplaceObjectClips();

    InteractionObjectState interactionObjectState = InteractionObjectState::Idling;
    std::vector<std::pair<FarmerHandle, engine::Vector3>> startPositions;
    std::vector<std::pair<FarmerHandle, engine::Handle<engine::Transform>>> occupiedTransforms;
    std::vector<FarmerHandle> leavingFarmers;
    std::vector<std::pair<FarmerHandle, engine::RoutineHandle>> routines;
};

}  // namespace tolvan
