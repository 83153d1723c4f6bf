/*
 * Runs a harvestable object in the scene, from spawn through taps and harvests to removal. A tap
 * passes the requirement checks and first brings up the item menu or the energy bubble; with the
 * bubble up, the tap goes on to the base class. Interact checks again and sends the request, and
 * the harvest itself changes nothing until a server answer or a prediction arrives. Both lead to
 * SetHarvestState, which reads harvestStats, so the stats must be written before it is called.
 * Bubbles and timers live in the UI and are held here by handle or shared pointer.
 */
#include "production/harvesting/HarvestableObjView.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "buildings/SimpleWorldTextMessage.h"
#include "buildings/ToolBelt.h"
#include "world/records/ToolDesc.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "economy/Energy.h"
#include "economy/PlayerExp.h"
#include "economy/ui/EnergyRefillPopupUi.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/InteractionProcedure.h"
#include "production/Storage.h"
#include "production/harvesting/CoopObjInfoComponent.h"
#include "production/harvesting/FallingFruitsAnimator.h"
#include "production/harvesting/HarvestableAnimatorDirector.h"
#include "production/harvesting/HarvestableObjDesc.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "production/harvesting/IHarvestableObjAnimationDirector.h"
#include "production/harvesting/NoIHarvestableObjAnimationDirectorNeeded.h"
#include "protocol/HarvestableObjectSpawnModule.h"
#include "protocol/InteractionRequestModule.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"
#include "tutorial/TutorialHacks.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"
#include "world/desc/ToolLevelTooLowAnnouncementData.h"
#include "world/frontend/FrontEnd.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

// Null while there is no UI manager; callers check for it and then leave the bubbles alone.
BubbleManager* Bubbles() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? &ui->BubbleManager() : nullptr;
}

engine::SpriteRef IconOf(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById<IconDesc>(descId) : nullptr;
    return desc != nullptr ? desc->Icon : nullptr;
}

// A missing event or audio manager means silence, not an error, so callers can pass optional
// record fields as they are.
void PlayAudio(const AudioEventPtr& audioEvent, engine::GameObject* where) {
    if (audioEvent == nullptr) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audioEvent, AudioLoopMode::PlayAsMarkedInSource, where);
}

}  // namespace

void HarvestableObjView::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<HarvestableObjView>("Tolvan.HarvestableObjView").Base<InteractiveObjectView>();
        return true;
    }();
    (void)registered;
}

// Null when the view has no record or one of another kind. The methods that use it decide for
// themselves what that case means.
const HarvestableObjDesc* HarvestableObjView::HarvestDesc() const {
    return dynamic_cast<const HarvestableObjDesc*>(ObjDesc.get());
}

// The side is twice the radius, rounded down and at least 1: a radius of 1.3 gives 2, while 0.2,
// or no record at all, gives 1. When the object is not harvestable, side is left untouched.
bool HarvestableObjView::GetPlacementBlockingSide(int32_t& side) const {
    if (!IsHarvestable()) return false;
    const auto* desc = dynamic_cast<const SpawnableObjectDesc*>(ObjDesc.get());
    const double radius = desc != nullptr ? static_cast<double>(desc->GetRadius()) : 0.0;
    // Clamped before the conversion: a design radius out of range must not overflow it.
    const double tiles = std::clamp(std::floor(2.0 * radius), 1.0, static_cast<double>(INT32_MAX));
    side = static_cast<int32_t>(tiles);
    return true;
}

// The handle stores a plain component, as the interface is not one itself, so each call casts
// across to it. The result is null when the object has no director.
IHarvestableObjAnimationDirector* HarvestableObjView::AnimationDirector() const {
    return engine::ObjectCast<IHarvestableObjAnimationDirector>(animationDirector.Get());
}

CoopObjInfoComponent* HarvestableObjView::GetCoopTool() const { return coopObjInfo.Get(); }

InteractionProcedure* HarvestableObjView::RunningProcedure() const { return runningInteractionProcedure.Get(); }

