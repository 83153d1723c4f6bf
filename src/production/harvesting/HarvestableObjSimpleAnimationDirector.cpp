/*
 * Plays the harvest of an object as named clips on a clip player that Start builds. Each trigger
 * records the new state at once where it has one and passes its clip work to WhenSetUp, which
 * holds it until the player exists. The work methods then find the player by handle and cope with
 * clips that content left out. Finishing takes two steps: the finish clip, then a delayed switch
 * to the depleted clip, kept in runningDepletedAction so that a regrow, another finish or the
 * object's end can cancel it.
 */
#include "production/harvesting/HarvestableObjSimpleAnimationDirector.h"

#include <string>

#include "core/Game.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

void HarvestableObjSimpleAnimationDirector::RegisterType() {
    static const bool registered = [] {
        using D = HarvestableObjSimpleAnimationDirector;
        engine::TypeRegistry::Register<D>("Tolvan.HarvestableObjSimpleAnimationDirector")
            .Base<engine::Component>()
            .FieldWith("HarvestableState", ClipField(&D::HarvestableState))
            .FieldWith("FinishHarvesting", ClipField(&D::FinishHarvesting))
            .FieldWith("DepletedState", ClipField(&D::DepletedState))
            .FieldWith("ToolImpact", ClipField(&D::ToolImpact))
            .FieldWith("HarvestingInProcess", ClipField(&D::HarvestingInProcess))
            .Field("DisableNavMeshObstacleOnHarvest", &D::DisableNavMeshObstacleOnHarvest)
            .Field("NavMeshObstacle", &D::NavMeshObstacle);
        return true;
    }();
    (void)registered;
}

void HarvestableObjSimpleAnimationDirector::Start() {
    // Content may have left another player on the object; this director owns the clips alone.
    engine::GameObject* object = gameObject();
    // Destroyed immediately, not at some later point, so that the old players are gone before the
    // new one is added to the same object.
    if (auto* old = object->GetComponent<engine::Animation>()) engine::Object::DestroyImmediate(old);
    if (auto* machine = object->GetComponent<engine::Animator>()) engine::Object::DestroyImmediate(machine);
    engine::Animation* player = object->AddComponent<engine::Animation>();
    // Start itself chooses the first clip below, so the player must not begin one on its own.
    player->playAutomatically = false;
    player->cullingType = engine::AnimationCullingType::AlwaysAnimate;
    const std::pair<const engine::AnimationClipRef*, const char*> clips[] = {
        {&HarvestableState, HarvestableStateName},     {&FinishHarvesting, FinishHarvestingStateName},
        {&DepletedState, DepletedStateName},           {&ToolImpact, ToolImpactStateName},
        {&HarvestingInProcess, HarvestingInProcessStateName},
    };
    // Only clips set in content are added, so a null from GetState later means that content gave
    // no such clip.
    for (const auto& [clip, state] : clips)
        if (*clip) player->AddClip(*clip, state);
    // Stored before isSetup is set, because setting the flag runs the waiting triggers and they
    // reach the player through this handle. The standing clip also starts before them, or it would
    // replace what they play.
    clipPlayer = player;
    if (player->GetState(HarvestableStateName) != nullptr) player->Play(HarvestableStateName);
    isSetup.Set();
}

// The delayed action sits with the UI manager and would otherwise outlast this component.
void HarvestableObjSimpleAnimationDirector::OnDestroy() { CancelPendingDepleted(); }

// The work is captured with a handle instead of a bare pointer, so a director that is destroyed
// while its triggers wait makes them do nothing.
void HarvestableObjSimpleAnimationDirector::WhenSetUp(void (HarvestableObjSimpleAnimationDirector::*work)()) {
    const engine::Handle<HarvestableObjSimpleAnimationDirector> self(this);
    isSetup.AddHandler(Flag::Handler([self, work] {
        if (HarvestableObjSimpleAnimationDirector* director = self.Get()) (director->*work)();
    }));
}

// Leaves harvestingState alone: an impact is a passing motion, and changing the state here would
// let a repeated finish get past its guard.
void HarvestableObjSimpleAnimationDirector::TriggerToolHit() {
    WhenSetUp(&HarvestableObjSimpleAnimationDirector::PlayToolImpact);
}

void HarvestableObjSimpleAnimationDirector::TriggerRegrow() {
    harvestingState = State::Harvestable;
    WhenSetUp(&HarvestableObjSimpleAnimationDirector::PlayRegrow);
}

void HarvestableObjSimpleAnimationDirector::TriggerDepleteImmediately() {
    harvestingState = State::DepletedState;
    WhenSetUp(&HarvestableObjSimpleAnimationDirector::PlayDepleted);
}

void HarvestableObjSimpleAnimationDirector::TriggerFinishHarvesting() {
    // The prediction and the server's update both report the end: it plays once.
    if (harvestingState == State::FinishHarvesting) return;
    // Set now and not inside the waiting work, so a second report that arrives before Start is
    // caught too. Any trigger that moves to another state, such as a regrow, lets the finish play
    // again.
    harvestingState = State::FinishHarvesting;
    WhenSetUp(&HarvestableObjSimpleAnimationDirector::PlayFinishHarvesting);
}

