/*
 * Runs a minigame actor on the client, from spawn through taps, runs and sleep to removal. A tap
 * in Interact finds a path and sends it to the server as a request; the run itself starts when
 * RunPathActivity arrives, and sleep when AnimalSleepActivity does. Effects follow the actor's
 * state: OnActorStateChange switches off what belonged to the old state before starting sleep. The
 * bubble is made on the start event, shown or hidden by LateUpdate as the farmer crosses a
 * distance, and destroyed on sleep, removal or destruction. Effects and bubble are held through
 * handles, which are tested before use because the objects can vanish first.
 */
#include "minigames/actors/MinigameActorView.h"

#include <fmt/format.h>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "core/anim/AnimHashes.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/time/Time.h"
#include "engine/ui/UiPresenter.h"
#include "minigames/actors/MinigameActorBubbleUi.h"
#include "protocol/MinigameActorPathRequestModule.h"
#include "protocol/SleepActivityModule.h"
#include "ui/kernel/IconSnapshotMode.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"

namespace tolvan {

void MinigameActorView::RegisterHandlers(ObjViewHandlers::Registrar<MinigameActorView>& registrar) {
    registrar.Handle<protocol::SleepActivityModule>("AnimalSleepActivity", &MinigameActorView::AnimalSleepActivity,
                                                    {"objId"});
}

void MinigameActorView::RegisterType() {
    engine::TypeRegistry::Register<MinigameActorView>("Tolvan.MinigameActorView").Base<ActorView>();
}

// The record is cast once here and kept. When it is of another type, actorDesc stays null and the
// spawn stops early: no effects, no event subscription and so no bubble. The other methods test
// actorDesc before they read it.
void MinigameActorView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    ActorView::OnSpawn(state);
    actorDesc = std::dynamic_pointer_cast<const MinigameActorDesc>(ObjDesc);
    if (actorDesc == nullptr) {
        engine::Debug::LogErrorFormat("MinigameActorView {}: its record is no minigame actor", ObjectId);
        return;
    }
    // Kept squared so that LateUpdate can compare squared lengths without a square root each
    // frame: a bubble distance of 5 gives 25.
    bubbleSqrDistanceThreshold = actorDesc->bubbleDistance * actorDesc->bubbleDistance;
    MakeObjectInteractive();
    PrepareFeedbackObjects();
    // The subscription calls back into this view, so it is held in a member and reset in both
    // OnRemove and OnDestroy.
    minigameStarted = EventSubscription::Listen<TolvanEvent::MinigameStarted>(
        Game::EventBus(), this, &MinigameActorView::HandleMinigameStarted);
}

void MinigameActorView::OnRemove() {
    ActorView::OnRemove();
    minigameStarted.Reset();
    DestroyBubble();
}

void MinigameActorView::OnDestroy() {
    // A scene change destroys the view without a removal; its bubble lives under the HUD.
    minigameStarted.Reset();
    // Harmless after OnRemove has already run: the handle is empty by then and nothing is
    // destroyed twice.
    DestroyBubble();
    ActorView::OnDestroy();
}

// Needs a spawned record, the UI manager and a bubble template. These are checked before the old
// bubble is destroyed, so a failed start leaves an existing bubble in place.
void MinigameActorView::HandleMinigameStarted(const Minigame* /*minigame*/) {
    if (actorDesc == nullptr) return;
    UiManager* ui = Game::UI().Get();
    const engine::Template& prototype = TOLVAN_UI_PREFAB(Bubbles, MinigameActorBubbleUi);
    if (ui == nullptr || prototype.empty()) {
        engine::Debug::LogErrorFormat("MinigameActorView {}: there is no bubble template to show over it", ObjectId);
        return;
    }
    DestroyBubble();
    MinigameActorBubbleUi* made = ui->CreateChildWithFade<MinigameActorBubbleUi>(prototype);
    if (made == nullptr) return;
    bubble = made;
    made->objView = engine::Handle<ObjView>(this);
    made->heightOffset = BubbleHeightOffset;
    // The record's override icon wins; without one, a square picture of the actor itself is
    // rendered, 128 pixels a side.
    made->SetIcon(actorDesc->OverrideIcon ? actorDesc->OverrideIcon
                                          : UiUtils::CreateIconFromInstance(gameObject(), BubbleIconPixels,
                                                                            BubbleIconPixels, IconSnapshotMode::WholeObject,
                                                                            IconSnapshotAlignment::Center));
    // Hidden until the farmer walks into range, even when he stands there already.
    made->gameObject()->SetActive(false);
}

