/*
 * Runs a farmer's stay on an object, from the checks in Interact through a coroutine with a start,
 * a loop and a finish phase. Interact records the farmer's start position and slot before starting
 * the routine, and an entry in startPositions is what marks the stay as still going on. Leaving is
 * only requested, by a tap, a movement or the building being moved; the routine notices the
 * request in its loop and plays the finish. ClearSavedFarmerStates ends a stay by dropping the
 * farmer's entries and giving back control. Several farmers may share the object, whose own
 * animation follows the first to arrive and the last to leave.
 */
#include "buildings/decorations/InteractionOccupyBehaviour.h"

#include <algorithm>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/util/GameObjectUtils.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace tolvan {

namespace {

constexpr int32_t kHandToolDescId = 40001;

// Real time, so stays and lerps run on regardless of the game's time scale.
float Now() { return engine::Time::realtimeSinceStartup(); }

// Removes the height, so that distances and headings are measured on the ground plane.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

float ClipLength(const engine::AnimationClipRef& clip) { return clip != nullptr ? clip->length : 0.0f; }

// Compares resolved handles, so a null farmer would match the entry of a destroyed one; IsOnObject
// rules out null before asking.
template <typename Pairs>
auto FindFarmer(Pairs& pairs, const FarmerView* farmer) {
    return std::find_if(pairs.begin(), pairs.end(), [farmer](const auto& entry) { return entry.first.Get() == farmer; });
}

}  // namespace

engine::AnimationCurve InteractionOccupyBehaviour::DefaultHopCurve() {
    // A hop 0.6 high at half time; the engine's curves carry no key weights.
    return engine::AnimationCurve({{0.0f, 0.0f, 2.47704f, 2.47704f},
                                   {0.5f, 0.6f, 0.006534f, 0.006534f},
                                   {1.0f, 0.0f, -3.200442f, -3.200442f}});
}

// Logs the hop curve's keys. The keys hold no weights, so a constant third is printed in both
// weight columns.
void InteractionOccupyBehaviour::Output() const {
    constexpr float kUnweighted = 1.0f / 3.0f;
    for (const engine::Keyframe& key : AdditionalJumpHeightCurve.keys()) {
        engine::Debug::LogFormat("key: Time: {} value: {} In: {} out: {} inW: {} outW: {}", key.time, key.value,
                                 key.inTangent, key.outTangent, kUnweighted, kUnweighted);
    }
}

engine::AnimationCurve InteractionOccupyBehaviour::LinearCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

// An Animator that is already assigned is kept; the object's own one is just the fallback.
void InteractionOccupyBehaviour::Awake() {
    if (!objectAnimation) objectAnimation = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
    ReplaceObjectClips();
}

// The object's clips are put in place once, here, while a farmer's clips are swapped at the start
// of each stay, since the farmer brings its own Animator.
void InteractionOccupyBehaviour::ReplaceObjectClips() {
    engine::Animator* machine = objectAnimation.Get();
    if (machine == nullptr) return;
    GameObjectUtils::ReplaceAnimClip(machine, StartPlaceholder, StartClipObject, false, true);
    GameObjectUtils::ReplaceAnimClip(machine, LoopPlaceholder, LoopClipObject, false, true);
    GameObjectUtils::ReplaceAnimClip(machine, FinishPlaceholder, FinishClipObject, false, true);
}

// True only for an override controller that is built on a base controller named "Building".
bool InteractionOccupyBehaviour::IsAnimatorValid() const {
    const engine::Animator* machine = objectAnimation.Get();
    if (machine == nullptr) return false;
    const auto* overrides =
        dynamic_cast<const engine::AnimatorOverrideController*>(machine->runtimeAnimatorController().get());
    return overrides != nullptr && overrides->runtimeAnimatorController() != nullptr &&
           overrides->runtimeAnimatorController()->name() == "Building";
}

// Names the same two settings for which GetClosestFreeInteractionSlot searches a list. In other
// setups a null slot is normal and doesn't mean that the object is full.
bool InteractionOccupyBehaviour::SlotNeeded() const {
    return ApproachMode == ObjectApproachMode::MoveToClosestGivenTransform ||
           StartMode == InteractionStartMode::LerpToTargetTransform;
}