void HarvestableObjView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnSpawn(state);
    MakeObjectInteractive();
    const HarvestableObjDesc* desc = HarvestDesc();
    // The record's values are only a start; the spawn module below replaces the energy and the
    // remaining interactions with the server's figures.
    harvestStats = InteractionStats(desc != nullptr ? desc->energyCost : 0, desc != nullptr ? desc->harvestDuration : 0,
                                    nullptr);
    if (const auto* spawn = protocol::moduleCast<protocol::HarvestableObjectSpawnModule>(&state)) {
        harvestStats.Energy = static_cast<float>(spawn->energyCost);
        harvestStats.RemainingInteractions = spawn->remainingInteractions;
    } else {
        engine::Debug::LogWarningFormat("{}: spawned without its harvest state", name());
    }
    engine::Component* director = nullptr;
    // The first director in component order wins, so a second one on the same object would never
    // be told of the harvest.
    for (const auto& component : gameObject()->components()) {
        if (engine::ObjectCast<IHarvestableObjAnimationDirector>(component.get()) != nullptr) {
            director = component.get();
            break;
        }
    }
    // The default director is added only when content gave none, did not opt out with the marker
    // component, and there is an animator in the object or its children to drive.
    if (director == nullptr && gameObject()->GetComponent<NoIHarvestableObjAnimationDirectorNeeded>() == nullptr &&
        gameObject()->GetComponentInChildren<engine::Animator>(true) != nullptr)
        director = gameObject()->AddComponent<HarvestableAnimatorDirector>();
    // Stored before InitObjView, so the director can already be reached through the view during
    // its own setup.
    animationDirector = director;
    if (IHarvestableObjAnimationDirector* found = AnimationDirector()) found->InitObjView(this);
    coopObjInfo = gameObject()->GetComponent<CoopObjInfoComponent>();
}

void HarvestableObjView::OnStateSync(const protocol::ObjectSpawnModule& state) {
    InteractiveObjectView::OnStateSync(state);
    // A later spawn of a known object is the server's whole state: the remaining uses come
    // with it too, or a regrown object would stay used up.
    if (const auto* spawn = protocol::moduleCast<protocol::HarvestableObjectSpawnModule>(&state)) {
        harvestStats.Energy = static_cast<float>(spawn->energyCost);
        harvestStats.RemainingInteractions = spawn->remainingInteractions;
    }
    // Immediate, because a synchronised state is no harvest the player has just seen: a used-up
    // object goes straight to its depleted look, without the finish motion or its sound.
    SetHarvestState(static_cast<int32_t>(harvestStats.Energy), true);
}

void HarvestableObjView::Remove(int32_t reason) {
    // The running interaction ends first, since it works on an object that is about to go.
    if (InteractionProcedure* procedure = RunningProcedure()) procedure->DestroyProcedure();
    // Leaving the list here too: a replaced removal must not leave a dangling entry.
    Game::ViewsInScene().Remove(this);
    // A soft removal keeps the object for SoftRemoveDelaySeconds, which leaves its director time
    // to show the end. Without a director there is nothing to show, so it goes without that delay.
    if (reason == SOFT_REMOVE && AnimationDirector() != nullptr) {
        engine::Object::Destroy(gameObject(), SoftRemoveDelaySeconds);
    } else {
        if (reason == SOFT_REMOVE)
            engine::Debug::LogWarning("Object " + name() +
                                      " doesn't have an animation director. We'll destroy it instantly.");
        engine::Object::Destroy(gameObject());
    }
    OnRemove();
}

void HarvestableObjView::OnDestroy() {
    // The subscription, the bubbles and the timer are all held by longer-lived objects, so each is
    // taken back here before the base class finishes the teardown.
    UnsubscribeBubbleFromNewAction();
    if (BubbleManager* bubbles = Bubbles()) {
        if (BubbleUi* bubble = energyBubble.Get()) bubbles->DestroyBubble(bubble);
        if (BubbleUi* bubble = activeRequirementBubble.Get()) bubbles->DestroyBubble(bubble);
    }
    if (UiManager* ui = Game::UI().Get(); ui != nullptr && destructionDelay) ui->RemoveTimeDelayedAction(destructionDelay);
    InteractiveObjectView::OnDestroy();
}