// Acts on the change of range, not on the range itself: farmerInRange remembers the last answer,
// so SetActive is called on crossing the threshold and not every frame. With a threshold of 25, a
// farmer at squared distance 25 counts as near and at 26 as away. While there is no local farmer,
// nothing is updated.
void MinigameActorView::LateUpdate() {
    const FarmerView* me = Game::Me().Get();
    if (me == nullptr) return;
    const float sqrDistance = engine::Vector3(me->Position() - Position()).sqrMagnitude();
    if (sqrDistance <= bubbleSqrDistanceThreshold && !farmerInRange) {
        farmerInRange = true;
        ShowBubble(true);
    } else if (sqrDistance > bubbleSqrDistanceThreshold && farmerInRange) {
        farmerInRange = false;
        ShowBubble(false);
    }
    if (MinigameActorBubbleUi* shown = bubble.Get()) shown->UpdatePosition();
}

void MinigameActorView::ShowBubble(bool show) {
    if (MinigameActorBubbleUi* shown = bubble.Get()) shown->gameObject()->SetActive(show);
}

// Clears the handle as well, so that a second call, or a LateUpdate before the object is really
// gone, finds no bubble.
void MinigameActorView::DestroyBubble() {
    if (MinigameActorBubbleUi* old = bubble.Get()) engine::Object::Destroy(old->gameObject());
    bubble = {};
}

// Makes the effects once at spawn as children of the actor, so they move with it and later calls
// merely switch them. An empty template leaves its handle empty, and the matching Activate and
// Deactivate calls then do nothing.
void MinigameActorView::PrepareFeedbackObjects() {
    if (actorDesc == nullptr) return;
    const auto create = [this](const engine::Template& feedback) -> engine::GameObject* {
        if (feedback.empty()) return nullptr;
        return engine::Object::Instantiate(feedback, transform());
    };
    if (engine::GameObject* surprise = create(actorDesc->SurpriseFeedbackPrefab)) {
        surprise->SetActive(false);
        surprisedFeedback = surprise;
    }
    if (engine::GameObject* sleep = create(actorDesc->SleepFeedbackPrefab)) {
        sleep->SetActive(false);
        sleepingFeedback = sleep;
    }
    if (engine::GameObject* run = create(actorDesc->RunFeedbackPrefab)) {
        run->transform()->SetLocalPosition(engine::Vector3::zero);
        // The handle is to the particle system, not the object: a run effect is played and stopped
        // rather than switched active. A template without a particle system on its root gives no
        // run effect.
        if (auto* particles = run->GetComponent<engine::ParticleSystem>()) {
            particles->Stop();
            runningFeedback = particles;
        }
    }
}

// Gives the spot the farmer should stand on to tap: on the straight line from the actor to him, at
// the keep distance. With a keep distance of 2 and a farmer 10 units away, it lies 2 units from
// the actor, so he walks 8. The local farmer is used when none is passed; without farmer or record
// the actor's own position is returned.
engine::Vector3 MinigameActorView::InteractionPosition(const FarmerView* interactingFarmer) const {
    const engine::Vector3 here = Position();
    const FarmerView* farmer = interactingFarmer != nullptr ? interactingFarmer : Game::Me().Get();
    if (farmer == nullptr || actorDesc == nullptr) return here;
    const engine::Vector3 towardFarmer = farmer->Position() - here;
    const float keep = actorDesc->InteractionKeepDistance;
    // A farmer already within the keep distance taps from where he stands.
    if (towardFarmer.sqrMagnitude() <= keep * keep) return farmer->Position();
    return here + towardFarmer.normalized() * keep;
}