// Stays without a slot are recorded with a null transform, which never equals a real slot and so
// blocks none.
bool InteractionOccupyBehaviour::IsSlotFree(const engine::Transform* slot) const {
    return std::none_of(occupiedTransforms.begin(), occupiedTransforms.end(),
                        [slot](const auto& entry) { return entry.second.Get() == slot; });
}

// Skips destroyed points and, with freeOnly, taken ones. Returns null when nothing is left; at
// equal distance the earlier point in the list wins.
engine::Transform* InteractionOccupyBehaviour::ClosestPoint(const std::vector<engine::Handle<engine::Transform>>& points,
                                                            const engine::Vector3& origin, bool freeOnly) const {
    engine::Transform* best = nullptr;
    float bestDistance = 0.0f;
    for (const auto& handle : points) {
        engine::Transform* point = handle.Get();
        if (point == nullptr || (freeOnly && !IsSlotFree(point))) continue;
        const float distance = engine::Vector3(point->position() - origin).sqrMagnitude();
        if (best == nullptr || distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

// Lerp targets take precedence: when both settings apply, the slot a farmer occupies is a lerp
// target, and the move targets serve only as places to walk to.
engine::Transform* InteractionOccupyBehaviour::GetClosestFreeInteractionSlot(const engine::Vector3& origin) const {
    if (StartMode == InteractionStartMode::LerpToTargetTransform) return ClosestPoint(LerpTargets, origin, true);
    if (ApproachMode == ObjectApproachMode::MoveToClosestGivenTransform) return ClosestPoint(MoveTargets, origin, true);
    return nullptr;
}

// Finds where the farmer should walk, never closer to the centre than the object's radius plus the
// margin. If that sum is 2 and the target lies 0.5 to the east, the result is 2 to the east. The
// offset is flat, so the result has the height of the object's origin.
engine::Vector3 InteractionOccupyBehaviour::GetInteractionPosition(const FarmerView* interactingFarmer,
                                                                   float objectRadius) {
    const engine::Vector3 origin = transform()->position();
    const engine::Vector3 farmerAt = interactingFarmer != nullptr ? interactingFarmer->transform()->position() : origin;
    engine::Vector3 target = origin;
    if (ApproachMode == ObjectApproachMode::MoveToClosestGivenTransform) {
        // Taken points count here too; refusing a farmer for lack of a free slot is left to
        // Interact.
        if (engine::Transform* point = ClosestPoint(MoveTargets, farmerAt, false)) target = point->position();
    } else {
        if (engine::Transform* slot = GetClosestFreeInteractionSlot(farmerAt)) target = slot->position();
        // Moves the point from the slot, or from the centre without one, towards the farmer, so
        // that the farmer stops on its own side.
        target = engine::Vector3::MoveTowards(target, farmerAt, ApproachStep);
    }
    engine::Vector3 offset = Flat(target - origin);
    const float safe = objectRadius + ApproachMargin;
    if (offset.magnitude() < safe) {
        engine::Vector3 direction = offset.normalized();
        // A target on the centre gives no direction: step out towards the front.
        if (direction.sqrMagnitude() == 0.0f) direction = Flat(transform()->forward()).normalized();
        offset = direction * safe;
    }
    return origin + offset;
}

void InteractionOccupyBehaviour::ForgetDestroyedFarmers() {
    std::erase_if(startPositions, [](const auto& entry) { return !entry.first; });
    std::erase_if(occupiedTransforms, [](const auto& entry) { return !entry.first; });
    std::erase_if(leavingFarmers, [](const FarmerHandle& leaving) { return !leaving; });
    std::erase_if(routines, [](const auto& entry) { return !entry.first; });
}

// Returns false without recording anything when the farmer is too far away, no slot is free or the
// object is in use. On true the stay has been recorded and its routine started.
bool InteractionOccupyBehaviour::Interact(FarmerView* farmerView) {
    if (farmerView == nullptr) return false;
    // Must come before the checks: an entry left by a destroyed farmer would otherwise hold a slot
    // or keep a single-user object in use.
    ForgetDestroyedFarmers();
    const engine::Vector3 farmerAt = farmerView->transform()->position();
    // Measures the full distance, height included; a farmer exactly at the limit is still
    // accepted.
    if (HasFailDistance.Enabled &&
        engine::Vector3::Distance(farmerAt, transform()->position()) > HasFailDistance.Value) {
        engine::Debug::LogWarning("ObjectInteractionBehaviour: Interaction failed. Actor " +
                                      farmerView->gameObject()->name() + " can't reach " + gameObject()->name(),
                                  this);
        return false;
    }
    engine::Transform* slot = GetClosestFreeInteractionSlot(farmerAt);
    if (SlotNeeded() && slot == nullptr) {
        engine::Debug::LogWarning("ObjectInteractionBehaviour: Can't interact. All slots filled.", this);
        return false;
    }
    if (MultiUserSupport == MultiUserSetting::No && !startPositions.empty()) {
        engine::Debug::LogWarning("ObjectInteractionBehaviour: Can't interact. Object is in use by other farmer.", this);
        return false;
    }
    FarmerHandle farmer(farmerView);
    // The routine gives up once the farmer is missing from startPositions, so the entries have to
    // exist before it starts.
    startPositions.emplace_back(farmer, farmerAt);
    // Recorded even when the slot is null, because the finish phase counts these entries to tell
    // whether the last farmer is leaving.
    occupiedTransforms.emplace_back(farmer, engine::Handle<engine::Transform>(slot));
    routines.emplace_back(farmer, StartCoroutine(InteractionRoutine(farmer)));
    return true;
}

bool InteractionOccupyBehaviour::IsOnObject(const FarmerView* farmer) const {
    return farmer != nullptr && FindFarmer(startPositions, farmer) != startPositions.end();
}

bool InteractionOccupyBehaviour::IsLeaving(const FarmerView* farmer) const {
    return std::any_of(leavingFarmers.begin(), leavingFarmers.end(),
                       [farmer](const FarmerHandle& leaving) { return leaving.Get() == farmer; });
}

// Only marks the farmer. The routine sees the mark at its next loop check, so a request made
// during the start lerp waits until that lerp is over. Repeated requests add nothing.
void InteractionOccupyBehaviour::RequestLeave(FarmerView* farmer) {
    if (IsOnObject(farmer) && !IsLeaving(farmer)) leavingFarmers.emplace_back(farmer);
}

// Null means either that the farmer isn't here or that its stay uses no slot.
engine::Transform* InteractionOccupyBehaviour::SlotOf(const FarmerView* farmer) const {
    auto found = FindFarmer(occupiedTransforms, farmer);
    return found != occupiedTransforms.end() ? found->second.Get() : nullptr;
}

// The pointer leads into the vector and is valid only until startPositions changes, so copy the
// value before any wait.
const engine::Vector3* InteractionOccupyBehaviour::StartPositionOf(const FarmerView* farmer) const {
    auto found = FindFarmer(startPositions, farmer);
    return found != startPositions.end() ? &found->second : nullptr;
}

// Maps t from 0..1 onto the curve's own length: for a curve whose last key is at 2, t = 0.5 is
// evaluated at 1. A curve with fewer than two keys gives plain linear progress.
float InteractionOccupyBehaviour::Progress(const engine::AnimationCurve& curve, float t) {
    const float p = std::clamp(t, 0.0f, 1.0f);
    if (curve.keys().size() <= 1) return p;
    return curve.Evaluate(p * curve.keys().back().time);
}

// Takes progress that has already been through its curve and stretches it by the progress curve's
// last key time, so both curves share one time axis. With the default hop and a last key at 1, p =
// 0.5 gives a height of 0.6.
float InteractionOccupyBehaviour::Height(const engine::AnimationCurve& hop, const engine::AnimationCurve& progress,
                                         float p) {
    if (hop.keys().size() <= 1) return 0.0f;
    const float lastTime = progress.keys().empty() ? 1.0f : progress.keys().back().time;
    return hop.Evaluate(p * lastTime);
}

// A leave request ends the loop under every condition, and with PlayerTap it is the only thing
// that does.
bool InteractionOccupyBehaviour::LoopEnded(const FarmerView* farmer, float loopStart) const {
    if (IsLeaving(farmer)) return true;
    switch (LoopEndCondition) {
        case LoopEndConditionMode::PlayerTap:
            return false;
        case LoopEndConditionMode::PlayerTapOrAudioEnds:
            return !LoopAudioPlayer.IsPlaying();
        case LoopEndConditionMode::AmountOfLoops:
            // The longer clip sets the length of a loop: 3 loops of clips lasting 2 and 1.5
            // seconds take 6 seconds. With neither clip set the length is 0 and the loop ends at
            // the first check.
            return Now() - loopStart >=
                   static_cast<float>(AmountOfLoops) * std::max(ClipLength(LoopClipFarmer), ClipLength(LoopClipObject));
        case LoopEndConditionMode::Timeout:
            return Now() - loopStart >= LoopTimeout;
    }
    return true;
}

// The curves are held by reference across frames, so they must outlive the routine; both calls
// pass fields of this component. Never pass a temporary here.
engine::Routine InteractionOccupyBehaviour::LerpFarmer(FarmerHandle farmer, engine::Vector3 toPosition,
                                                      engine::Quaternion toRotation, float duration,
                                                      const engine::AnimationCurve& progress, bool hop,
                                                      const engine::AnimationCurve& hopCurve, bool rotate) {
    FarmerView* view = farmer.Get();
    if (view == nullptr) co_return;
    const engine::Vector3 fromPosition = view->transform()->position();
    const engine::Quaternion fromRotation = view->transform()->rotation();
    const float start = Now();
    while (true) {
        // Looked up anew each frame, since the farmer may be destroyed or its stay cleared between
        // two frames.
        if ((view = farmer.Get()) == nullptr || !IsOnObject(view)) co_return;
        // A duration of zero or less gives t = 2, which is clamped to full progress and ends the
        // lerp in a single pass without dividing by zero.
        const float t = duration > 0.0f ? (Now() - start) / duration : 2.0f;
        const float p = Progress(progress, t);
        engine::Vector3 at = engine::Vector3::Lerp(fromPosition, toPosition, p);
        if (hop) at.y += Height(hopCurve, progress, p);
        view->transform()->SetPosition(at);
        if (rotate) view->transform()->SetRotation(engine::Quaternion::Slerp(fromRotation, toRotation, p));
        // Tested after the move, so the last pass has already put the farmer at the curve's end
        // value.
        if (t > 1.0f) co_return;
        co_await engine::NextFrame{};
    }
}

engine::Routine InteractionOccupyBehaviour::InteractionRoutine(FarmerHandle farmer) {
    FarmerView* view = farmer.Get();
    // The player's own farmer is locked in place for the stay, until ClearSavedFarmerStates
    // unlocks it.
    const bool local = view == Game::Me().Get();
    // Start phase.
    if (local) view->CanMove = false;
    ListenForLeaving(farmer, local);
    view->SwitchToolVisuals(kHandToolDescId);
    view->SetState(ActorState::InteractingWithObject);
    // The farmer's clips must be in place before the trigger, so that the states play this
    // object's clips and not those of an earlier stay.
    if (engine::Animator* machine = view->Animator()) {
        GameObjectUtils::ReplaceAnimClip(machine, StartPlaceholder, StartClipFarmer, false, true);
        GameObjectUtils::ReplaceAnimClip(machine, LoopPlaceholder, LoopClipFarmer, false, true);
        GameObjectUtils::ReplaceAnimClip(machine, FinishPlaceholder, FinishClipFarmer, false, true);
        machine->SetTrigger(TriggerStart);
    }
    // Other players' farmers have no tap to listen for here; the start of a movement shows that
    // they are leaving.
    if (!local) {
        if (ActorMovementBehaviour* movement = view->Movement()) {
            engine::Handle<InteractionOccupyBehaviour> self(this);
            movement->OnMovementStarted.SubscribeOnce([self, farmer] {
                if (InteractionOccupyBehaviour* alive = self.Get()) alive->RequestLeave(farmer.Get());
            });
        }
    }
    // Only a farmer who finds the object idle starts its animation; those who join later leave it
    // as it is.
    if (interactionObjectState == InteractionObjectState::Idling) {
        interactionObjectState = InteractionObjectState::Starting;
        if (engine::Animator* object = objectAnimation.Get(); object != nullptr && StartClipObject != nullptr)
            object->SetTrigger(TriggerStart);
    }
    if (StartMode == InteractionStartMode::LerpToTargetTransform) {
        if (engine::Transform* slot = SlotOf(view)) {
            co_await LerpFarmer(farmer, slot->position(), slot->rotation(), LerpDurationInSeconds, LerpProgressCurve,
                                FarmerJumpsToTarget, AdditionalJumpHeightCurve, OrientToTarget);
        }
    }
    if ((view = farmer.Get()) == nullptr || !IsOnObject(view)) {
        ForgetDestroyedFarmers();
        co_return;
    }

    // Loop phase.
    LoopAudioPlayer.Play(this);
    if (engine::Animator* machine = view->Animator()) machine->SetTrigger(TriggerLoop);
    if (interactionObjectState == InteractionObjectState::Starting) {
        interactionObjectState = InteractionObjectState::Looping;
        if (engine::Animator* object = objectAnimation.Get()) {
            // Without a loop clip, an object that played a start clip goes back to idle instead of
            // staying in its start state.
            if (LoopClipObject != nullptr)
                object->SetTrigger(TriggerLoop);
            else if (StartClipObject != nullptr)
                object->SetTrigger(TriggerIdle);
        }
    }
    // Taken after the start lerp, so timeouts and loop counts leave out the time spent getting
    // onto the object.
    const float loopStart = Now();
    while (true) {
        // Waits before the first check, so even a timeout of zero keeps the farmer in the loop
        // until the end of the frame.
        co_await engine::WaitForEndOfFrame{};
        if ((view = farmer.Get()) == nullptr || !IsOnObject(view)) {
            ForgetDestroyedFarmers();
            co_return;
        }
        if (LoopEnded(view, loopStart)) break;
    }

    // Finish phase.
    LoopAudioPlayer.Stop();
    // Destroyed farmers are dropped first, or the count below would take them for farmers still on
    // the object.
    ForgetDestroyedFarmers();
    // A single entry is this farmer's own, so it is the last one here and the object may finish;
    // otherwise the object goes on looping for the others.
    if (interactionObjectState == InteractionObjectState::Looping && occupiedTransforms.size() == 1) {
        interactionObjectState = InteractionObjectState::Idling;
        if (engine::Animator* object = objectAnimation.Get()) {
            if (FinishClipObject != nullptr)
                object->SetTrigger(TriggerFinish);
            else if (LoopClipObject != nullptr)
                object->SetTrigger(TriggerIdle);
        }
    }
    // The loop has just confirmed the entry, so the pointer isn't null. The value is copied
    // because the list may change during the waits below.
    const engine::Vector3 start = *StartPositionOf(view);
    // Turns the farmer towards its starting point. If it already stands there, the direction is
    // zero and the identity rotation is used instead.
    const engine::Vector3 facingDirection = Flat(start - view->transform()->position());
    const engine::Quaternion facing = facingDirection.sqrMagnitude() > 0.0f
                                          ? engine::Quaternion::LookRotation(facingDirection.normalized())
                                          : engine::Quaternion::identity;
    if (FinishClipFarmer != nullptr) {
        if (engine::Animator* machine = view->Animator()) machine->SetTrigger(TriggerFinish);
    }
    // Modes other than the two handled here leave the farmer where the stay ended.
    if (FinishMode == InteractionFinishMode::LerpBack) {
        co_await engine::WaitForSecondsRealtime{DelayBeforeLerpStart};
        co_await LerpFarmer(farmer, start, facing, LerpBackDurationInSeconds, LerpBackProgressCurve, FarmerJumpsBack,
                            AdditionalJumpBackHeightCurve, true);
        if ((view = farmer.Get()) == nullptr || !IsOnObject(view)) {
            ForgetDestroyedFarmers();
            co_return;
        }
        // A progress curve need not end at exactly 1, so the final position and rotation are set
        // outright.
        view->transform()->SetPosition(start);
        view->transform()->SetRotation(facing);
    } else if (FinishMode == InteractionFinishMode::TeleportToStartPosition) {
        view->transform()->SetPosition(start);
        view->transform()->SetRotation(facing);
    }

    // End.
    if (engine::Animator* machine = view->Animator()) machine->SetTrigger(TriggerIdle);
    ClearSavedFarmerStates(view);
}

// Shared by the normal end of a stay, the farmer's destruction and the teardown of this object.
// Entries are matched by farmer, so the stays of others go on undisturbed.
void InteractionOccupyBehaviour::ClearSavedFarmerStates(FarmerView* farmer) {
    if (farmer == nullptr) return;
    std::erase_if(startPositions, [farmer](const auto& entry) { return entry.first.Get() == farmer; });
    std::erase_if(occupiedTransforms, [farmer](const auto& entry) { return entry.first.Get() == farmer; });
    std::erase_if(leavingFarmers, [farmer](const FarmerHandle& leaving) { return leaving.Get() == farmer; });
    std::erase_if(routines, [farmer](const auto& entry) { return entry.first.Get() == farmer; });
    // Movement is unlocked before the held move runs. The held move is emptied before it is
    // called, so a nested call can't run it twice.
    if (farmer == Game::Me().Get()) {
        farmer->CanMove = true;
        // The tap that ended the stay walks the farmer where the player wanted.
        if (std::function<void()> held = std::exchange(myCachedMoveActionThatTriggeredLeave, nullptr)) held();
    }
    // The held move may already have put the farmer into another state, which must not be
    // overwritten with Idle.
    if (farmer->State() == ActorState::InteractingWithObject) farmer->SetState(ActorState::Idle);
}

void InteractionOccupyBehaviour::ListenForLeaving(const FarmerHandle& farmer, bool local) {
    FarmerView* view = farmer.Get();
    const engine::Handle<InteractionOccupyBehaviour> self(this);
    // Without this, a farmer destroyed in mid-stay would keep its slot until the next clean-up of
    // dead entries.
    view->OnFarmerDestroy.SubscribeOnce([self](FarmerView* gone) {
        if (InteractionOccupyBehaviour* alive = self.Get()) alive->ClearSavedFarmerStates(gone);
    });
    // With a loop count or a timeout a tap doesn't end the stay, so no listener is added for it.
    if (!local || (LoopEndCondition != LoopEndConditionMode::PlayerTap &&
                   LoopEndCondition != LoopEndConditionMode::PlayerTapOrAudioEnds))
        return;
    view->GetMovement()->OnMovementRequestByMe.SubscribeOnce(
        [self, farmer](std::function<void()> repeat, engine::Handle<ObjView> destination) {
            InteractionOccupyBehaviour* alive = self.Get();
            FarmerView* leaving = farmer.Get();
            // The listener fires once but may outlast the stay it was made for, so it acts only
            // while the farmer is still on the object.
            if (alive == nullptr || leaving == nullptr || !alive->IsOnObject(leaving)) return;
            alive->RequestLeave(leaving);
            // A second tap on this very object gets the farmer out and keeps it there.
            const ObjView* tapped = destination.Get();
            if (tapped == nullptr || tapped != alive->GetComponentInParent<ObjView>())
                alive->myCachedMoveActionThatTriggeredLeave = std::move(repeat);
        });
}

// RequestLeave adds to leavingFarmers only, so startPositions can be walked here directly. The
// farmers then leave through their normal finish phase.
void InteractionOccupyBehaviour::OnBeginBuildingMovement() {
    for (const auto& entry : startPositions) RequestLeave(entry.first.Get());
}

void InteractionOccupyBehaviour::OnDestroy() {
    // Works on a copy, because ClearSavedFarmerStates erases from startPositions inside the loop.
    std::vector<std::pair<FarmerHandle, engine::Vector3>> onObject = startPositions;
    for (const auto& [farmer, start] : onObject) {
        FarmerView* view = farmer.Get();
        if (view == nullptr) continue;
        // No finish phase is played here: farmers are put straight back where they stood before
        // the stay.
        view->transform()->SetPosition(start);
        if (engine::Animator* machine = view->Animator()) machine->SetTrigger(TriggerIdle);
        ClearSavedFarmerStates(view);
    }
    // Farmers whose views went first leave no entry behind.
    startPositions.clear();
    occupiedTransforms.clear();
    leavingFarmers.clear();
}

}  // namespace tolvan