// A player exactly at the required level passes: with a requirement of 10, level 9 is too low and
// 10 is enough.
bool HarvestableObjView::PlayerLevelTooLow() const {
    const HarvestableObjDesc* desc = HarvestDesc();
    return desc != nullptr && Game::PlayerExp().Level() < desc->requiredPlayerLevel;
}

// Without a harvest record no tool is asked for, so the answer is true; PassesRequirementChecks
// still refuses such an object by itself.
bool HarvestableObjView::HasRequiredTool() const {
    const HarvestableObjDesc* desc = HarvestDesc();
    return desc == nullptr || Game::ToolBelt().HasTool(desc->toolType, desc->toolLevel);
}

// Stops at the first failure, so the player sees one reason at a time: level, then storage room,
// then tool. True also promises that the harvest record exists, and OnTap uses the record without
// another check on the strength of that.
bool HarvestableObjView::PassesRequirementChecks() {
    const HarvestableObjDesc* desc = HarvestDesc();
    if (desc == nullptr) return false;
    if (PlayerLevelTooLow()) {
        SimpleWorldTextMessage::CreateNewMessage(
            this, LocalizableString("levelup.unlock.zone.harvestables", "playerlevel", desc->requiredPlayerLevel, false)
                      .ToString(),
            LevelTextAntiSpamSeconds);
        ShowLevelBubble();
        return false;
    }
    if (!Game::Items().HasRoomForLoot(desc->dropEntries)) {
        ShowStorageFullBubble();
        PostStorageFull();
        return false;
    }
    if (!HasRequiredTool()) {
        PostToolLevelTooLow();
        ShowMissingToolBubble();
        return false;
    }
    return true;
}

void HarvestableObjView::PostToolLevelTooLow() {
    const HarvestableObjDesc* desc = HarvestDesc();
    if (desc == nullptr) return;
    ToolLevelTooLowAnnouncementData announcement;
    announcement.ToolType = desc->toolType;
    announcement.ToolLevel = desc->toolLevel;
    FrontEnd* frontEnd = FrontEnd::Instance();
    // The record is fetched again by id from the design database, so the announcement carries the
    // database's own object, or null without a front end.
    announcement.Desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(desc->id) : nullptr;
    Game::EventBus().Post<TolvanEvent::ToolLevelTooLow>(announcement);
}

void HarvestableObjView::PostStorageFull() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    // Without a front end the event is still posted, with a null record, so its listeners must be
    // ready for that.
    Game::EventBus().Post<TolvanEvent::OnStorageFull>(
        frontEnd != nullptr ? frontEnd->DesignDB().GetById(StorageBuildingDescId) : nullptr);
    Game::EventBus().Post<TolvanEvent::OnFirstStorageFullInteraction>();
}

// The click sound comes before every check, so a refused tap is heard as well. The record's own
// sound replaces the general one.
void HarvestableObjView::OnTap() {
    const HarvestableObjDesc* desc = HarvestDesc();
    if (desc != nullptr && desc->onClickAudioOverride != nullptr) {
        PlayAudio(desc->onClickAudioOverride, gameObject());
    } else if (const AudioManager* audio = AudioManager::Instance(); audio != nullptr && audio->AudioLinker != nullptr) {
        PlayAudio(audio->AudioLinker->Ui.ClickHarvestable, gameObject());
    }
    const FarmerView* me = Game::Me().Get();
    // All three conditions count: the farmer keeps its last object after it is done with it, so
    // the same object may be tapped again once the farmer's state has changed.
    if (me != nullptr && me->LastInteractedObject.Get() == this && me->State() == ActorState::InteractingWithObject) {
        engine::Debug::Log("Already Interacting with object");
        return;
    }
    if (!PassesRequirementChecks()) return;
    // Objects that need ingredients open the item menu on each accepted tap and never reach the
    // energy bubble step below.
    if (desc->HasIngredients()) {
        ShowInteractionItemMenu();
        Game::EventBus().Post<TolvanEvent::OnFirstFlexibleInteraction>();
        Game::EventBus().Post<TolvanEvent::ObjectViewTapped>(engine::Handle<ObjView>(this));
        return;
    }
    // Two taps are needed: the first shows the cost in the bubble and stops here, the second finds
    // the bubble up and goes on to the base class.
    if (!IsEnergyBubbleShown()) {
        ShowEnergyBubble();
        Game::EventBus().Post<TolvanEvent::ObjectViewTapped>(engine::Handle<ObjView>(this));
        return;
    }
    InteractiveObjectView::OnTap();
}