float MinigameActorView::DestinationObjectRadius() const { return actorDesc != nullptr ? actorDesc->radius : 0.0f; }

// Turns a tap into a path request. The tap is dropped while the actor runs or sleeps, within the
// tap spacing, or without a local farmer. The actor does not run from here: it stops, turns and
// waits for the server's run activity.
void MinigameActorView::Interact(ActorView* interactor) {
    // Taken before the base call, which may end with this view destroyed; the test after it keeps
    // the method from touching members of a dead object. The delayed action below uses the same
    // handle.
    const engine::Handle<MinigameActorView> self(this);
    ActorView::Interact(interactor);
    if (!self || actorDesc == nullptr) return;
    if (State() == ActorState::Running || State() == ActorState::Sleeping) return;
    const float now = engine::Time::time();
    // At a spacing of 0.5, a tap at 10.3 after one at 10.0 is dropped and one at 10.5 counts. The
    // first tap has no predecessor and passes.
    if (lastTap.has_value() && now - *lastTap < TapSpacingSeconds) return;
    const FarmerView* me = Game::Me().Get();
    if (me == nullptr) return;

    const engine::Vector3 here = Position();
    // Points from the farmer to the actor, which is away from him; Attract flips it. With the
    // farmer at x = 0, the actor at x = 3 and a run distance of 4, Repell aims for x = 7 and
    // Attract for x = -1.
    engine::Vector3 dir = engine::Vector3(here - me->Position()).normalized();
    if (actorDesc->tapBehaviour == MinigameTapBehaviour::Attract) dir = dir * -1.0f;
    const float distance = actorDesc->runTargetDistance;
    const engine::Vector3 target = here + dir * distance;
    std::optional<protocol::PathModule> path = FindPath(target, distance);
    // Against a wall the actor bolts the other way rather than not at all.
    if (!path) path = FindPath(here - dir * distance, distance);
    if (!path) {
        engine::Debug::LogWarning(fmt::format("Could not find path for {} towards destination '({}, {}, {})'", name(),
                                              target.x, target.y, target.z));
        return;
    }
    if (ActorMovementBehaviour* walker = Movement()) walker->StopWalking(false);
    // The height difference is left out so that the actor turns without tilting on a slope. A
    // target straight above or below leaves a zero vector, which gives no direction to face, so
    // the old facing stays.
    const engine::Vector3 facing{target.x - here.x, 0.0f, target.z - here.z};
    if (facing.sqrMagnitude() > 0.0f) transform()->SetForward(facing);
    ModuleSender::SendToServer(protocol::MinigameActorPathRequestModule(ObjectId, std::move(*path)));
    // Set after the request has gone out, so a tap that found no path does not hold up the next
    // one.
    lastTap = now;
    engine::UiPresenter::Notice(fmt::format("{} was tapped and bolts", name()));
    if (surprisedFeedback) {
        ActivateSurprise();
        if (UiManager* ui = Game::UI().Get())
            ui->AddTimeDelayedAction(
                [self] {
                    // The action can fire after the actor is gone, hence the handle in place of a
                    // captured this.
                    if (MinigameActorView* actor = self.Get()) actor->DeactivateSurprise();
                },
                SurpriseSeconds, true);
    }
}

