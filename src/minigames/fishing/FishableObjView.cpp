/*
 * Runs fishing at a spot on the client, on top of ordinary harvesting. DoInteraction marks the
 * farmer as fishing, starts the harvest and opens the bar, which is given this view.
 * CastingComplete then reports the cast to the server, starts the animation and the rod's throw,
 * and schedules the end. If the server refuses the interaction, InteractionFailedResponseModule
 * closes the bar and takes the farmer's fishing state back.
 */
#include "minigames/fishing/FishableObjView.h"

#include <algorithm>

#include "avatars/ActorState.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "minigames/fishing/FishingMiniGameBehaviourPlayer.h"
#include "minigames/fishing/FishingRodToolRenderer.h"
#include "minigames/fishing/FishingSounds.h"
#include "minigames/fishing/FishingUi.h"
#include "production/harvesting/FishableObjDesc.h"
#include "protocol/FishingCastRequestModule.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

void FishableObjView::RegisterType() {
    // Guarded by a static, so repeated calls register the type once; the base type goes first
    // because this one names it as its base.
    static const bool registered = [] {
        HarvestableObjView::RegisterType();
        engine::TypeRegistry::Register<FishableObjView>("Tolvan.FishableObjView").Base<HarvestableObjView>();
        return true;
    }();
    (void)registered;
}

// Splits the harvest time plus half a second into a wait and a remainder for the finishing
// behaviour. 3000 ms gives 3.5 s in total: a wait of 2.5 s and 1 s left. The wait is at least 1 s,
// so 1000 ms gives 1.5 s in total: a wait of 1 s and 0.5 s left.
FishableObjView::FinishTiming FishableObjView::FinishTimingFor(int32_t harvestDurationMs) {
    const float a = static_cast<float>(harvestDurationMs) / 1000.0f + 0.5f;
    const float delay = std::max(1.0f, a - 1.0f);
    return {delay, a - delay};
}

// Hides the base member of the same name, hence the qualified access. The result is null when the
// record is not a fishable one, and callers test for that.
const FishableObjDesc* FishableObjView::ObjDesc() const {
    return dynamic_cast<const FishableObjDesc*>(ObjView::ObjDesc.get());
}

void FishableObjView::OnTap() {
    // Unlimited spots (-1) fish like unlimited harvestables; only a used-up one is left alone.
    if (!harvestStats.IsInteractive()) return;
    HarvestableObjView::OnTap();
}

void FishableObjView::DoInteraction() {
    const FishableObjDesc* desc = ObjDesc();
    // Tested before anything is changed, so a spot whose bar cannot run leaves the farmer's state
    // untouched and starts no harvest.
    if (desc == nullptr || FishingUi::SweepMs(desc->fullBarMoveTime) == 0) {
        engine::Debug::LogErrorFormat("FishableObjView {}: the spot's bar time cannot be run; nobody fishes here",
                                      ObjectId);
        return;
    }
    FarmerView* me = Game::Me().Get();
    if (me != nullptr) {
        if (FarmerMovementBehaviour* movement = me->GetMovement()) movement->IsFishing = true;
    }
    HarvestableObjView::DoInteraction();
    CastingStart();
    if (me != nullptr) me->SetState(ActorState::InteractingWithObject);
    StartCoroutine(PlayLinepullLater());
}

engine::Routine FishableObjView::PlayLinepullLater() {
    // Waits in real time, so the jingle's delay does not depend on the game's time scale.
    co_await engine::WaitForSecondsRealtime{LinepullJingleDelaySeconds};
    FishingSounds::Play(&UiSounds::FishingLinepullJingle);
}

void FishableObjView::CastingStart() {
    UiManager* ui = Game::UI().Get();
    FishingUi* bar = ui != nullptr ? ui->GetUiElementInstance<FishingUi>() : nullptr;
    if (bar == nullptr) {
        engine::Debug::LogError("FishableObjView: the fishing bar could not be made");
        return;
    }
    // The bar opens only if Init accepts this spot.
    if (bar->Init(this)) bar->Open();
}

bool FishableObjView::CanCast() const {
    const FarmerView* me = Game::Me().Get();
    return me != nullptr && me->gameObject()->GetComponent<FishingMiniGameBehaviourPlayer>() != nullptr;
}

// The result goes to the server first, whether or not the farmer has a fishing behaviour; without
// one, just the local animation, throw and finish are left out.
void FishableObjView::CastingComplete(bool isPerfect) {
    using Cast = protocol::FishingCastRequestModule::Cast;
    ModuleSender::SendToServer(protocol::FishingCastRequestModule(ObjectId, isPerfect ? Cast::SUCCESS : Cast::FAIL));
    FarmerView* me = Game::Me().Get();
    FishingMiniGameBehaviourPlayer* behaviour =
        me != nullptr ? me->gameObject()->GetComponent<FishingMiniGameBehaviourPlayer>() : nullptr;
    if (behaviour == nullptr) return;
    behaviour->PlayCastingStartAnim();
    if (FishingRodToolRenderer* rod = FishingRodToolRenderer::OnToolOf(*me)) rod->Throw(Position());
    const FishableObjDesc* desc = ObjDesc();
    StartCoroutine(FinishLater(engine::Handle<FishingMiniGameBehaviourPlayer>(behaviour),
                               FinishTimingFor(desc != nullptr ? desc->harvestDuration : 0)));
}

// The behaviour may be gone when the wait ends, so it is passed as a handle and looked up again
// afterwards.
engine::Routine FishableObjView::FinishLater(engine::Handle<FishingMiniGameBehaviourPlayer> behaviour,
                                             FinishTiming timing) {
    co_await engine::WaitForSecondsRealtime{timing.delaySeconds};
    if (FishingMiniGameBehaviourPlayer* fishing = behaviour.Get()) fishing->FinishFishingBehaviour(timing.remainingSeconds);
}

void FishableObjView::InteractionFailedResponseModule(int32_t objId, protocol::InteractionFailReason reason) {
    HarvestableObjView::InteractionFailedResponseModule(objId, reason);
    UiManager* ui = Game::UI().Get();
    FishingUi* bar = ui != nullptr ? ui->FindCachedUiElement<FishingUi>() : nullptr;
    if (bar != nullptr && bar->IsShown) bar->Close();
    // The refused attempt leaves the farmer free to walk and work again.
    if (FarmerView* me = Game::Me().Get()) {
        // Takes back the flag set in DoInteraction.
        if (FarmerMovementBehaviour* movement = me->GetMovement()) movement->IsFishing = false;
        // Resets just the state that DoInteraction set; if the farmer has moved on to another one
        // meanwhile, that is kept.
        if (me->State() == ActorState::InteractingWithObject) me->SetState(ActorState::Idle);
    }
}

}  // namespace tolvan
