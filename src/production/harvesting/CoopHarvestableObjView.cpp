/*
 * Turns the server's participant list and slot answers into farmers, bubbles and a shared harvest.
 * HarvestParticipantsUpdate is the hub: it stores the list, compares its length with
 * playersRequired, and then removes the bubble, sets the farmers waiting or starts the
 * interaction. A slot answer is handled apart from that and walks the local farmer to a position
 * collected for the scene sync event. Callbacks that may run after their method has returned
 * capture handles and not pointers, so a view or farmer that has gone by then is skipped.
 */
#include "production/harvesting/CoopHarvestableObjView.h"

#include <memory>
#include <string>

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "buildings/ToolBelt.h"
#include "core/Account.h"
#include "core/Game.h"
#include "core/Flag.h"
#include "core/events/EventBus.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/InteractionProcedure.h"
#include "production/harvesting/CoopHarvestableObjDesc.h"
#include "protocol/CoopHarvestableObjectSpawnModule.h"
#include "protocol/CoopHarvestableReserveSlotResponseModule.h"
#include "protocol/HarvestParticipantsUpdateResponseModule.h"
#include "social/AnnouncementSender.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/WidgetEnergyBubbleUi.h"
#include "ui/kernel/UiManager.h"
#include "world/records/ToolDesc.h"
#include "world/views/ISceneLevel.h"

namespace tolvan {

namespace {

// The bare hands, shown by a spectator who owns no tool of the object's kind.
constexpr int32_t kHandsToolDescId = 40001;

// Searches the farmers in the scene for a player's id. Null is an ordinary answer: a participant
// on the server's list need not have a farmer here.
FarmerView* FarmerOf(int64_t playerId) {
    for (const engine::Handle<FarmerView>& handle : Game::PlayersInScene())
        if (FarmerView* farmer = handle.Get(); farmer != nullptr && farmer->PlayerId == playerId) return farmer;
    return nullptr;
}

}  // namespace

void CoopHarvestableObjView::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<CoopHarvestableObjView>("Tolvan.CoopHarvestableObjView")
            .Base<HarvestableObjView>();
        return true;
    }();
    (void)registered;
}

// The names in braces follow the order of each handler's parameters.
void CoopHarvestableObjView::RegisterHandlers(ObjViewHandlers::Registrar<CoopHarvestableObjView>& registrar) {
    registrar.Handle<protocol::HarvestParticipantsUpdateResponseModule>(
        "HarvestParticipantsUpdate", &CoopHarvestableObjView::HarvestParticipantsUpdate, {"objId", "participants"});
    registrar.Handle<protocol::CoopHarvestableReserveSlotResponseModule>(
        "CoopHarvestableReserveSlot", &CoopHarvestableObjView::CoopHarvestableReserveSlot, {"objId", "slot"});
}

// Yields null when the object has no desc or one of another type, so callers need a fallback.
const CoopHarvestableObjDesc* CoopHarvestableObjView::CoopDesc() const {
    return dynamic_cast<const CoopHarvestableObjDesc*>(ObjDesc.get());
}

void CoopHarvestableObjView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    HarvestableObjView::OnSpawn(state);
    // A spawn message may already bring participants. They take the same path as a live update, so
    // an object that appears while others wait at it shows the same state.
    if (const auto* spawn = protocol::moduleCast<protocol::CoopHarvestableObjectSpawnModule>(&state))
        HarvestParticipantsUpdate(ObjectId, spawn->participants);
    const engine::Handle<CoopHarvestableObjView> self(this);
    // The event may fire after this view has been destroyed, which is why the handler holds a
    // handle and checks it.
    Game::IsSceneSyncCompleted().AddHandler([self] {
        if (CoopHarvestableObjView* view = self.Get()) view->CollectParticipantPositions();
    });
}

void CoopHarvestableObjView::CollectParticipantPositions() {
    // Emptied first, because collecting again would otherwise append duplicates and shift the slot
    // numbers.
    participantPositions.clear();
    engine::GameObject* holder = nullptr;
    // Only direct children are examined, and the first one with the right name wins.
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name() == ParticipantPositionsName) {
            holder = child->gameObject();
            break;
        }
    // Returning here leaves the list empty, so each later slot answer falls back to the object's
    // own position.
    if (holder == nullptr) {
        engine::Debug::LogError("Please set up the coop participant positions (a child named \"" +
                                std::string(ParticipantPositionsName) + "\") of " +
                                (ObjDesc != nullptr ? ObjDesc->name : name()));
        return;
    }
    // The index in this list is the slot number the server sends, so the order of the holder's
    // children decides who stands where.
    for (engine::Transform* slot : holder->transform()->children()) participantPositions.emplace_back(slot);
}