void HarvestableObjSimpleAnimationDirector::TriggerInteractionProcessAnim() {
    harvestingState = State::HarvestingInProcess;
    WhenSetUp(&HarvestableObjSimpleAnimationDirector::PlayInProcess);
}

void HarvestableObjSimpleAnimationDirector::PlayToolImpact() {
    engine::Animation* player = clipPlayer.Get();
    if (player == nullptr || player->GetState(ToolImpactStateName) == nullptr) return;
    // Rewound first, so that hits in quick succession each show the impact from its start.
    player->Rewind(ToolImpactStateName);
    player->Play(ToolImpactStateName);
}

void HarvestableObjSimpleAnimationDirector::PlayRegrow() {
    engine::Animation* player = clipPlayer.Get();
    if (player == nullptr || player->GetState(HarvestableStateName) == nullptr) {
        engine::Debug::LogError("No harvestableState set for object " + gameObject()->name());
        return;
    }
    // A finish from just before may still have its switch to the depleted clip pending; left
    // alone, it would lay down the object that has just regrown.
    CancelPendingDepleted();
    player->Rewind(HarvestableStateName);
    PlayOrWarn(HarvestableStateName, "Regrow");
    SetObstacleEnabled(true);
}

void HarvestableObjSimpleAnimationDirector::PlayDepleted() {
    PlayOrWarn(DepletedStateName, "DepleteImmediately");
    SetObstacleEnabled(false);
}

void HarvestableObjSimpleAnimationDirector::PlayFinishHarvesting() {
    PlayOrWarn(FinishHarvestingStateName, "FinishHarvesting");
    engine::Animation* player = clipPlayer.Get();
    const engine::AnimationState* finish = player != nullptr ? player->GetState(FinishHarvestingStateName) : nullptr;
    // The depleted clip follows after exactly the finish clip's length: a clip of 1.5 seconds
    // gives a delay of 1.5, and a missing clip gives 0.
    const float length = finish != nullptr ? finish->length() : 0.0f;
    const engine::Handle<HarvestableObjSimpleAnimationDirector> self(this);
    auto toDepleted = [self] {
        HarvestableObjSimpleAnimationDirector* director = self.Get();
        if (director == nullptr) return;
        // The action has run, so its record is dropped; otherwise a later cancel would try to
        // remove an action that is already over.
        director->runningDepletedAction.reset();
        if (engine::Animation* clips = director->clipPlayer.Get()) clips->Play(DepletedStateName);
    };
    // Must come before the new action is stored, or the old one would lose its only reference here
    // and could no longer be cancelled.
    CancelPendingDepleted();
    if (UiManager* ui = Game::UI().Get()) {
        runningDepletedAction = ui->AddTimeDelayedAction(toDepleted, length, true);
    } else {
        // Without a UI manager there is nothing to keep the time, so the object goes straight to
        // depleted and the finish clip is cut short.
        toDepleted();
    }
    SetObstacleEnabled(false);
}

void HarvestableObjSimpleAnimationDirector::PlayInProcess() {
    // The working clip is optional, so its absence ends here quietly, before PlayOrWarn would log
    // it.
    if (!HarvestingInProcess) return;
    engine::Animation* player = clipPlayer.Get();
    if (!PlayOrWarn(HarvestingInProcessStateName, "InteractionProcessAnim") || player == nullptr) return;
    // Played over from its start: a second harvest in a row restarts the working motion.
    player->Rewind(HarvestingInProcessStateName);
    player->Play(HarvestingInProcessStateName);
}

// The state is looked up before Play is called, so a missing player, a missing clip and a refused
// play all end in the same warning.
bool HarvestableObjSimpleAnimationDirector::PlayOrWarn(const char* state, const char* what) {
    engine::Animation* player = clipPlayer.Get();
    const bool played = player != nullptr && player->GetState(state) != nullptr && player->Play(state);
    if (!played)
        engine::Debug::LogWarning(std::string("Couldn't trigger ") + what + " on object: " + gameObject()->name());
    return played;
}

// With the option off the obstacle is left exactly as it is, both when the object is used up and
// when it regrows.
void HarvestableObjSimpleAnimationDirector::SetObstacleEnabled(bool value) {
    if (!DisableNavMeshObstacleOnHarvest) return;
    if (engine::NavMeshObstacle* obstacle = NavMeshObstacle.Get()) obstacle->SetEnabled(value);
}

void HarvestableObjSimpleAnimationDirector::CancelPendingDepleted() {
    if (!runningDepletedAction) return;
    if (UiManager* ui = Game::UI().Get()) ui->RemoveTimeDelayedAction(runningDepletedAction);
    runningDepletedAction.reset();
}

}  // namespace tolvan
