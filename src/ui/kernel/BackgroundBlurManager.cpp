/*
 * Moves a single blur layer through the window hierarchy as focus changes. Each focus change asks
 * the stack for its first and last blurring window: none fades the layer out, otherwise it is put
 * behind the last one. The layer is created on demand and found again through a handle, so it may
 * vanish and be rebuilt. Changes of the settings act on the existing layer, and a new layer reads
 * them when it is made.
 */
#include "ui/kernel/BackgroundBlurManager.h"

#include "core/Game.h"
#include "core/GameSettings.h"
#include "core/anim/AnimHashes.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/WindowsStackManager.h"

namespace tolvan {

namespace {

const std::int32_t BoolBlur = AnimHashes::Blur;

bool Blurs(BaseWindow* window) { return window->HasBlurredBackground(); }

}  // namespace

BackgroundBlurManager::BackgroundBlurManager(UiManager& owner, WindowsStackManager& stack)
    : owner(owner), stack(stack) {}

void BackgroundBlurManager::Attach() {
    // weak_from_this yields an empty pointer until a shared_ptr owns the object, so subscribing in
    // the constructor would leave a handler that never acts. The weak pointer also keeps the stack
    // from holding the manager alive.
    const std::weak_ptr<BackgroundBlurManager> weak = weak_from_this();
    stack.OnFocussedWindowChanged.Subscribe([weak](BaseWindow*, StackedWindowType) {
        if (auto blur = weak.lock()) blur->OnFocussedWindowChanged();
    });
}

void BackgroundBlurManager::ListenToSettings() {
    const std::weak_ptr<BackgroundBlurManager> weak = weak_from_this();
    // Both delegates are kept as members because StopListeningToSettings has to pass the same ones
    // to RemoveHandler.
    blurEnabledHandler = Delegate<bool>([weak](bool enabled) {
        if (auto blur = weak.lock()) blur->OnBlurEnabledChanged(enabled);
    });
    blurColorEnabledHandler = Delegate<bool>([weak](bool enabled) {
        if (auto blur = weak.lock()) blur->OnBlurColorEnabledChanged(enabled);
    });
    Game::Settings().UiBlurEnabled.AddChangeHandler(blurEnabledHandler);
    Game::Settings().UiBlurColorEnabled.AddChangeHandler(blurColorEnabledHandler);
}

void BackgroundBlurManager::StopListeningToSettings() {
    Game::Settings().UiBlurEnabled.RemoveHandler(blurEnabledHandler);
    Game::Settings().UiBlurColorEnabled.RemoveHandler(blurColorEnabledHandler);
}

void BackgroundBlurManager::OnFocussedWindowChanged() {
    BaseWindow* first = stack.FindFirstWindow(Blurs);
    if (first == nullptr) {
        FadeOut();
        return;
    }
    BaseWindow* last = stack.FindLastWindow(Blurs);
    // Placement comes before the fade, since this call may be the one that creates the layer
    // FadeIn animates.
    PutBlurBehind(last->transform());
    // With two or more blurring windows the blur is shown already and only moves.
    if (first == last) FadeIn();
}

void BackgroundBlurManager::PutBlurBehind(engine::Transform* nextSibling) {
    if (nextSibling == nullptr) return;
    if (!blurObject) {
        // None yet, or destroyed with the old scene's windows.
        blurObject = owner.CreateChild<BlurredImage>(UiManager::ElementTemplate<BlurredImage>());
        // The cached animator belonged to the previous layer; clearing it makes BlurAnimator look
        // it up on the new one.
        _animator = nullptr;
        BlurredImage* created = blurObject.Get();
        if (created == nullptr) return;
        // The change handlers only act on a layer that exists, so a new one has to take over the
        // current settings here.
        created->EnableColorOverlay(Game::Settings().UiBlurColorEnabled);
        created->SetEnabled(Game::Settings().UiBlurEnabled);
    }
    engine::Transform* blur = blurObject->transform();
    engine::Transform* parent = nextSibling->parent();
    int index = nextSibling->GetSiblingIndex();
    // Taking the layer out from below the window shifts the window down by one. With the layer at
    // 2 and the window at 5 under the same parent, the target is 4, and the window ends at 5
    // directly above it. A layer at 7 needs no correction: it goes to 5 and pushes the window to
    // 6.
    if (blur->parent() == parent && blur->GetSiblingIndex() < index) --index;
    blur->SetParent(parent, true);
    blur->SetSiblingIndex(index);
}

engine::Animator* BackgroundBlurManager::BlurAnimator() {
    // Looked up on first need and then cached; null as long as there is no layer or it has no
    // animator.
    if (!_animator && blurObject) _animator = blurObject->gameObject()->GetComponent<engine::Animator>();
    return _animator.Get();
}

void BackgroundBlurManager::CatchPointers(bool catchThem) {
    if (BlurredImage* blur = blurObject.Get())
        for (engine::Image* image : blur->gameObject()->GetComponentsInChildren<engine::Image>(true))
            image->raycastTarget = catchThem;
}

void BackgroundBlurManager::FadeIn() {
    if (engine::Animator* animator = BlurAnimator()) animator->SetBool(BoolBlur, true);
    // Set even without an animator, so input blocking does not depend on the fade.
    CatchPointers(true);
}

void BackgroundBlurManager::FadeOut() {
    if (engine::Animator* animator = BlurAnimator()) animator->SetBool(BoolBlur, false);
    // Touches pass through as soon as the fade-out starts, not when it has ended.
    CatchPointers(false);
}

void BackgroundBlurManager::RemoveColorOverlay() {
    BlurredImage* blur = blurObject.Get();
    if (blur == nullptr) return;
    if (engine::Transform* overlay = blur->transform()->Find("Couleur")) {
        engine::Object::Destroy(overlay->gameObject());
    }
}

void BackgroundBlurManager::OnBlurEnabledChanged(bool enabled) {
    // Without a layer nothing is lost: PutBlurBehind reads the setting when it creates one.
    if (BlurredImage* blur = blurObject.Get()) blur->SetEnabled(enabled);
}

void BackgroundBlurManager::OnBlurColorEnabledChanged(bool enabled) {
    if (BlurredImage* blur = blurObject.Get()) blur->EnableColorOverlay(enabled);
}

}  // namespace tolvan
