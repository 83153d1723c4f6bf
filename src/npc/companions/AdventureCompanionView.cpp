/*
 * Ties an adventure companion to its owner's farmer view and answers server messages with emotes,
 * animation, effects and sound. RegisterHandlers binds the message types to methods: approach
 * messages lead to PlayApproachTreasureFx, found messages to PlayDiggingAnimation, and the
 * slot-machine result to a win or lose emote. The owner is linked at spawn and again once the
 * scene is in sync, since the two views can appear in either order.
 */
#include "npc/companions/AdventureCompanionView.h"

#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"
#include "protocol/CompanionDiggableApproachStartedResponseModule.h"
#include "protocol/CompanionDiggableFoundResponseModule.h"
#include "protocol/CompanionSpawnModule.h"
#include "protocol/CompanionTreasureApproachStartedResponseModule.h"
#include "protocol/CompanionTreasureFoundResponseModule.h"
#include "protocol/TreasureFindingResponseModule.h"
#include "world/views/ObjViewRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "npc/companions/CompanionBubbles.h"
#include "npc/records/CompanionDesc.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/FxPrefabs.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

// The names in braces are the message fields handed to the method, in the order of its parameters:
// "objId" and "success" fit TreasureFindingSlotMachine(int32_t, bool). Changing a method's
// parameters means changing its list here.
void AdventureCompanionView::RegisterHandlers(ObjViewHandlers::Registrar<AdventureCompanionView>& registrar) {
    using V = AdventureCompanionView;
    registrar.Handle<protocol::CompanionTreasureApproachStartedResponseModule>("TreasureApproachStarted",
                                                                               &V::TreasureApproachStarted, {"objId"});
    registrar.Handle<protocol::CompanionDiggableApproachStartedResponseModule>("DiggableApproachStarted",
                                                                               &V::DiggableApproachStarted, {"objId"});
    registrar.Handle<protocol::CompanionTreasureFoundResponseModule>("TreasureFound", &V::TreasureFound, {"objId"});
    registrar.Handle<protocol::CompanionDiggableFoundResponseModule>("DiggableFound", &V::DiggableFound, {"objId"});
    registrar.Handle<protocol::TreasureFindingResponseModule>("TreasureFindingSlotMachine",
                                                              &V::TreasureFindingSlotMachine, {"objId", "success"});
}

void AdventureCompanionView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    CompanionView::OnSpawn(state);
    // Only a companion spawn carries the owner and name; any other state leaves ownerId and
    // companionData as they were. Both are set before LinkOwner, which looks the farmer up by
    // ownerId.
    if (const auto* spawn = dynamic_cast<const protocol::CompanionSpawnModule*>(&state)) {
        ownerId = spawn->ownerRuntimeId;
        companionData = ::tolvan::CompanionData(spawn->descId, spawn->name);
    }
    // The result is ignored here because the farmer's view may not exist yet; OnSceneSyncCompleted
    // tries again and logs an error if it is still missing.
    LinkOwner();
}

void AdventureCompanionView::OnSceneSyncCompleted() {
    if (!LinkOwner()) engine::Debug::LogError("Cannot find farmer with id " + std::to_string(ownerId));
}

bool AdventureCompanionView::LinkOwner() {
    FarmerView* owner = ObjViewRegistry::Instance().GetView<FarmerView>(ownerId).Get();
    if (owner == nullptr) return false;
    // Gives the farmer a pointer back to this view. Linking a second time writes the same pointer,
    // so both callers can do it.
    owner->CompanionView = this;
    return true;
}

bool AdventureCompanionView::MoveToDestination(const engine::Vector3& destination) {
    // Start and destination are both moved to a nearby point on the nav mesh, searched within 5
    // units. The destination comes first, so if it has no such point the method returns false and
    // the companion stays where it is. If only the companion is off the mesh, the path is still
    // tried from its present position.
    engine::NavMeshHit target;
    if (!engine::NavMesh::SamplePosition(destination, target, 5.0f, engine::NavMesh::AllAreas)) return false;
    engine::NavMeshHit here;
    if (engine::NavMesh::SamplePosition(Position(), here, 5.0f, engine::NavMesh::AllAreas)) SetPosition(here.position);
    return ProcessPathTo(target.position);
}

