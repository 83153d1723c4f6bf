/*
 * Runs the part of a fishing sequence that both kinds share. Awake marks the farmer as fishing and
 * gives it the rod before the kind's SetUp; FinishFishingBehaviour starts the pull-in and leaves
 * the rest to a routine, which undoes both changes and then destroys the component. The helpers
 * look the farmer up through its handle each time and do nothing when it is gone.
 */
#include "minigames/fishing/FishingMiniGameBehaviourBase.h"

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "minigames/fishing/FishingRodToolRenderer.h"
#include "world/assets/AnimationAssets.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void FishingMiniGameBehaviourBase::Awake() {
    farmerView = GetComponent<FarmerView>();
    FarmerView* farmer = farmerView.Get();
    if (farmer == nullptr) {
        engine::Debug::LogError("FishingMiniGameBehaviour: put on something that is no farmer");
        return;
    }
    farmer->GetMovement()->IsFishing = true;
    farmer->SwitchToolVisuals(FishingRodToolDescId);
    // SetUp comes last and only with a farmer: the kinds hide the current tool there, which must
    // already be the rod.
    SetUp();
}

void FishingMiniGameBehaviourBase::FinishFishingBehaviour(float remainingTime) {
    // One ending: a second call (the farmer walked off while the line came in) changes nothing.
    if (finishing) return;
    finishing = true;
    SetTrigger(FishingEndedTrigger);
    if (const FarmerView* farmer = farmerView.Get())
        if (FishingRodToolRenderer* rod = FishingRodToolRenderer::OnToolOf(*farmer)) rod->PullIn();
    StartCoroutine(EndAfter(remainingTime));
}

engine::Routine FishingMiniGameBehaviourBase::EndAfter(float remainingTime) {
    // A remaining time of 0 or less still waits one frame, so the clean-up does not run inside the
    // call that ended the fishing.
    if (remainingTime > 0.0f) co_await engine::WaitForSecondsRealtime{remainingTime};
    else co_await engine::NextFrame{};
    if (FarmerView* farmer = farmerView.Get()) {
        farmer->GetMovement()->IsFishing = false;
        // Only the own farmer's tool is the player's to tell: the switch request names no
        // farmer, so for another player's farmer it would change the own tool on the server.
        farmer->SwitchToHandTool(farmer->IsMe());
    }
    engine::Object::Destroy(this);
}

void FishingMiniGameBehaviourBase::ShowTool(bool show) const {
    const FarmerView* farmer = farmerView.Get();
    if (engine::GameObject* tool = farmer != nullptr ? farmer->CurrentToolGameObject.Get() : nullptr)
        tool->SetActive(show);
}

void FishingMiniGameBehaviourBase::SetTrigger(const char* trigger) const {
    const FarmerView* farmer = farmerView.Get();
    if (engine::Animator* animator = farmer != nullptr ? farmer->Animator() : nullptr) animator->SetTrigger(trigger);
}

// The member pointer picks the link, so each kind names its own controller while loading and null
// checks stay here. A controller that does not load leaves the farmer on the one it has.
void FishingMiniGameBehaviourBase::UseFishingController(engine::AssetRef AnimatorControllerLinks::*link) {
    FarmerView* farmer = farmerView.Get();
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (farmer == nullptr || frontEnd == nullptr) return;
    const auto controller = AnimationAssets::LoadController(frontEnd->VisualDB().AnimatorControllers.*link);
    if (controller == nullptr) return;
    const engine::Animator* own = farmer->Animator();
    farmer->SwitchAnimController(controller->ControllerFor(own != nullptr ? own->runtimeAnimatorController() : nullptr));
}

}  // namespace tolvan
