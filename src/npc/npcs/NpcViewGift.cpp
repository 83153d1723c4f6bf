// NpcView: the tap, the gift on its server-timed cooldown, and the ownership messages.

#include <memory>
#include <string>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiPresenter.h"
#include "net/time/ServerTime.h"
#include "npc/npcs/NpcDesc.h"
#include "npc/npcs/NpcDialogUi.h"
#include "npc/npcs/NpcDialogsDesc.h"
#include "npc/npcs/NpcHomeBehaviour.h"
#include "npc/npcs/NpcScene.h"
#include "npc/npcs/NpcView.h"
#include "production/Storage.h"
#include "protocol/NpcClaimRewardRequestModule.h"
#include "protocol/NpcOwnedUpdateResponseModule.h"
#include "protocol/NpcRewardCooldownResponseModule.h"
#include "services/audio/AudioLinker.h"
#include "services/audio/AudioManager.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/bubbles/BubbleUi.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/FeatureUnlockDesc.h"
#include "world/views/ISceneLevel.h"
#include "world/views/SceneView.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

// The field names in braces stand in the order of the handler's parameters.
void NpcView::RegisterHandlers(ObjViewHandlers::Registrar<NpcView>& registrar) {
    registrar.Handle<protocol::NpcRewardCooldownResponseModule>(
        "RewardCooldownUpdate", &NpcView::RewardCooldownUpdate, {"objId", "rewardCooldown"});
    registrar.Handle<protocol::NpcOwnedUpdateResponseModule>("OwnershipUpdate", &NpcView::OwnershipUpdate,
                                                             {"objId", "owned"});
}

void NpcView::Update() {
    // No base call: the engine's own Update takes a component off the frame loop.
    UpdateGiftTimer();
}

// isRewardReady works as a latch: once set, the first test ends the method, so a due gift gives
// one bubble and one notice. RewardCooldownUpdate or the loss of ownership releases it.
void NpcView::UpdateGiftTimer() {
    // Cheapest tests first: this runs every frame for every NPC.
    if (!Owned || isRewardReady || !NpcScene::IsMyScene()) return;
    const std::shared_ptr<FeatureUnlockDesc>& unlocks = featureUnlockDesc();
    // Asked again each frame while no gift is ready, so a level gained during play brings the gift
    // without any event.
    if (unlocks == nullptr || !unlocks->IsFeatureUnlocked(Feature::NPC_GIFTS, Game::PlayerExp().Level())) return;
    const ::tolvan::NpcDesc* desc = NpcDesc();
    if (desc == nullptr || desc->rewardPoolDescId < 0) return;
    // With a timestamp of 1000 the gift waits at server time 998 and is due at 1000.
    if (nextRewardTimestamp - ServerTime::GetCurrentServerTime() > 0) return;
    isRewardReady = true;
    // An older bubble goes first, as the assignment below would otherwise drop the only handle to
    // it. Without a UI manager the gift is ready all the same, just without a bubble.
    RemoveRewardBubble();
    if (UiManager* ui = Game::UI().Get()) {
        std::shared_ptr<const UiSpritesMisc> sprites =
            FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().MiscSprites() : nullptr;
        rewardBubble = ui->BubbleManager().SpawnSimpleBubble(this, sprites != nullptr ? sprites->GiftIcon : nullptr);
    }
    engine::UiPresenter::Notice(DisplayName() + " has a gift");
}

void NpcView::RemoveRewardBubble() {
    BubbleUi* bubble = rewardBubble.Get();
    // Emptied before the bubble is destroyed, so repeated calls do nothing.
    rewardBubble = {};
    if (bubble == nullptr) return;
    if (UiManager* ui = Game::UI().Get()) ui->BubbleManager().DestroyBubble(bubble);
}

bool NpcView::GiftFitsInStorage() const {
    // The pool's entries are the server's to roll; any free room lets the claim go.
    return Game::Items().GetMaxPickupAmount(0) > 0;
}

