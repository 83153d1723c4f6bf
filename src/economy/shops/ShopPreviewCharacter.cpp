/*
 * Builds the model that shop windows dress, and shows or hides it as window focus moves. Create
 * makes the model, hands it to the window's preview, animator and rotator, then dresses it in the
 * own farmer's look. FollowFocus subscribes to the window stack, whose focus events then set the
 * model active or inactive until StopFollowingFocus. The model and its swapper are held through
 * handles, which are checked again at each use. PlayDressChange is static and touches none of this
 * state.
 */
#include "economy/shops/ShopPreviewCharacter.h"

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/ui/CharacterPreviewParts.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/Object.h"
#include "ui/icons/RenderToTextureUi.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/UiManager.h"
#include "ui/widgets/PanelRotation.h"

namespace tolvan {

SkinSwapper* ShopPreviewCharacter::Create(const Parts& parts) {
    engine::GameObject* made =
        CharacterPreviewParts::InstantiateModel(parts.characterTemplate != nullptr ? *parts.characterTemplate
                                                                                   : engine::Template());
    SkinSwapper* madeSwapper = CharacterPreviewParts::SwapperOf(made);
    if (madeSwapper == nullptr) {
        engine::Debug::LogError("ShopPreviewCharacter: the preview model has no SkinSwapper");
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    // The old character goes only once the new model is known to have a swapper; a failed Create
    // returns earlier and leaves the shown one untouched.
    Destroy();
    model = engine::Handle<engine::GameObject>(made);
    swapper = engine::Handle<SkinSwapper>(madeSwapper);
    if (parts.preview != nullptr) parts.preview->SetRenderObject(made);
    if (engine::Animator* animator = made->GetComponentInChildren<engine::Animator>(true)) {
        if (parts.animatorController) animator->SetRuntimeAnimatorController(parts.animatorController);
        animator->SetTrigger(AnimHashes::Idle);
    }
    if (parts.rotator != nullptr) parts.rotator->SetRotatingObject(made);
    WearFarmerLook();
    return madeSwapper;
}

void ShopPreviewCharacter::Destroy() {
    if (engine::GameObject* shown = model.Get()) engine::Object::Destroy(shown);
    model = {};
    swapper = {};
}

void ShopPreviewCharacter::WearFarmerLook() {
    SkinSwapper* own = swapper.Get();
    FarmerView* farmer = Game::Me().Get();
    if (own == nullptr || farmer == nullptr) return;
    if (const auto look = farmer->GetCustomization()) own->SetCurrentCustomization(*look);
}

void ShopPreviewCharacter::FollowFocus(BaseWindow& owner, std::function<bool()> wanted) {
    // The current subscription must end before focusHandler is overwritten, since that handler is
    // what Unsubscribe needs to find it.
    StopFollowingFocus();
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    focusOwner = engine::Handle<BaseWindow>(&owner);
    focusWanted = std::move(wanted);
    focusHandler = LocalEvent<BaseWindow*, StackedWindowType>::Handler(this, &ShopPreviewCharacter::OnWindowFocusChanged);
    ui->WindowsStackManager().OnFocussedWindowChanged.Subscribe(focusHandler);
    following = true;
}

void ShopPreviewCharacter::StopFollowingFocus() {
    // The flag makes repeated calls harmless: Close, OnDestroy and the destructor may each get
    // here for one FollowFocus.
    if (!following) return;
    following = false;
    if (UiManager* ui = Game::UI().Get()) ui->WindowsStackManager().OnFocussedWindowChanged.Unsubscribe(focusHandler);
}

void ShopPreviewCharacter::OnWindowFocusChanged(BaseWindow* focussed, StackedWindowType /*type*/) {
    engine::GameObject* shown = model.Get();
    if (shown == nullptr) return;
    // An empty condition counts as yes, so focus alone decides. Focus on another window, or on
    // none, hides the model.
    shown->SetActive(focussed != nullptr && focussed == focusOwner.Get() && (!focusWanted || focusWanted()));
}

void ShopPreviewCharacter::PlayDressChange(const engine::Template& effect, const SkinSwapper& swapper,
                                           const PartConfig& part, engine::Transform* parent,
                                           engine::Handle<engine::GameObject>& last) {
    UiManager* ui = Game::UI().Get();
    engine::GameObject* puff = ui != nullptr && !effect.empty() ? ui->CreateChild(effect, parent) : nullptr;
    // Without a UI manager or an effect nothing is shown, and `last` keeps whatever it held
    // before.
    if (puff == nullptr) return;
    puff->transform()->SetPosition(swapper.GetDressCenterPosition(part));
    puff->transform()->SetRotation(engine::Quaternion::Euler(45.0f, 45.0f, 0.0f));
    GameObjectUtils::SetLayerRecursively(puff, UiLayer);
    // The destruction is delayed by DressChangeSeconds. The handle in `last` lets the window
    // remove the puff sooner if it closes first.
    engine::Object::Destroy(puff, DressChangeSeconds);
    last = engine::Handle<engine::GameObject>(puff);
}

}  // namespace tolvan