// Keeps one requirement bubble per object: the new one is already spawned when the old one is
// destroyed. A null bubble is accepted and leaves the handle empty.
void HarvestableObjView::ReplaceRequirementBubble(BubbleUi* bubble) {
    BubbleManager* bubbles = Bubbles();
    if (bubbles == nullptr) return;
    if (BubbleUi* old = activeRequirementBubble.Get()) bubbles->DestroyBubble(old);
    activeRequirementBubble = bubble;
}

void HarvestableObjView::ShowLevelBubble() {
    BubbleManager* bubbles = Bubbles();
    const HarvestableObjDesc* desc = HarvestDesc();
    if (bubbles == nullptr || desc == nullptr) return;
    BubbleUi* bubble = bubbles->SpawnSquareBorderedLockNotifyBubble(this, nullptr, false);
    if (bubble != nullptr) bubble->SetLevelRequirmentText(desc->requiredPlayerLevel);
    ReplaceRequirementBubble(bubble);
}

void HarvestableObjView::ShowStorageFullBubble() {
    BubbleManager* bubbles = Bubbles();
    if (bubbles == nullptr) return;
    BubbleUi* bubble = bubbles->SpawnSquareBorderedNotifyBubble(this, IconOf(StorageBuildingDescId), false);
    ReplaceRequirementBubble(bubble);
}

void HarvestableObjView::ShowMissingToolBubble() {
    BubbleManager* bubbles = Bubbles();
    const HarvestableObjDesc* desc = HarvestDesc();
    if (bubbles == nullptr || desc == nullptr) return;
    const std::shared_ptr<ToolDesc> tool = ToolBelt::FindTool(desc->toolType, desc->toolLevel);
    // An unknown tool has no icon to show, so it returns before the replacement and a bubble
    // already on display stays.
    if (tool == nullptr) return;
    ReplaceRequirementBubble(bubbles->SpawnSquareBorderedNotifyBubble(this, tool->Icon, false));
}

void HarvestableObjView::ShowEnergyBubble() {
    if (IsEnergyBubbleShown()) return;
    BubbleManager* bubbles = Bubbles();
    if (bubbles == nullptr) return;
    // Shows the current energy from the stats, which may differ from the record's full cost after
    // a partial harvest.
    energyBubble = bubbles->SpawnEnergyBubble(this, static_cast<int32_t>(harvestStats.Energy));
    // When the cooperative handling takes the bubble over, no timeout is started for it here.
    if (HandleCoopShowEnergyBubble()) return;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // A timer left from an earlier bubble would close this one too soon, so it is taken out before
    // the new one starts.
    if (destructionDelay) ui->RemoveTimeDelayedAction(destructionDelay);
    const engine::Handle<HarvestableObjView> self(this);
    destructionDelay = ui->AddTimeDelayedAction(
        [self] {
            HarvestableObjView* view = self.Get();
            if (view == nullptr) return;
            view->destructionDelay = nullptr;
            // Asked when the time is up, not when the bubble opens, so a tutorial that sets its
            // flag in between still keeps the bubble.
            if (HarvestableObjView::EnergyBubbleKeptByTutorial() || !view->IsEnergyBubbleShown()) return;
            view->DestroyEnergyBubble(true);
        },
        EnergyBubbleTimeoutSeconds, true);
}