// The trigger's name is hashed once here, and PlayDiggingAnimation uses the stored hash each time.
AdventureCompanionView::AdventureCompanionView() : triggerDig(engine::Animator::StringToHash("TriggerDig")) {}

void AdventureCompanionView::OnTap() {
    CompanionView::OnTap();
    // The class name is qualified because the member function CompanionDesc() hides it inside this
    // class.
    if (const ::tolvan::CompanionDesc* desc = CompanionDesc()) ShowReaction(desc->reactionText);
}

// Hands over the same bubble member that PlayApproachTreasureFx passes for its emote, so text
// reactions and emotes share it.
void AdventureCompanionView::ShowReaction(const std::string& text) {
    CompanionBubbles::ShowReaction(*this, activeReactionBubbleUi, text);
}

void AdventureCompanionView::TreasureApproachStarted(int32_t /*objId*/) {
    engine::Debug::Log("Companion started approaching treasure");
    PlayApproachTreasureFx();
}

void AdventureCompanionView::DiggableApproachStarted(int32_t /*objId*/) {
    engine::Debug::Log("Companion started approaching diggable");
    PlayApproachTreasureFx();
}

void AdventureCompanionView::TreasureFound(int32_t /*objId*/) {
    engine::Debug::Log("Companion treasure found!");
    PlayDiggingAnimation();
}

void AdventureCompanionView::DiggableFound(int32_t /*objId*/) {
    engine::Debug::Log("Companion diggable found!");
    PlayDiggingAnimation();
}

void AdventureCompanionView::PlayApproachTreasureFx() {
    const ::tolvan::CompanionDesc* desc = CompanionDesc();
    // Without a record there is no emote to show and no sound to play.
    if (desc == nullptr) return;
    CompanionBubbles::ShowEmote(*this, activeReactionBubbleUi, desc->attentionEmoteDescId);
    PlayOnClickAudio();
}

void AdventureCompanionView::PlayOnClickAudio() {
    // The record is checked here again because the delayed dig sound also calls this method,
    // without a check of its own. An empty onClickAudio means that the companion has no sound.
    const ::tolvan::CompanionDesc* desc = CompanionDesc();
    AudioManager* audio = Game::AUDIO();
    if (desc == nullptr || desc->onClickAudio.empty() || audio == nullptr) return;
    // The record names the sound by its path in the sound content, which the asset manager
    // reads once; a path that names nothing is logged there and plays nothing.
    const AudioEventPtr sound = AudioEvent::Load({SoundBundle, desc->onClickAudio});
    if (sound != nullptr) audio->Play(sound, AudioLoopMode::PlayAsMarkedInSource, gameObject());
}

void AdventureCompanionView::PlayDiggingAnimation() {
    // Animation, effect and sound do not depend on each other: a missing animator or effect skips
    // that part and the rest still plays.
    if (engine::Animator* animator = gameObject()->GetComponentInChildren<engine::Animator>())
        animator->SetTrigger(triggerDig);
    FrontEnd* front = FrontEnd::Instance();
    const auto effects = front != nullptr ? front->VisualDB().FxPrefabs() : nullptr;
    if (effects && !effects->DiggingFx.empty())
        effects->DiggingFx.Instantiate(transform()->position(), transform()->rotation());
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    // The sound follows DigSoundDelaySeconds after the trigger, on the window manager's timer, and
    // the handle makes the callback do nothing if the view is gone by then. Without a window
    // manager the dig has no sound.
    const engine::Handle<AdventureCompanionView> self(this);
    ui->AddTimeDelayedAction(
        [self] {
            if (AdventureCompanionView* view = self.Get()) view->PlayOnClickAudio();
        },
        DigSoundDelaySeconds, true);
}

void AdventureCompanionView::TreasureFindingSlotMachine(int32_t /*objId*/, bool success) {
    HandleTreasureFindingInteraction(success);
}

void AdventureCompanionView::HandleTreasureFindingInteraction(bool success) {
    if (success) {
        PlayEmote(TreasureWonEmote);
        return;
    }
    // Losses take turns between two emotes: if the flag is true, three losses play A, B and A. A
    // win returns earlier and leaves the turn unchanged, so a loss, a win and a loss play A, the
    // won emote and B.
    PlayEmote(useFirstLoseEmote ? TreasureLostEmoteA : TreasureLostEmoteB);
    useFirstLoseEmote = !useFirstLoseEmote;
}

}  // namespace tolvan
