/*
 * Runs a locked farm expansion from the tap to the unlock request. A tap leads either to feedback
 * on why the expansion is locked or to the spend confirmation, which can continue into the
 * substitution popup; both ways of paying end in RequestUnlock. Views on the farm share a static
 * list, and being listed is what makes an expansion count as still locked for the others. A soft
 * removal posts the unlock event, on which the listed views update their signposts.
 */
#include "world/views/FarmExpansionView.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/PlayerExp.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/FarmExpansionUnlockRequestModule.h"
#include "render/AnimationEventProxy.h"
#include "render/CameraBehaviourManager.h"
#include "ui/kernel/UiManager.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/views/FarmExpansionBorder.h"
#include "world/views/FarmExpansionSignpost.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/IInteractingActors.h"
#include "world/views/ISceneLevel.h"
#include "world/views/IWorldObjectWindows.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// How long an unlock effect without an animation relay stays, in game seconds.
constexpr float UnlockFxSeconds = 3.0f;

// In the window manager's dynamic layer when there is one.
engine::GameObject* PlaceUnlockEffect(const engine::Template& effect) {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->CreateChild(effect) : effect.Instantiate();
}

}  // namespace

// The two marker components are registered along with the view, as it searches its model for them.
void FarmExpansionView::RegisterType() {
    engine::TypeRegistry::Register<FarmExpansionBorder>("Tolvan.FarmExpansionBorder").Base<engine::Component>();
    engine::TypeRegistry::Register<FarmExpansionSignpost>("Tolvan.FarmExpansionSignpost").Base<engine::Component>();
    engine::TypeRegistry::Register<FarmExpansionView>("Tolvan.FarmExpansionView")
        .Base<SpawnableObjectView>()
        .Field("cameraMoveDuration", &FarmExpansionView::cameraMoveDuration);
}

void FarmExpansionView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnSpawn(state);
    border = engine::Handle<FarmExpansionBorder>(gameObject()->GetComponentInChildren<FarmExpansionBorder>(true));
    signpost = engine::Handle<FarmExpansionSignpost>(gameObject()->GetComponentInChildren<FarmExpansionSignpost>(true));
    SetBorderVisibility(false);
    UpdateSignpostVisibility();
    // Guards against a second spawn, which would otherwise list the view and subscribe it twice.
    if (!listening) {
        listening = true;
        Listed().emplace_back(this);
        Game::EventBus().Listen<TolvanEvent::FarmExpansionUnlocked>(this, &FarmExpansionView::OnExpansionUnlocked);
    }
}

// Holds handles and not pointers, so an entry whose view is gone reads as null and can be skipped.
std::vector<engine::Handle<FarmExpansionView>>& FarmExpansionView::Listed() {
    static std::vector<engine::Handle<FarmExpansionView>> listed;
    return listed;
}

void FarmExpansionView::OnRemove() {
    SpawnableObjectView::OnRemove();
    StopListening();
}

// Also when the object goes without being removed (its scene unloaded), so that no post
// reaches a destroyed view.
void FarmExpansionView::OnUnsubscribe() {
    SpawnableObjectView::OnUnsubscribe();
    StopListening();
}

// Reached from both removal and unsubscribing, in either order; the flag turns the second call
// into a no-op.
void FarmExpansionView::StopListening() {
    if (!listening) return;
    listening = false;
    std::erase(Listed(), engine::Handle<FarmExpansionView>(this));
    Game::EventBus().Unlisten<TolvanEvent::FarmExpansionUnlocked>(this, &FarmExpansionView::OnExpansionUnlocked);
}

void FarmExpansionView::Remove(int32_t reason) {
    // The shared pointer keeps the desc alive for the post, whatever the removal does to the view.
    const std::shared_ptr<::tolvan::ObjDesc> desc = ObjDesc;
    SpawnableObjectView::Remove(reason);
    // Other removal reasons post nothing, so a view that goes for them is not announced as
    // unlocked.
    if (reason == SOFT_REMOVE) Game::EventBus().Post<TolvanEvent::FarmExpansionUnlocked>(desc);
}

void FarmExpansionView::OnExpansionUnlocked() { UpdateSignpostVisibility(); }