// Returns the tutorial's flag itself by reference: writing through it changes the setting for
// every harvestable, not for one view.
bool& HarvestableObjView::EnergyBubbleKeptByTutorial() { return TutorialHacks::DisableEnergyBubbleTimeout; }

void HarvestableObjView::DestroyEnergyBubble(bool delayed) {
    // Comes before the early return, so the subscription ends even when the bubble itself is
    // already gone.
    UnsubscribeBubbleFromNewAction();
    BubbleUi* bubble = energyBubble.Get();
    if (bubble == nullptr) return;
    BubbleManager* bubbles = Bubbles();
    // Cleared at once, although a delayed bubble lives on while it hides; a new bubble can then be
    // opened without waiting for the old one.
    energyBubble = nullptr;
    if (bubbles == nullptr) return;
    if (!delayed) {
        bubbles->DestroyBubble(bubble);
        return;
    }
    bubble->Hide();
    bubbles->DestroyBubble(bubble, BubbleDestroyDelaySeconds);
}

// The delegate is kept with its key in bubbleOnNewAction, since the same one is needed to
// unsubscribe. The flag stops a second subscription, which would overwrite that delegate and leave
// the first one behind.
void HarvestableObjView::SubscribeBubbleToNewAction() {
    LevelController* level = Game::LevelController().Get();
    if (level == nullptr || bubbleSubscribed) return;
    const engine::Handle<HarvestableObjView> self(this);
    bubbleOnNewAction = Delegate<>::WithKey(Delegate<>::NewKey(), [self] {
        if (HarvestableObjView* view = self.Get()) view->DestroyEnergyBubble();
    });
    level->OnNewPlayerActionStarted.Subscribe(bubbleOnNewAction);
    bubbleSubscribed = true;
}

void HarvestableObjView::UnsubscribeBubbleFromNewAction() {
    if (!bubbleSubscribed) return;
    bubbleSubscribed = false;
    if (LevelController* level = Game::LevelController().Get()) level->OnNewPlayerActionStarted.Unsubscribe(bubbleOnNewAction);
}

void HarvestableObjView::Interact(ActorView* interactor) {
    InteractiveObjectView::Interact(interactor);
    // The tap has checked these already, but time may pass before the farmer arrives. Here a
    // failed level or tool check shows its bubble without repeating the tap's message or
    // announcement.
    if (PlayerLevelTooLow()) {
        ShowLevelBubble();
        return;
    }
    if (!HasRequiredTool()) {
        ShowMissingToolBubble();
        return;
    }
    // The storage may have filled during the walk; asking the server then only earns a refusal.
    if (const HarvestableObjDesc* desc = HarvestDesc(); desc != nullptr && !Game::Items().HasRoomForLoot(desc->dropEntries)) {
        ShowStorageFullBubble();
        PostStorageFull();
        return;
    }
    // Subscribed only now, when the interaction has begun, so the player's next action closes the
    // bubble. It also covers the case below where the refill window opens instead.
    if (IsEnergyBubbleShown()) SubscribeBubbleToNewAction();
    // An object whose energy is 0 costs nothing, so it can be harvested even by an exhausted
    // player.
    if (harvestStats.Energy > 0.0f && Game::Energy().IsExhausted()) {
        OpenEnergyRefill();
        return;
    }
    DoInteraction();
}

void HarvestableObjView::OpenEnergyRefill() {
    if (UiManager* ui = Game::UI().Get()) ui->OpenElement<EnergyRefillPopupUi>();
}

// Only sends the request; energy and remaining interactions stay as they are until an answer or a
// prediction comes. A cooperative object keeps its bubble, while any other has it hidden and then
// destroyed.
void HarvestableObjView::DoInteraction() {
    ModuleSender::SendToServer(protocol::InteractionRequestModule(ObjectId, -1));
    if (!IsCooperative()) DestroyEnergyBubble(true);
}

