/*
 * Runs a construction site on the client from spawn to removal. OnSpawn copies the server's
 * fields, finds the building record and creates the bubble and the resource slots; Update then
 * drives the countdown until no time is left and inDoneState stops it. Taps and skip requests
 * change no build state themselves: the server's answer arrives through
 * ConstructionSiteUpdateResponse or Remove. Duration and resources are read through Props(), so
 * buildingDesc and BuildingCount have to be set first. Bubble and slots are separate objects held
 * by handles, and OnDestroy destroys them.
 */
#include "buildings/sites/ConstructionSiteView.h"

#include <algorithm>
#include <string>

#include "avatars/FarmerView.h"
#include "buildings/BuildingRequestLog.h"
#include "buildings/BuildingStatistics.h"
#include "buildings/records/ConstructionSiteDesc.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/PlayerExp.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenManager.h"
#include "engine/app/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "protocol/ConstructionSiteFinishedResponseModule.h"
#include "protocol/ConstructionSiteSkipRequestModule.h"
#include "protocol/ConstructionSiteUpdateResponseModule.h"
#include "protocol/InteractionRequestModule.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"
#include "services/notifications/NotificationTriggerData.h"
#include "ui/bubbles/ConstructionBubbleBehaviour.h"
#include "ui/bubbles/ConstructionBubbleProgressBar.h"
#include "ui/bubbles/ConstructionBubbleResourceUi.h"
#include "ui/bubbles/ConstructionBubbleSpawner.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/kernel/UiManager.h"
#include "production/Storage.h"
#include "core/util/GameObjectUtils.h"
#include "world/visual/UiPrefabContainers.h"
#include "world/visual/UiPrefabsGeneral.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/navigation/PlacementHelper.h"
#include "world/records/SkipTimersDesc.h"
#include "world/scene/LevelController.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

std::shared_ptr<SkipTimersDesc> BuildingSkipTable() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().SkipTimersBuildingDesc() : nullptr;
}

}  // namespace

void ConstructionSiteView::RegisterHandlers(ObjViewHandlers::Registrar<ConstructionSiteView>& registrar) {
    registrar.Handle<protocol::ConstructionSiteUpdateResponseModule>(
        "ConstructionSiteUpdateResponseModule", &ConstructionSiteView::ConstructionSiteUpdateResponse,
        {"objId", "buildTimeSkipped"});
    registrar.Handle<protocol::ConstructionSiteFinishedResponseModule>(
        "ConstructionSiteFinishedResponseModule", &ConstructionSiteView::ConstructionSiteFinishedResponse,
        {"objId", "buildingId"});
}

// The function-local static exists from the first call, so the window can assign its opener
// through the reference at any time. Until then the function is empty, which is why callers test
// it before calling.
std::function<void(ConstructionSiteView&)>& ConstructionSiteView::RepairWindowOpener() {
    static std::function<void(ConstructionSiteView&)> opener;
    return opener;
}

std::function<void(ConstructionSiteView&, bool)>& ConstructionSiteView::RepairWindowList() {
    static std::function<void(ConstructionSiteView&, bool)> list;
    return list;
}

const ScalingBuildingProps* ConstructionSiteView::Props() const {
    return buildingDesc ? buildingDesc->GetPropsForCount(BuildingCount) : nullptr;
}

// A negative duration in the data counts as 0, so such a site is complete at once.
int32_t ConstructionSiteView::BuildDuration() const {
    const ScalingBuildingProps* props = Props();
    return props != nullptr ? std::max(props->buildDuration, 0) : 0;
}

std::string ConstructionSiteView::Label() const {
    return "construction site of the " + (buildingDesc ? buildingDesc->name : std::to_string(BuildingDescId));
}

BuildingRequestType ConstructionSiteView::RequestType() const {
    return constructionSiteType == ConstructionSiteType::NewBuilding ? BuildingRequestType::FinishConstructionSite
                                                                     : BuildingRequestType::RepairWorndownBuilding;
}