// An expansion counts as locked while its view is listed. If this one depends on 12 and 15 and the
// list holds 15 and 20, the 15 blocks it; once that view has left the list, the answer is yes. No
// desc or no dependencies also means yes.
bool FarmExpansionView::HasFulfilledUnlockDependencies() const {
    const FarmExpansionDesc* desc = ExpansionDesc();
    if (desc == nullptr) return true;
    for (const engine::Handle<FarmExpansionView>& handle : Listed()) {
        const FarmExpansionView* other = handle.Get();
        if (other == nullptr || other == this) continue;
        const auto& dependencies = desc->unlockDependencies;
        if (std::find(dependencies.begin(), dependencies.end(), other->DescId()) != dependencies.end()) return false;
    }
    return true;
}

void FarmExpansionView::SetBorderVisibility(bool visible) {
    if (FarmExpansionBorder* shown = border.Get()) shown->gameObject()->SetActive(visible);
}

// A model without a border reports false, the same as a hidden one.
bool FarmExpansionView::IsBorderVisible() const {
    const FarmExpansionBorder* shown = border.Get();
    return shown != nullptr && shown->gameObject()->activeSelf();
}

void FarmExpansionView::UpdateSignpostVisibility() {
    if (FarmExpansionSignpost* post = signpost.Get()) post->gameObject()->SetActive(HasFulfilledUnlockDependencies());
}

bool FarmExpansionView::IsSignpostVisible() const {
    const FarmExpansionSignpost* post = signpost.Get();
    return post != nullptr && post->gameObject()->activeSelf();
}

// The checks run from the hardest obstacle to the easiest: dependencies, then level, then price. A
// player at level 8 facing a requirement of 10 therefore sees the level popup and never the price.
void FarmExpansionView::OnTap() {
    SpawnableObjectView::OnTap();
    const FarmExpansionDesc* desc = ExpansionDesc();
    if (desc == nullptr) return;
    if (!HasFulfilledUnlockDependencies()) return ShowLevelLockedPopup(true);
    if (Game::PlayerExp().Level() < desc->levelRequirement) return ShowLevelLockedPopup(false);
    SetBorderVisibility(true);
    // The popup may outlast the view, so its actions hold a handle and do nothing once the view is
    // gone.
    const engine::Handle<FarmExpansionView> self(this);
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("FarmExpansionView.OnTap");
    if (windows == nullptr) return SetBorderVisibility(false);
    closeSpendConfirmation = windows->ConfirmExpansionSpend(
        *this, desc->buildPrice,
        [self] {
            if (FarmExpansionView* view = self.Get()) view->RequestUnlock();
        },
        [self] {
            if (FarmExpansionView* view = self.Get()) view->OpenSubstitution();
        },
        [self] {
            if (FarmExpansionView* view = self.Get()) view->OnCloseUnlockConfirmPopup();
        });
    // An empty result means no popup opened, so its closed action will not come to hide the
    // border.
    if (!closeSpendConfirmation) SetBorderVisibility(false);
}

void FarmExpansionView::OnCloseUnlockConfirmPopup() {
    SetBorderVisibility(false);
}

// Undoes both changes made by ShowLevelLockedPopup, the hidden head-up display and the shown
// border.
void FarmExpansionView::OnCloseLevelLockedPopup() {
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    SetBorderVisibility(false);
}

void FarmExpansionView::OpenSubstitution() {
    const FarmExpansionDesc* desc = ExpansionDesc();
    if (desc == nullptr) return;
    // Just the part the player lacks is offered for replacement: if 100 are needed and 60 are
    // owned, the popup is about 40 and its premium value.
    const Price missing = Game::SubtractAffordedPrice(desc->buildPrice);
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("FarmExpansionView.OpenSubstitution");
    if (windows == nullptr) return;
    const engine::Handle<FarmExpansionView> self(this);
    windows->ExpansionSubstitution(*this, missing, Wallet::GetValueInHardCurrency(missing), [self] {
        FarmExpansionView* view = self.Get();
        if (view == nullptr) return;
        // The spend confirmation is still open beneath the substitution, and this is the action
        // that closes it. It may be empty, and calling an empty function would throw.
        if (view->closeSpendConfirmation) view->closeSpendConfirmation();
        view->RequestUnlock();
    });
}