void NpcView::Interact(ActorView* interactor) {
    if (!Game::LockManager().IsInteractionAllowed(this, DescId())) return;
    InteractiveObjectView::Interact(interactor);
    // Only a tap by the player's own farmer makes the farmer walk over; the rest of the method
    // runs for any interactor.
    if (interactor != nullptr && interactor == static_cast<ActorView*>(Game::Me().Get())) {
        if (ISceneLevel* level = ISceneLevel::Installed())
            level->MoveFarmerTo(InteractionPosition(Game::Me().Get()), 0.5f, engine::Handle<ObjView>(this), {}, 0.6f,
                                true);
    }
    const ::tolvan::NpcDesc* desc = NpcDesc();
    // The flag stays set while a claim is under way, so taps in that time go to ClaimGift and its
    // pending test instead of opening the dialog.
    if (!isRewardReady) {
        std::shared_ptr<NpcDialogsDesc> dialogs;
        // An NPC without dialogs ends the tap here, and no InteractWithNpc event is posted.
        if (desc == nullptr || !desc->TryGetNpcDialogsDesc(dialogs)) return;
        if (UiManager* ui = Game::UI().Get())
            ui->EnqueueUiElement<NpcDialogUi>([dialogs](NpcDialogUi& dialog) { dialog.Setup(dialogs); });
    } else {
        ClaimGift();
    }
    Game::EventBus().Post<TolvanEvent::InteractWithNpc>(static_cast<const ObjView*>(this));
}

void NpcView::ClaimGift() {
    // The pool matters only when the storage is full: without one there is nothing to fit.
    std::shared_ptr<::tolvan::ObjDesc> pool;
    const ::tolvan::NpcDesc* desc = NpcDesc();
    // A full storage stops the claim only for an NPC with a reward pool. Nothing is changed in
    // that case, so the gift and its bubble remain for a later tap.
    if (!GiftFitsInStorage() && desc != nullptr && desc->TryGetRewardPoolDesc(pool)) {
        std::shared_ptr<::tolvan::ObjDesc> storage =
            FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById(StorageBuildingDescId) : nullptr;
        Game::EventBus().Post<TolvanEvent::OnStorageFull>(storage);
        return;
    }
    // One claim until the server answers: a repeated tap would only send it again.
    if (claimPending) {
        engine::Debug::Log("NPC gift of " + std::to_string(DescId()) + " is claimed already; waiting for the server");
        return;
    }
    // A failed send returns before claimPending is set, which leaves the bubble in place and lets
    // the next tap try again.
    if (!ModuleSender::SendToServer(protocol::NpcClaimRewardRequestModule(DescId()))) return;
    // isRewardReady is left set on purpose of the latch: the old timestamp has already passed, and
    // clearing the flag here would make UpdateGiftTimer raise the bubble again before the answer
    // arrives.
    claimPending = true;
    RemoveRewardBubble();
    if (AudioManager* audio = Game::AUDIO(); audio != nullptr && audio->AudioLinker)
        audio->Play(audio->AudioLinker->Ui.ReadyItemCollected);
    engine::UiPresenter::Notice(DisplayName() + ": gift claimed");
}

void NpcView::RewardCooldownUpdate(int32_t /*objId*/, int64_t rewardCooldown) {
    // Whatever the scene, the answer ends the wait for it.
    claimPending = false;
    if (!NpcScene::IsMyScene()) return;
    // The new timestamp is stored together with the released latch, and UpdateGiftTimer counts
    // towards it from the next frame.
    nextRewardTimestamp = rewardCooldown;
    isRewardReady = false;
}

void NpcView::OwnershipUpdate(int32_t /*objId*/, bool owned) {
    // An unchanged flag is dropped so that the behaviour is not set up again and the NPC is not
    // moved to another home.
    if (owned == Owned) {
        engine::Debug::LogWarning("NpcView.OwnershipUpdate(): NPC owned flag was updated but didn't change. Ignoring...");
        return;
    }
    Owned = owned;
    // The bubble and the ready flag go, but nextRewardTimestamp stays: an NPC owned again goes by
    // the cooldown last stored.
    if (!owned) {
        RemoveRewardBubble();
        isRewardReady = false;
    }
    // The components are switched before the move, so the relocation works with those of the new
    // state. It asks for ClosestBestHome, where the placement after spawning asks for
    // RandomBestHome.
    SetupBehaviorComponents(owned);
    if (NpcScene::IsAnyFarm() && owned) homeBehaviour->TryRelocateToHomeView(NpcHomePositionTarget::ClosestBestHome);
}

}  // namespace tolvan