// Reuses the running procedure, so an object has one at a time, and calls Init on it each time,
// also when it was already there.
InteractionProcedure* HarvestableObjView::EnsureProcedure() {
    InteractionProcedure* procedure = RunningProcedure();
    if (procedure == nullptr) {
        procedure = gameObject()->AddComponent<InteractionProcedure>();
        runningInteractionProcedure = procedure;
    }
    procedure->Init(this);
    return procedure;
}

void HarvestableObjView::JoinInteraction(FarmerView* farmer) {
    InteractionProcedure* procedure = EnsureProcedure();
    procedure->StartInteraction({farmer});
}

// Does nothing when both numbers match the stats. With energy 20 and 3 uses left, an answer of 20
// and 3 is ignored, while 10 and 3 or 20 and 2 is taken over.
void HarvestableObjView::ObjectInteractionUpdateResponseModule(int32_t /*objId*/, int32_t energy,
                                                               int32_t remainingInteractions) {
    if (static_cast<float>(energy) == harvestStats.Energy && remainingInteractions == harvestStats.RemainingInteractions)
        return;
    // Stored before UpdateEnergy, because SetHarvestState decides from the stats whether the
    // object is used up.
    harvestStats.RemainingInteractions = remainingInteractions;
    // The answer ends the running interaction; the local farmer's counts as completed.
    if (InteractionProcedure* procedure = RunningProcedure()) procedure->CompleteFromServer();
    // Must follow the completion above: SetHarvestState destroys the running procedure, and after
    // that there would be nothing left to complete.
    UpdateEnergy(energy);
}

void HarvestableObjView::UpdateEnergy(int32_t energy) {
    UpdateInteractionEnergy(energy);
    SetHarvestState(energy, false);
}

void HarvestableObjView::UpdateInteractionEnergy(int32_t energy) { harvestStats.Energy = static_cast<float>(energy); }

// Takes the same path as a server answer but leaves the remaining interactions alone. A
// falling-fruits director is also told to finish, whether or not the object can still be
// harvested.
void HarvestableObjView::ApplyPredictedEnergy(int32_t energy) {
    UpdateEnergy(energy);
    if (IHarvestableObjAnimationDirector* director = AnimationDirector();
        director != nullptr && dynamic_cast<FallingFruitsAnimator*>(director) != nullptr)
        director->TriggerFinishHarvesting();
}

// The energy argument is not read; the stats decide, so they must be up to date. Any running
// interaction ends first, whatever the outcome.
void HarvestableObjView::SetHarvestState(int32_t /*energy*/, bool syncImmediately) {
    if (InteractionProcedure* procedure = RunningProcedure()) procedure->DestroyProcedure();
    runningInteractionProcedure = nullptr;
    IHarvestableObjAnimationDirector* director = AnimationDirector();
    if (director == nullptr) {
        // Without a director the look is a plain switch: the fallback if one is set, else the
        // object is shown while it can be harvested and hidden once it cannot.
        if (harvestStats.HarvestingDoneFallback) {
            harvestStats.HarvestingDoneFallback();
        } else {
            gameObject()->SetActive(harvestStats.IsInteractive());
        }
        return;
    }
    // Still harvestable, or harvestable again: clicks must be switched back on, since an earlier
    // used-up state had turned them off.
    if (harvestStats.IsInteractive()) {
        EnableClickColliders(true);
        return;
    }
    EnableClickColliders(false);
    if (syncImmediately) {
        director->TriggerDepleteImmediately();
        return;
    }
    director->TriggerFinishHarvesting();
    if (const HarvestableObjDesc* desc = HarvestDesc()) PlayAudio(desc->HarvestFinishAudioEvent, gameObject());
}

engine::AnimationClipRef HarvestableObjView::ToolUseAnim() const {
    const HarvestableObjDesc* desc = HarvestDesc();
    return desc != nullptr ? desc->ToolUseAnim : nullptr;
}

