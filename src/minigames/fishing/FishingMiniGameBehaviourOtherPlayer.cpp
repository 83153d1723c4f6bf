/*
 * Plays another farmer's fishing on two routines started in SetUp: one shows the rod and turns the
 * farmer a frame later, the other throws after ThrowDelaySeconds. Both read InteractionPosition
 * only after their wait, so it may be set after attaching, but before the next frame if the turn
 * is to use it. Walking ends the sequence through the base class.
 */
#include "minigames/fishing/FishingMiniGameBehaviourOtherPlayer.h"

#include "avatars/ActorState.h"
#include "avatars/FarmerView.h"
#include "engine/animation/TweenManager.h"
#include "engine/scene/TypeBuilder.h"
#include "minigames/fishing/FishingRodToolRenderer.h"
#include "engine/scene/TypeRegistry.h"
#include "world/visual/VisualRecords.h"

namespace tolvan {

void FishingMiniGameBehaviourOtherPlayer::RegisterType() {
    engine::TypeRegistry::Register<FishingMiniGameBehaviourOtherPlayer>("Tolvan.FishingMiniGameBehaviourOtherPlayer")
        .Base<engine::Component>();
}

void FishingMiniGameBehaviourOtherPlayer::SetUp() {
    ShowTool(false);
    StartCoroutine(TakeUpTheRod());
    throwAction = StartCoroutine(ThrowLater());
    FarmerView* farmer = farmerView.Get();
    // The handler holds a handle instead of this, so a call after the component is gone finds null
    // and does nothing.
    const engine::Handle<FishingMiniGameBehaviourOtherPlayer> self(this);
    walkHandler = LocalEvent<>::Handler::WithKey(LocalEvent<>::Handler::NewKey(), [self] {
        if (FishingMiniGameBehaviourOtherPlayer* alive = self.Get()) alive->OnFarmerWalks();
    });
    farmer->OnFollowPathActivity.Subscribe(walkHandler);
    listening = true;
}

engine::Routine FishingMiniGameBehaviourOtherPlayer::TakeUpTheRod() {
    co_await engine::NextFrame{};
    if (const FarmerView* holder = farmerView.Get(); holder != nullptr && holder->CurrentToolGameObject) {
        ShowTool(true);
        UseFishingController(&AnimatorControllerLinks::FishingMiniGameControllerOtherPlayer);
    }
    FarmerView* farmer = farmerView.Get();
    if (farmer == nullptr) co_return;
    farmer->SetState(ActorState::InteractingWithObject);
    const engine::Vector3 here = farmer->Position();
    // Height is left out so the farmer turns without tilting: from (2, 0, 3) to a spot at (5, 1,
    // 7) the look is (3, 0, 4). A spot right under the farmer gives no direction, and the turn is
    // skipped.
    const engine::Vector3 look(InteractionPosition.x - here.x, 0.0f, InteractionPosition.z - here.z);
    if (look.sqrMagnitude() > 0.0f)
        engine::TweenManager::RotateLocal(farmer->transform(), engine::Quaternion::LookRotation(look), TurnSeconds);
}

engine::Routine FishingMiniGameBehaviourOtherPlayer::ThrowLater() {
    co_await engine::WaitForSecondsRealtime{ThrowDelaySeconds};
    Throw();
}

void FishingMiniGameBehaviourOtherPlayer::Throw() {
    // Cleared first, so IsThrowPending turns false even when no rod is found.
    throwAction = {};
    if (const FarmerView* farmer = farmerView.Get())
        if (FishingRodToolRenderer* rod = FishingRodToolRenderer::OnToolOf(*farmer)) rod->Throw(InteractionPosition);
}

void FishingMiniGameBehaviourOtherPlayer::OnFarmerWalks() {
    StopListening();
    // Zero seconds ends it on the next frame; if an ending already runs, the base class ignores
    // this call.
    FinishFishingBehaviour(0.0f);
}

void FishingMiniGameBehaviourOtherPlayer::StopListening() {
    if (!listening) return;
    listening = false;
    if (FarmerView* farmer = farmerView.Get()) farmer->OnFollowPathActivity.Unsubscribe(walkHandler);
}

void FishingMiniGameBehaviourOtherPlayer::OnDestroy() {
    StopListening();
    if (throwAction) throwAction.Stop();
    throwAction = {};
}

}  // namespace tolvan