// The handle is resolved on each call, so a site that never got a bubble, or whose bubble is gone,
// yields null. Callers have to check the result.
ConstructionBubbleUi* ConstructionSiteView::Bubble() const {
    engine::GameObject* bubble = constructionBubble.Get();
    return bubble != nullptr ? bubble->GetComponent<ConstructionBubbleUi>() : nullptr;
}

// Both conditions matter: resources are accepted only after the countdown has ended, and only if
// the scaling row asks for some.
bool ConstructionSiteView::IsAcceptingBuildResources() const {
    const ScalingBuildingProps* props = Props();
    return GetBuildDurationLeftMillis() == 0 && props != nullptr && props->RequiresBuildResources();
}

// A skip overrides the clock. Otherwise the floor at 0 lets UpdateTimer and
// IsAcceptingBuildResources test for exactly 0 as the end of the build time.
int64_t ConstructionSiteView::GetBuildDurationLeftMillis() const {
    if (buildTimeSkipped) return 0;
    return std::max<int64_t>(ServerTime::GetRemainingDurationFromSecondsInMillis(startTimestampMillis, BuildDuration()), 0);
}

// The cost follows the time still left, so it has to be asked for again as the countdown runs.
// Without a skip table it is 0.
int32_t ConstructionSiteView::GetCurrentTimerSkipCostInHC() const {
    const std::shared_ptr<SkipTimersDesc> table = BuildingSkipTable();
    return table ? table->GetSkipCostFromMilliseconds(GetBuildDurationLeftMillis()) : 0;
}

// Starts the cooldown that Interact checks: a request noted at 100,000 ms makes taps do nothing
// until 105,000 ms.
void ConstructionSiteView::UpdateRepairRequestTime() { repairRequestSentTime = ServerTime::GetCurrentServerTime(); }