bool CoopHarvestableObjView::IsLocalPlayerParticipating() const {
    const int64_t me = Game::Account().MyPlayerId;
    for (const protocol::HarvestParticipantModule& participant : participants)
        if (participant.playerId == me) return true;
    return false;
}

void CoopHarvestableObjView::OnTap() {
    // A player who is already on the list just gets the bubble again. Anyone else goes through the
    // base class's tap.
    if (IsLocalPlayerParticipating()) {
        ShowEnergyBubble();
        return;
    }
    HarvestableObjView::OnTap();
}

// Sets up the slot icons from playersRequired and fills them from the stored list: with 3 required
// and 1 participant, three slots are set up and one is filled. The participants must therefore be
// stored before the bubble is shown. The result is true even when there is no widget to fill.
bool CoopHarvestableObjView::HandleCoopShowEnergyBubble() {
    BubbleUi* bubble = EnergyBubble();
    auto* widget = bubble != nullptr ? bubble->GetComponent<WidgetEnergyBubbleUi>() : nullptr;
    if (widget != nullptr) {
        const CoopHarvestableObjDesc* desc = CoopDesc();
        widget->SetupCoopVisuals(desc != nullptr ? desc->playersRequired : 0);
        widget->FillSlots(static_cast<int32_t>(participants.size()));
    }
    return true;
}

void CoopHarvestableObjView::CoopHarvestableReserveSlot(int32_t /*objId*/, int32_t slot) {
    engine::Debug::Log("You were assigned slot " + std::to_string(slot) + " for harvestable obj " + name());
    engine::Vector3 target = Position();
    // With two collected positions, slots 0 and 1 are known, while -1 and 2 are not. A slot whose
    // transform no longer exists counts as unknown too, and the farmer then walks to the object
    // itself.
    const bool known = slot >= 0 && slot < static_cast<int32_t>(participantPositions.size()) &&
                       participantPositions[static_cast<std::size_t>(slot)].Get() != nullptr;
    if (known) {
        target = participantPositions[static_cast<std::size_t>(slot)]->position();
    } else {
        engine::Debug::LogError("Fix me. Didn't find CoopHarvestable slot #" + std::to_string(slot) + " on object '" +
                                name() + "'. Will fallback to object pos.");
    }
    ISceneLevel* level = ISceneLevel::Reach("CoopHarvestableObjView");
    LocalEvent<>* newPlayerAction = level != nullptr ? level->NewPlayerActionStarted() : nullptr;
    // Without this event the walk could not be called off below, so no walk is started either.
    if (newPlayerAction == nullptr) return;
    level->MoveFarmerTo(target, DestinationObjectRadius(), engine::Handle<ObjView>(this), OnDestinationReached,
                        InteractionKeepDistance, true);
    const engine::Handle<CoopHarvestableObjView> self(this);
    // Once the player starts something else, arriving must no longer trigger the interaction with
    // this object, so the arrival callback is dropped. Subscribing after MoveFarmerTo keeps an
    // event raised by that call itself from clearing the callback of this very walk.
    newPlayerAction->SubscribeOnce([self] {
        if (CoopHarvestableObjView* view = self.Get()) view->OnDestinationReached = nullptr;
    });
}

void CoopHarvestableObjView::HarvestParticipantsUpdate(
    int32_t /*objId*/, const protocol::List<protocol::HarvestParticipantModule>& update) {
    const auto n = static_cast<int32_t>(update.size());
    const CoopHarvestableObjDesc* desc = CoopDesc();
    // Without a cooperative desc the requirement is 0. Any non-empty list then exceeds it, and the
    // method returns below without a bubble or a start.
    const int32_t required = desc != nullptr ? desc->playersRequired : 0;
    engine::Debug::Log("Players harvesting object '" + name() + "': " + std::to_string(n));
    const int64_t me = Game::Account().MyPlayerId;
    // Posted before the stored list is replaced, so a subscriber called at once would still read
    // the previous participants.
    if (n == 1 && update.front().playerId == me) Game::EventBus().Post<TolvanEvent::OnFirstInteractionOnCoopObject>();
    participants = update;
    if (n == 0) {
        DestroyEnergyBubble();
        return;
    }
    // The start needs an exact match. With 2 required, a list of 1 waits, a list of 2 starts the
    // harvest, and a list of 3 ends at the return below without starting it again. The waiting
    // flag is lowered first so that the farmers leave their pose before the interaction begins.
    if (n == required) {
        for (const protocol::HarvestParticipantModule& participant : participants)
            if (FarmerView* farmer = FarmerOf(participant.playerId))
                if (engine::Animator* animator = farmer->Animator()) animator->SetBool(WaitingFlag, false);
        StartCoopInteration();
        return;
    }
    if (n > required) return;
    ShowSlotBubble();
    for (const protocol::HarvestParticipantModule& participant : participants) {
        FarmerView* farmer = FarmerOf(participant.playerId);
        // The local player gets the waiting message on each update that is still short of players.
        // Another player is announced only as the sole entry, so with 3 required the help message
        // goes out for a list of 1 but not for a list of 2.
        if (participant.playerId == me) {
            AnnouncementSender::SendWaitingCoopInteractionMessage(farmer, true);
        } else if (n <= 1 && desc != nullptr) {
            AnnouncementSender::SendPlayerJoinedCoopInteractionMessage(farmer, desc->coopHelpMessage, *desc, true);
        }
        if (farmer != nullptr) WaitWhenStopped(*farmer);
    }
}

