/*
 * Creates elements through the global UI manager under the fading root. When a fade-in ends, the
 * element held visible returns to that root, so it belongs to the fading group again. The
 * manager's CreateChildWithFade is defined here because it needs this class to be complete.
 */
#pragma once

// The head-up-display layer that the world bubbles live in: its elements fade with the HUD,
// except one that may stay visible while the rest fades out.

#include "core/Game.h"
#include "engine/math/Transform.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/ICanvasGroupSupplier.h"
#include "ui/kernel/IFadeCompleteHandler.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

class UiFadeContainer : public BaseUi, public ICanvasGroupSupplier, public IFadeCompleteHandler {
public:
    engine::Handle<engine::Transform> fadeRoot;
    engine::Handle<engine::Transform> alwaysVisibleRoot;
    engine::Handle<engine::CanvasGroup> canvasGroup;

    static void RegisterType();

    void RegisterFadeElement(engine::Transform* element);
    void SetAlwaysVisibleElement(engine::Transform* element);
    void ClearAlwaysVisible();
    template <typename T>
    T* InstantiateAsFadeElement(const engine::Template& prototype) {
        UiManager* ui = Game::UI().Get();
        // Null when there is no manager. An unset fadeRoot passes a null parent, which makes
        // CreateChild fall back to the dynamic parent.
        return ui != nullptr ? ui->CreateChild<T>(prototype, fadeRoot.Get()) : nullptr;
    }

    engine::CanvasGroup* GetCanvasGroup() override { return canvasGroup.Get(); }
    void HandleFadeInComplete() override { ClearAlwaysVisible(); }
    // Nothing moves here: the element held visible has to keep its place while the rest is hidden.
    void HandleFadeOutComplete() override {}
};

}  // namespace tolvan

namespace tolvan {

template <typename T>
T* UiManager::CreateChildWithFade(const engine::Template& childPrototype) {
    if (UiFadeContainer* container = FadeContainer.Get()) return container->InstantiateAsFadeElement<T>(childPrototype);
    engine::Debug::LogError("UiManager: there is no fade container; the element goes under the dynamic parent");
    return CreateChild<T>(childPrototype);
}

}  // namespace tolvan