void ConstructionSiteView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnSpawn(state);
    MakeObjectInteractive();
    const auto* site = protocol::moduleCast<protocol::ConstructionSiteSpawnModule>(&state);
    if (site == nullptr) {
        engine::Debug::LogErrorFormat("{}: spawned by a {}, not a construction site spawn", name(),
                                      state.getClassInfo().name);
        return;
    }
    // The site keeps its own clone of the spawn module; release() hands that clone over to the
    // shared pointer, and the cast restores the concrete type.
    LastState = std::shared_ptr<protocol::ConstructionSiteSpawnModule>(
        static_cast<protocol::ConstructionSiteSpawnModule*>(site->clone().release()));
    OwnerId = site->ownerId;
    BuildingDescId = site->buildingDescId;
    BuildingVariantId = site->buildingVariant;
    BuildingCount = site->buildingCount;
    startTimestampMillis = site->startTime;
    buildTimeSkipped = site->buildTimeSkipped;
    renderInWorndownState = site->renderInWorndownState;
    if (FrontEnd* frontEnd = FrontEnd::Instance()) buildingDesc = frontEnd->DesignDB().GetById<BuildingDesc>(BuildingDescId);
    if (!buildingDesc) engine::Debug::LogError(name() + ": no building desc " + std::to_string(BuildingDescId));
    else if (Props() == nullptr)
        engine::Debug::LogError(name() + ": building " + buildingDesc->name + " has no scaling props row for copy " +
                                std::to_string(BuildingCount) + "; the site counts as built at once");
    repairRequestSentTime = 0;
    // The site type comes from the worn-down flag alone, and RequestType() later uses it to tell a
    // finished construction from a repair.
    constructionSiteType = renderInWorndownState ? ConstructionSiteType::WorndownBuilding : ConstructionSiteType::NewBuilding;
    // Needs buildingDesc and BuildingCount from above, since the slots are made from the scaling
    // row.
    CreateResourceUis();
    // A new building always asks for a bubble; a worn-down one only if its record has
    // showRepairBubble set.
    if (!renderInWorndownState || (buildingDesc && buildingDesc->showRepairBubble)) CreateBubble();
    // Announced only while time is left, so a site that spawns already built or skipped posts no
    // running event.
    if (const int64_t left = GetBuildDurationLeftMillis(); left > 0) {
        Game::EventBus().Post<TolvanEvent::BuildDurationRunning>(BuildDurationStartedEventData{
            BuildingDescId, buildingDesc ? LocalizableString::Get(buildingDesc->locaName) : std::string(), left, buildingDesc});
    }
    if (engine::Animator* machine = GetComponentInChildren<engine::Animator>(true)) machine->SetTrigger("Tap");
    // Lets Update run the timer. A site with no time left still passes through UpdateTimer once,
    // which switches its bubble to the done state.
    inDoneState = false;
    Game::BuildingStatistics().RegisterConstructionSite(BuildingDescId, OwnerId);
    const SceneView* scene = Game::GameLevel().Get();
    // Dragging is offered only in the player's own scene and for movable sites; the last check
    // avoids adding the component twice.
    if (buildingDesc && buildingDesc->constructionSiteMovable && scene != nullptr && scene->IsMyScene() &&
        gameObject()->GetComponent("Tolvan.Draggable3D") == nullptr)
        gameObject()->AddComponent("Tolvan.Draggable3D");
    // Sites that spawn behind the loading screen stay silent, so entering a scene does not play
    // the placement sound for each of them.
    if (Game::IsLoadingScreenDestroyed()) {
        AudioManager* audio = Game::AUDIO();
        if (audio != nullptr && audio->AudioLinker && audio->AudioLinker->CustomInteractionSounds.PlaceConstructionSite)
            audio->Play(audio->AudioLinker->CustomInteractionSounds.PlaceConstructionSite);
    }
    UpdateLevelLock();
    // Told only now, when the fields, slots and level lock the window may read are filled in.
    // Remove makes the matching call with false.
    if (auto& list = RepairWindowList()) list(*this, true);
    levelUp = EventSubscription::Listen<TolvanEvent::PlayerLevelUp>(Game::EventBus(), this,
                                                                    &ConstructionSiteView::UpdateLevelLock);
    // Whole seconds, rounded down: 59,999 ms is shown as 59 s.
    engine::UiPresenter::Notice(Label() + ": " + std::to_string(GetBuildDurationLeftMillis() / 1000) + " s of building left");
}

// A sync refreshes the stored module and the variant; the start time, skip flag and site type stay
// as OnSpawn and the update response set them.
void ConstructionSiteView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnStateSync(state);
    if (const auto* site = protocol::moduleCast<protocol::ConstructionSiteSpawnModule>(&state)) {
        LastState = std::shared_ptr<protocol::ConstructionSiteSpawnModule>(
            static_cast<protocol::ConstructionSiteSpawnModule*>(site->clone().release()));
        BuildingVariantId = site->buildingVariant;
    }
}

void ConstructionSiteView::OnSceneSyncCompleted() {
    InteractiveObjectView::OnSceneSyncCompleted();
    UpdateLevelLock();
}

// Runs at spawn, after the scene sync and on each level-up. On a friend's farm it leaves the lock
// as it is, because the player's own level says nothing about that farm. With a requirement of 7,
// level 6 is locked and level 7 is open.
void ConstructionSiteView::UpdateLevelLock() {
    const SceneView* scene = Game::GameLevel().Get();
    if (scene != nullptr && scene->IsFriendsFarm()) return;
    lockedByLevel = buildingDesc && Game::PlayerExp().Level() < buildingDesc->levelRequirement;
}