// Tries the destination itself first, then the nearest mesh point around it. With a run distance
// of 6, that point may lie up to 3 units off. A partial path is accepted in both tries, since the
// status is tested against PathInvalid alone, so the last corner can fall short of the
// destination.
std::optional<protocol::PathModule> MinigameActorView::FindPath(const engine::Vector3& destination,
                                                                float runDistance) const {
    engine::NavMeshPath path;
    bool found = engine::NavMesh::CalculatePath(Position(), destination, engine::NavMesh::AllAreas, path) &&
                 path.status() != engine::NavMeshPathStatus::PathInvalid;
    if (!found) {
        engine::NavMeshHit nearest;
        if (!engine::NavMesh::SamplePosition(destination, nearest, runDistance * 0.5f, engine::NavMesh::AllAreas))
            return std::nullopt;
        found = engine::NavMesh::CalculatePath(Position(), nearest.position, engine::NavMesh::AllAreas, path) &&
                path.status() != engine::NavMeshPathStatus::PathInvalid;
    }
    // A path without corners counts as not found, so the server is not sent an empty list.
    if (!found || path.corners().empty()) return std::nullopt;
    protocol::List<protocol::Vector3fModule> points;
    points.reserve(path.corners().size());
    for (const engine::Vector3& corner : path.corners()) points.emplace_back(corner.x, corner.y, corner.z);
    return protocol::PathModule(std::move(points));
}

void MinigameActorView::RunPathActivity(int32_t objId, int64_t startTime, float speed, int32_t duration,
                                        const protocol::Nested<protocol::PathModule>& path) {
    ActorView::RunPathActivity(objId, startTime, speed, duration, path);
    // Comes after the base call: if that changes the state away from Walking or Running,
    // OnActorStateChange stops the particles, and an earlier start would be lost.
    ActivateRun();
}

void MinigameActorView::HandleRunPathActivity(const FollowPathData& pathData) { FollowPath(pathData); }

void MinigameActorView::AnimalSleepActivity(int32_t /*objId*/) {
    // The walk is stopped before the state changes, so the actor does not slide on along its path
    // while asleep. The sleep effect itself is started by OnActorStateChange.
    if (ActorMovementBehaviour* walker = Movement()) walker->StopWalking(false);
    SetState(ActorState::Sleeping);
}

// Leaving comes before entering, so an actor that falls asleep in mid-run loses its run effect
// first. The run effect is not started here but in RunPathActivity.
void MinigameActorView::OnActorStateChange(ActorState oldState, ActorState newState) {
    if (oldState == ActorState::Walking || oldState == ActorState::Running) DeactivateRun();
    if (oldState == ActorState::Sleeping) DeactivateSleep();
    if (newState == ActorState::Sleeping) ActivateSleep();
}

void MinigameActorView::ActivateRun() {
    if (engine::ParticleSystem* particles = runningFeedback.Get()) particles->Play();
}

void MinigameActorView::DeactivateRun() {
    if (engine::ParticleSystem* particles = runningFeedback.Get()) particles->Stop();
}

void MinigameActorView::ActivateSurprise() {
    if (engine::GameObject* surprise = surprisedFeedback.Get()) surprise->SetActive(true);
}

void MinigameActorView::DeactivateSurprise() {
    if (engine::GameObject* surprise = surprisedFeedback.Get()) surprise->SetActive(false);
}

void MinigameActorView::ActivateSleep() {
    DestroyBubble();
    // Asleep it keeps no bubble, so the per-frame bubble handling rests too.
    SetEnabled(false);
    if (engine::Animator* animator = Animator()) animator->SetTrigger(AnimHashes::Sleep);
    if (engine::GameObject* sleep = sleepingFeedback.Get()) {
        // Sets the world rotation, so the effect stands upright whichever way the actor faced when
        // it fell asleep.
        sleep->transform()->SetRotation(engine::Quaternion::identity);
        sleep->SetActive(true);
    }
    engine::UiPresenter::Notice(fmt::format("{} fell asleep", name()));
}

// Enabling the view lets LateUpdate run again. The bubble destroyed on falling asleep is not
// remade here; that takes another start event.
void MinigameActorView::DeactivateSleep() {
    if (engine::GameObject* sleep = sleepingFeedback.Get()) sleep->SetActive(false);
    SetEnabled(true);
}

}  // namespace tolvan