void CoopHarvestableObjView::ShowSlotBubble() {
    // One bubble over the object however often the list changes.
    DestroyEnergyBubble();
    ShowEnergyBubble();
}

void CoopHarvestableObjView::WaitWhenStopped(FarmerView& farmer) {
    ActorMovementBehaviour* movement = farmer.Movement();
    // A farmer who is standing still, or has no movement component, will raise no stop event to
    // wait for, so the pose is applied at once.
    if (!farmer.IsMoving() || movement == nullptr) {
        HandleFarmerReachedCoopObject(farmer);
        return;
    }
    // Shared by both one-shot callbacks below. The stop callback stays subscribed when the farmer
    // sets off again, and this flag tells it that the stop it finally receives belongs to another
    // walk.
    const auto cancelled = std::make_shared<bool>(false);
    const engine::Handle<CoopHarvestableObjView> self(this);
    const engine::Handle<FarmerView> waiting(&farmer);
    movement->OnMovementStarted.SubscribeOnce([cancelled] { *cancelled = true; });
    movement->OnMovementStopped.SubscribeOnce([cancelled, self, waiting] {
        CoopHarvestableObjView* view = self.Get();
        FarmerView* stopped = waiting.Get();
        if (*cancelled || view == nullptr || stopped == nullptr) return;
        view->HandleFarmerReachedCoopObject(*stopped);
    });
}

void CoopHarvestableObjView::HandleFarmerReachedCoopObject(FarmerView& farmer) {
    farmer.SetState(ActorState::WaitingToInteractWithObject);
    const CoopHarvestableObjDesc* desc = CoopDesc();
    engine::Animator* animator = farmer.Animator();
    if (desc != nullptr && animator != nullptr) {
        const engine::AnimationClipRef& clip =
            farmer.HasToolEquipped() ? desc->waitingToInteractClipWithTool : desc->waitingToInteractClipNoTool;
        // The object's clip replaces the placeholder before the waiting flag is raised below, so
        // the pose is in place when the animator switches to it. With no clip set the animator
        // keeps what it has.
        if (clip != nullptr) GameObjectUtils::ReplaceAnimClip(animator, WaitingClipPlaceholder, clip, false, true);
    }
    RotateTowardsCamera(&farmer, desc != nullptr && desc->rotateToCamera);
    if (animator != nullptr) animator->SetBool(WaitingFlag, true);
}

// Runs on each client for all participants it can find, not just for the local player. Every
// farmer is first given the interaction with this object, then a single procedure receives them
// all together.
void CoopHarvestableObjView::StartCoopInteration() {
    const CoopHarvestableObjDesc* desc = CoopDesc();
    // The tool is looked up in this client's own belt, and its id is used for every participant.
    const std::shared_ptr<ToolDesc> tool = desc != nullptr ? Game::ToolBelt().GetTool(desc->toolType) : nullptr;
    // A spectator without such a tool shows the participants with their hands.
    const int32_t toolDescId = tool != nullptr ? tool->id : kHandsToolDescId;
    std::vector<FarmerView*> farmers;
    for (const protocol::HarvestParticipantModule& participant : participants) {
        FarmerView* farmer = FarmerOf(participant.playerId);
        // A participant with no farmer in the scene is left out, so the procedure can receive
        // fewer farmers than playersRequired.
        if (farmer == nullptr) continue;
        farmer->ObjectInteraction(farmer->ObjectId, ObjectId, toolDescId);
        farmers.push_back(farmer);
    }
    InteractionProcedure* procedure = EnsureProcedure();
    procedure->StartInteraction(farmers);
    DestroyEnergyBubble(true);
}

}  // namespace tolvan