void ConstructionSiteView::CreateBubble() {
    // One bubble per site: a second call while the handle is still valid does nothing.
    if (constructionBubble) return;
    const SpawnedConstructionBubble spawned = ConstructionBubbleSpawner::Spawn(
        std::make_shared<ConstructionBubbleBehaviour>(Game::Me().Get(), this), this, true);
    if (spawned.Bubble == nullptr) return;
    constructionBubble = spawned.Bubble->gameObject();
    constructionProgressBar = engine::Handle<ConstructionBubbleProgressBar>(spawned.ProgressBar);
    // The button's callback holds a handle and not `this`, so a press after the site is gone does
    // nothing.
    const engine::Handle<ConstructionSiteView> self(this);
    spawned.Bubble->CreateBuyButton(
        [self](int32_t) {
            if (ConstructionSiteView* site = self.Get()) site->RequestSkipBuildTime();
        },
        false);
    spawned.Bubble->SetIsDone(false);
}

// Only asks the server. The countdown ends when ConstructionSiteUpdateResponse sets
// buildTimeSkipped, which makes the time left 0 for the next Update.
void ConstructionSiteView::RequestSkipBuildTime() {
    engine::Debug::Log("Construction skip resource request send for obj id: " + std::to_string(ObjectId));
    ModuleSender::SendToServer(protocol::ConstructionSiteSkipRequestModule(ObjectId, true));
}

void ConstructionSiteView::Update() {
    // No base call: the engine's own Update takes a component off the frame loop.
    if (!inDoneState) UpdateTimer();
}

// Refreshes bar and price each frame and switches to the done state once. With 60 s of build time
// and 15,000 ms left, progress is 1 - 15,000 / 60,000 = 0.75.
void ConstructionSiteView::UpdateTimer() {
    const int64_t remaining = GetBuildDurationLeftMillis();
    // Widened to 64 bits before multiplying, since a duration above 2,147,483 s would overflow 32
    // bits in milliseconds.
    const int64_t total = int64_t{BuildDuration()} * 1000;
    // A building of no build time (or none known) is complete, not a division by zero.
    shownProgress = total > 0 ? 1.0f - static_cast<float>(remaining) / static_cast<float>(total) : 1.0f;
    if (ConstructionBubbleProgressBar* bar = constructionProgressBar.Get()) bar->UpdateTimer(remaining, shownProgress);
    ConstructionBubbleUi* bubble = Bubble();
    if (bubble != nullptr) bubble->SetBuyPriceInHc(GetCurrentTimerSkipCostInHC());
    if (remaining != 0) return;
    // From here on Update no longer calls this method, so the steps below and the notice happen
    // once per spawn.
    inDoneState = true;
    if (ConstructionBubbleProgressBar* bar = constructionProgressBar.Get()) bar->gameObject()->SetActive(false);
    if (bubble != nullptr) {
        bubble->EnableBuyUi(false);
        bubble->SetIsDone(true);
    }
    engine::UiPresenter::Notice(Label() + ": the build time is over, a tap finishes it");
}

void ConstructionSiteView::ConstructionSiteUpdateResponse(int32_t /*objId*/, bool skipped) {
    // Only the change from not skipped to skipped is announced; a repeated response posts nothing.
    // The comparison therefore has to come before the assignment below.
    if (skipped && !buildTimeSkipped) {
        Game::EventBus().Post<TolvanEvent::BuildDurationSkipped>(BuildingDescId);
        engine::UiPresenter::Notice(Label() + ": the build time was skipped");
    }
    buildTimeSkipped = skipped;
}

