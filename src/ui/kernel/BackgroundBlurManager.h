#pragma once

// One blur layer serves every window: it sits directly below the topmost open window that
// wants a blurred background, fades in when the first such window opens and out when the
// last one leaves. The player's settings switch the blur image and its colour tint.

#include <memory>

#include "core/events/Delegate.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BlurredImage.h"

namespace tolvan {

class BaseWindow;
class UiManager;
class WindowsStackManager;
enum class StackedWindowType : int;

namespace engine {
class Transform;
}

// Held in a shared_ptr (the window manager's), so that the handlers it leaves with the
// stack and the settings find nothing once it is gone.
class BackgroundBlurManager : public std::enable_shared_from_this<BackgroundBlurManager> {
public:
    BackgroundBlurManager(UiManager& owner, WindowsStackManager& stack);
    // Listens to the stack's focus changes; called once the manager sits in its shared_ptr.
    void Attach();
    // Follows the blur settings while the window manager lives (from its creation step to
    // its destroy step).
    void ListenToSettings();
    void StopListeningToSettings();

    // Places the blur layer directly below `nextSibling`, creating it first if needed.
    void PutBlurBehind(engine::Transform* nextSibling);
    void FadeIn();
    void FadeOut();
    // Destroys the blur object's child "Couleur", if there is one.
    void RemoveColorOverlay();

    BlurredImage* BlurObject() const { return blurObject.Get(); }

private:
    void OnFocussedWindowChanged();
    engine::Animator* BlurAnimator();
    // The blur stays in the hierarchy when hidden; it must not go on swallowing touches.
    void CatchPointers(bool catchThem);
    void OnBlurEnabledChanged(bool enabled);
    void OnBlurColorEnabledChanged(bool enabled);

    UiManager& owner;
    WindowsStackManager& stack;
    engine::Handle<BlurredImage> blurObject;
    engine::Handle<engine::Animator> _animator;
    Delegate<bool> blurEnabledHandler;
    Delegate<bool> blurColorEnabledHandler;
};

}  // namespace tolvan