// Prepares the view for the feedback, with the camera on the expansion, the head-up display hidden
// and the border shown, then opens a floating text for a missing prerequisite or a popup with the
// required level. The camera move is optional: without a level or a camera the feedback still
// appears.
void FarmExpansionView::ShowLevelLockedPopup(bool isPrerequisiteLocked) {
    const ISceneLevel* level = ISceneLevel::Reach("FarmExpansionView");
    if (CameraBehaviourManager* camera = level != nullptr ? level->CameraManager() : nullptr) {
        const IInteractingActors* actors = IInteractingActors::Reach("FarmExpansionView");
        // Passing the current zoom back in keeps the player's zoom during the move.
        camera->ApproachPosition(InteractionPosition(actors != nullptr ? actors->OwnFarmer() : nullptr),
                                 camera->GetCurrentZoomLevel(),
                                 cameraMoveDuration, false);
    }
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false);
    SetBorderVisibility(true);
    const engine::Handle<FarmExpansionView> self(this);
    // Whatever becomes of the expansion meanwhile, the head-up display comes back.
    const auto feedbackOver = [self] {
        if (FarmExpansionView* view = self.Get()) view->OnCloseLevelLockedPopup();
        else if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    };
    IWorldObjectWindows* windows = IWorldObjectWindows::Reach("FarmExpansionView.ShowLevelLockedPopup");
    const FarmExpansionDesc* desc = ExpansionDesc();
    const bool shown =
        windows != nullptr &&
        (isPrerequisiteLocked
             ? windows->ExpansionWorldText(*this, "popup.farmexpansion.prerequisite", feedbackOver)
             : windows->ExpansionLevelRequired(*this, desc != nullptr ? desc->levelRequirement : 0, feedbackOver));
    // Nothing shown means nothing would ever end the feedback.
    if (!shown) feedbackOver();
}

// Repeats the checks of the tap, because level, dependencies and wallet may have changed while a
// popup was open. True means that the request was sent, not that the expansion is unlocked; the
// border, the signpost and the list are left alone here.
bool FarmExpansionView::RequestUnlock() {
    const FarmExpansionDesc* desc = ExpansionDesc();
    if (desc == nullptr) return false;
    if (Game::PlayerExp().Level() < desc->levelRequirement) {
        engine::Debug::LogError("Tried to unlock farm expansion, but level requirement has not fulfilled yet.");
        return false;
    }
    if (!HasFulfilledUnlockDependencies()) {
        engine::Debug::LogError("Tried to unlock farm expansion, but unlock dependencies have not fulfilled yet.");
        return false;
    }
    // Refuses only when both ways of paying fail. If the missing part is worth 40 in hard
    // currency, a wallet with 30 is refused and one with 40 passes. With the full price at hand
    // the second test is not evaluated.
    if (!Game::CanAfford(desc->buildPrice) &&
        Game::Wallet().GetAmount(Wallet::HardCurrencyDescId) <
            Wallet::GetValueInHardCurrency(Game::SubtractAffordedPrice(desc->buildPrice))) {
        engine::Debug::LogError("Tried to unlock farm expansion, but can't afford neither price or replacement cost.");
        return false;
    }
    if (!ModuleSender::SendToServer(protocol::FarmExpansionUnlockRequestModule(ObjectId))) {
        engine::Debug::LogError("Farm expansion: no server connection for the unlock request");
        return false;
    }
    // The effect plays right after sending, without waiting for an answer. It is decoration: if
    // the front end, the prefab or the instance is absent, the request still counts as sent.
    if (FrontEnd::IsInstantiated()) {
        if (const auto fx = FrontEnd::Instance()->VisualDB().FxPrefabs(); fx && !fx->FarmExpansionUnlockedFx.empty()) {
            if (engine::GameObject* effect = PlaceUnlockEffect(fx->FarmExpansionUnlockedFx)) {
                effect->transform()->SetPosition(transform()->position());
                if (AnimationEventProxy* proxy = effect->GetComponent<AnimationEventProxy>()) {
                    // The effect can be destroyed before its animation ends, so the callback holds
                    // a handle and checks it.
                    const engine::Handle<engine::GameObject> created(effect);
                    proxy->OnAnimationFinished.Subscribe([created] {
                        if (engine::GameObject* done = created.Get()) engine::Object::Destroy(done);
                    });
                } else {
                    // With no relay to report the end of an animation, a timer has to clear the
                    // effect away.
                    engine::Object::Destroy(effect, UnlockFxSeconds);
                }
            }
        }
    }
    return true;
}

}  // namespace tolvan