// A tap passes through gates in order: level lock, cooldown or completion, remaining build time,
// missing resources. Only a site that clears them all sends the interaction request. During the
// build time a tap offers the skip purchase, and a site that needs resources opens the repair
// window.
void ConstructionSiteView::Interact(ActorView* interactor) {
    if (lockedByLevel) {
        // buildingDesc can be used unchecked here because UpdateLevelLock sets the lock only when
        // there is a record.
        engine::UiPresenter::Notice(Label() + ": needs level " + std::to_string(buildingDesc->levelRequirement));
        return;
    }
    if (ServerTime::GetCurrentServerTime() < repairRequestSentTime + RepairRequestCooldownMS || HasCompleted) return;
    if (GetBuildDurationLeftMillis() > 0) {
        if (ConstructionBubbleUi* bubble = Bubble()) {
            bubble->SetBuyPriceInHc(GetCurrentTimerSkipCostInHC());
            bubble->EnableBuyUi(true);
            HideBuyOnNextAction();
        }
        return;
    }
    const ScalingBuildingProps* props = Props();
    if (props != nullptr && props->RequiresBuildResources()) {
        if (auto& opener = RepairWindowOpener()) opener(*this);
        else engine::Debug::LogWarning(name() + ": the site waits for build resources; no repair window is installed");
        return;
    }
    InteractiveObjectView::Interact(interactor);
    engine::Debug::Log("ConstructionSiteView.HandleObjectInteraction(): Request interaction with Object: " +
                       std::to_string(ObjectId));
    ModuleSender::SendToServer(protocol::InteractionRequestModule(ObjectId, -1));
    // Logged with the type that tells finishing from repairing, next to the building's id.
    BuildingRequestLog::Instance().RecordRequest(RequestType(), BuildingDescId);
}

// Hides the buy button again as soon as the player starts another action. The flag keeps repeated
// taps from subscribing twice.
void ConstructionSiteView::HideBuyOnNextAction() {
    LevelController* level = Game::LevelController().Get();
    if (level == nullptr || hideBuySubscribed) return;
    const engine::Handle<ConstructionSiteView> self(this);
    // The keyed delegate is stored in a member so that StopHidingBuyOnAction can pass the same one
    // to Unsubscribe. It fires once, as it ends its own subscription.
    hideBuyOnAction = Delegate<>::WithKey(Delegate<>::NewKey(), [self] {
        ConstructionSiteView* site = self.Get();
        if (site == nullptr) return;
        if (ConstructionBubbleUi* bubble = site->Bubble()) bubble->EnableBuyUi(false);
        site->StopHidingBuyOnAction();
    });
    level->OnNewPlayerActionStarted.Subscribe(hideBuyOnAction);
    hideBuySubscribed = true;
}

// May be called at any time: without a subscription it does nothing, so the callback and OnDestroy
// can both use it.
void ConstructionSiteView::StopHidingBuyOnAction() {
    if (!hideBuySubscribed) return;
    hideBuySubscribed = false;
    if (LevelController* level = Game::LevelController().Get()) level->OnNewPlayerActionStarted.Unsubscribe(hideBuyOnAction);
}

void ConstructionSiteView::Remove(int32_t /*reason*/) {
    // The site's own removal stands in for the framework's, so it leaves the view list itself:
    // a stale entry would outlive the destroyed site.
    Game::ViewsInScene().Remove(this);
    if (auto& list = RepairWindowList()) list(*this, false);
    Game::BuildingStatistics().UnregisterContructionSite(BuildingDescId, OwnerId);
    // Assigning an empty subscription drops the old one, so a level-up no longer reaches a site
    // that is going away.
    levelUp = EventSubscription();
    // Interact ignores taps from here on.
    HasCompleted = true;
    if (ConstructionBubbleUi* bubble = Bubble()) bubble->Hide();
    // Leaving the scene removes every view too; only the server's removal in a synced
    // scene is the site's completion.
    if (Game::IsSceneSyncCompleted()) {
        PlayFarmerFinish();
        engine::UiPresenter::Notice(Label() + ": finished, the building stands");
    }
    engine::Object::Destroy(gameObject());
}

