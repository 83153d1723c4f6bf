// The window manager's head-up-display toggling: the HUD list fades as a whole, and a new
// fade on an object cancels the running one so that the last call wins.

#include <algorithm>
#include <typeindex>

#include "engine/animation/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "ui/kernel/ICanvasGroupSupplier.h"
#include "ui/kernel/IFadeCompleteHandler.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiFadeContainer.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

std::vector<engine::Component*> UiManager::CollectHudList() const {
    return catalogue_->CollectHudList(FadeContainer.Get());
}

// Fades the debug elements and each HUD entry whose type is not excluded. The flag isHudShown
// decides what ToggleFadeUi accepts, so its two writes stand at opposite ends of the method.
void UiManager::ToggleHud(bool enable, const std::vector<std::type_index>& uiExcludes,
                          engine::Component* bubbleUiToExclude) {
    if (enable) {
        // Raised before the loop: ToggleFadeUi turns away a fade-in of a HUD entry while this is
        // false, so setting it later would leave the HUD hidden.
        isHudShown = true;
    } else if (bubbleUiToExclude != nullptr && FadeContainer) {
        FadeContainer->SetAlwaysVisibleElement(bubbleUiToExclude->transform());
    }
    // The GameObject overload has no isHudShown check and takes no part in completion callbacks
    // here.
    if (engine::GameObject* debug = debugElements.Get()) ToggleFadeUi(debug, enable, {}, HudFadeSeconds);
    for (engine::Component* entry : CollectHudList()) {
        if (entry == nullptr) continue;
        // This is the dynamic type, compared exactly: excluding a base class does not spare its
        // subclasses. The null check must come first, since typeid on a dereferenced null pointer
        // throws.
        const std::type_index type(typeid(*entry));
        if (std::find(uiExcludes.begin(), uiExcludes.end(), type) != uiExcludes.end()) continue;
        ToggleFadeUi(entry, enable, HudFadeSeconds);
    }
    if (!enable) isHudShown = false;
}

void UiManager::ToggleFadeUi(engine::Component* uiBehaviour, bool fadeIn, float speed) {
    if (uiBehaviour == nullptr) return;
    // While the HUD is hidden, its own entries may not fade in one by one; components outside the
    // list still may.
    if (fadeIn && !isHudShown) {
        const std::vector<engine::Component*> hud = CollectHudList();
        if (std::find(hud.begin(), hud.end(), uiBehaviour) != hud.end()) return;
    }
    std::function<void()> onComplete;
    if (auto* handler = dynamic_cast<IFadeCompleteHandler*>(uiBehaviour)) {
        // The component can be destroyed while the tween runs. The raw handler pointer leads into
        // that same object, so the handle is tested before it is used.
        const engine::Handle<engine::Component> alive(uiBehaviour);
        onComplete = [alive, handler, fadeIn] {
            if (!alive) return;
            if (fadeIn) handler->HandleFadeInComplete();
            else handler->HandleFadeOutComplete();
        };
    }
    ToggleFadeUi(uiBehaviour->gameObject(), fadeIn, std::move(onComplete), speed);
}

void UiManager::ToggleFadeUi(engine::GameObject* object, bool fadeIn, std::function<void()> onComplete,
                             float duration) {
    if (fadeIn) FadeInUi(object, std::move(onComplete), duration);
    else FadeOutUi(object, std::move(onComplete), duration);
}

// A supplier's choice wins over the object's own group, and a group is added only when neither
// exists, so this call can change the object.
engine::CanvasGroup* UiManager::GetCanvasGroup(engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    for (const auto& component : object->components()) {
        if (auto* supplier = dynamic_cast<ICanvasGroupSupplier*>(component.get())) return supplier->GetCanvasGroup();
    }
    if (auto* own = object->GetComponent<engine::CanvasGroup>()) return own;
    return object->AddComponent<engine::CanvasGroup>();
}

void UiManager::FadeInUi(engine::GameObject* object, std::function<void()> onComplete, float duration) {
    engine::CanvasGroup* group = GetCanvasGroup(object);
    if (group == nullptr) return;
    // Without this, an opposite fade still running would go on driving the same alpha.
    engine::TweenManager::CancelAll(group);
    const engine::Handle<engine::CanvasGroup> alive(group);
    engine::TweenManager::Alpha(group, 1.0f, duration).SetOnComplete([alive, onComplete = std::move(onComplete)] {
        // Clicks are taken only once the fade-in has ended; FadeOutUi gives them up at its start,
        // so a half-faded element blocks nothing.
        if (engine::CanvasGroup* faded = alive.Get()) faded->blocksRaycasts = true;
        if (onComplete) onComplete();
    });
}

void UiManager::FadeOutUi(engine::GameObject* object, std::function<void()> onComplete, float duration) {
    engine::CanvasGroup* group = GetCanvasGroup(object);
    if (group == nullptr) return;
    engine::TweenManager::CancelAll(group);
    group->blocksRaycasts = false;
    engine::TweenManager::Alpha(group, 0.0f, duration).SetOnComplete(std::move(onComplete));
}

}  // namespace tolvan