engine::Template HarvestableObjView::ToolImpactEffectOverride() const {
    const HarvestableObjDesc* desc = HarvestDesc();
    return desc != nullptr ? desc->ToolImpactEffectOverride : engine::Template();
}

// A cooperative object may have a fixed stand for this farmer. If it has none, or there is no
// farmer, the place is worked out at InteractionKeepDistance.
engine::Vector3 HarvestableObjView::InteractorPosition(const FarmerView* farmer) const {
    if (const CoopObjInfoComponent* sides = GetCoopTool(); sides != nullptr && farmer != nullptr) {
        if (const engine::Transform* stand = sides->GetPlayerTransform(*farmer)) return stand->position();
    }
    return CalculateOffsetPositionTowardsFarmer(farmer, InteractionKeepDistance);
}

engine::Quaternion HarvestableObjView::InteractorRotation(const FarmerView* farmer) const {
    if (const CoopObjInfoComponent* sides = GetCoopTool(); sides != nullptr && farmer != nullptr) {
        if (const engine::Transform* stand = sides->GetPlayerTransform(*farmer)) return stand->rotation();
    }
    const engine::Vector3 from = farmer != nullptr ? farmer->Position() : Position();
    engine::Vector3 look = Position() - from;
    // No direction can be taken from a zero vector. This happens when the farmer stands exactly on
    // the object, or when there is no farmer and its place defaults to the object's own; the
    // object's rotation is used then.
    if (look.sqrMagnitude() <= 0.0f) return Rotation();
    return engine::Quaternion::LookRotation(look);
}

void HarvestableObjView::PlayToolImpactEffect() {
    if (IHarvestableObjAnimationDirector* director = AnimationDirector()) director->TriggerToolHit();
}

void HarvestableObjView::PlayToolSoundEffect() {
    const HarvestableObjDesc* desc = HarvestDesc();
    // An empty list must stop here, as the random pick below would have no valid index.
    if (desc == nullptr || desc->HarvestInProgressAnimationAudioEvents.empty()) return;
    // The count is the upper end of the draw and must itself be excluded: three sounds give the
    // indices 0 to 2.
    const auto count = static_cast<int32_t>(desc->HarvestInProgressAnimationAudioEvents.size());
    PlayAudio(desc->HarvestInProgressAnimationAudioEvents[static_cast<std::size_t>(engine::Random::Range(0, count))],
              gameObject());
}

// An empty result means there is no harvest record, which differs from a record whose tool type is
// NONE.
std::optional<int32_t> HarvestableObjView::ToolType() const {
    const HarvestableObjDesc* desc = HarvestDesc();
    if (desc == nullptr) return std::nullopt;
    return static_cast<int32_t>(desc->toolType);
}

int32_t HarvestableObjView::EnergyCost() const {
    const HarvestableObjDesc* desc = HarvestDesc();
    return desc != nullptr ? desc->energyCost : 0;
}

bool HarvestableObjView::HidesProgressBar() const {
    const HarvestableObjDesc* desc = HarvestDesc();
    return desc != nullptr && desc->DontShowProgressBar;
}

void HarvestableObjView::TriggerInteractionProcessAnim() {
    if (IHarvestableObjAnimationDirector* director = AnimationDirector()) director->TriggerInteractionProcessAnim();
}

void HarvestableObjView::TriggerFinishHarvestingAnim() {
    if (IHarvestableObjAnimationDirector* director = AnimationDirector()) director->TriggerFinishHarvesting();
}

void HarvestableObjView::SpawnLootFx() {
    const HarvestableObjDesc* desc = HarvestDesc();
    if (desc == nullptr || desc->LootDropFx.empty()) return;
    engine::GameObject* fx = desc->LootDropFx.Instantiate();
    // Attached to the object, so the effect moves along with it.
    if (fx != nullptr) fx->transform()->SetParent(transform(), false);
}

}  // namespace tolvan