void ConstructionSiteView::PlayFarmerFinish() {
    FarmerView* me = Game::Me().Get();
    // The finishing move is played only by an idle farmer, so it never cuts into a walk or another
    // interaction.
    if (me == nullptr || me->State() != ActorState::Idle) return;
    const auto* site = dynamic_cast<const ConstructionSiteDesc*>(ObjDesc.get());
    engine::Animator* machine = me->Animator();
    if (site != nullptr && machine != nullptr) {
        const engine::AnimationClipRef& clip = me->CurrentToolType == ToolType::HANDS ? site->FarmerFinishNoToolAnimation
                                                                                      : site->FarmerFinishWithToolAnimation;
        // The clip takes the placeholder's place before the trigger below starts the animation.
        // Without a clip the placeholder stays.
        if (clip != nullptr) GameObjectUtils::ReplaceAnimClip(machine, ToolUsePlaceholder, clip, true, true);
    }
    me->SetState(ActorState::InteractingWithObject);
    engine::TweenManager::RotateLocal(me->transform(), engine::Quaternion::Euler(0.0f, FinishYaw, 0.0f),
                                      FinishTurnSeconds);
    if (machine != nullptr) machine->SetTrigger("TriggerHarvest");
}

// Makes one slot per resource entry, in the row's order, showing the owned amount against the
// needed one. A site without a scaling row ends up with no slots.
void ConstructionSiteView::CreateResourceUis() {
    resourceUis.clear();
    const ScalingBuildingProps* props = Props();
    if (props == nullptr) return;
    const std::shared_ptr<UiPrefabsGeneral> prefabs = UiManager::GetUiPrefabsGeneral();
    UiManager* ui = Game::UI().Get();
    // Checked once for all slots; each link down to the template may be missing, and then the bare
    // slot below is used.
    const bool templated = ui != nullptr && prefabs && prefabs->Bubbles && !prefabs->Bubbles->ConstructionBubbleResourceUi.empty();
    for (const DescAmount& resource : props->buildResources.entries) {
        ConstructionBubbleResourceUi* slot = nullptr;
        if (templated) slot = ui->CreateChild<ConstructionBubbleResourceUi>(prefabs->Bubbles->ConstructionBubbleResourceUi.Template);
        // Without the slot's template a bare slot keeps the count of what is needed.
        if (slot == nullptr)
            slot = engine::GameObject::Create("ConstructionBubbleResourceUi", nullptr)->AddComponent<ConstructionBubbleResourceUi>();
        slot->SetContent(Game::Items().GetItemAmount(resource.descId), resource.amount);
        // The slots show only in the repair window's rows; over the world they stay hidden.
        slot->gameObject()->SetActive(false);
        resourceUis.emplace_back(slot);
    }
}

// The position depends on the variant's footprint as well as the tile; an unknown variant counts
// as size zero.
void ConstructionSiteView::SetTilePosition(const engine::Vector2Int& tile) {
    const BuildingVariant* variant = buildingDesc ? buildingDesc->GetVariant(BuildingVariantId) : nullptr;
    SetPosition(PlacementHelper::GetWorldPositionWithOffset(tile, variant != nullptr ? variant->size : engine::Vector2Int()));
}

void ConstructionSiteView::ToggleVisibility(bool visible) {
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) renderer->SetEnabled(visible);
    // The bubble is an object of its own and is not reached by the renderer loop, so it is
    // switched separately.
    if (ConstructionBubbleUi* bubble = Bubble()) visible ? bubble->Show() : bubble->Hide();
}

// Also runs for a site destroyed without Remove, so it repeats the unsubscribing. The slots were
// not created under the site's object and have to be destroyed one by one; a handle whose slot is
// already gone is skipped. The base class goes last, after the site's own parts are released.
void ConstructionSiteView::OnDestroy() {
    StopHidingBuyOnAction();
    levelUp = EventSubscription();
    ConstructionBubbleSpawner::Destroy(Bubble());
    constructionBubble = {};
    for (const auto& slot : resourceUis)
        if (ConstructionBubbleResourceUi* made = slot.Get()) engine::Object::Destroy(made->gameObject());
    resourceUis.clear();
    InteractiveObjectView::OnDestroy();
}

}  // namespace tolvan
