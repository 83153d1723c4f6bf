/*
 * Stores one action, activates the cover, runs the action when the show animation reports its end,
 * and deactivates the cover on the closing event.
 */
#include "ui/screens/QuickTransitionUi.h"

#include <utility>

#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void QuickTransitionUi::RegisterType() {
    static const bool registered = [] {
        // The base comes first, since the registration below refers to it.
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<QuickTransitionUi>("Tolvan.QuickTransitionUi")
            .Base<BaseUi>()
            .Method("OnShowAnimationFinished", &QuickTransitionUi::OnShowAnimationFinished)
            .Method("OnTransitionFinsihed", &QuickTransitionUi::OnTransitionFinsihed);
        return true;
    }();
    (void)registered;
}

void QuickTransitionUi::TriggerTransition(std::function<void()> action) {
    onExecute = std::move(action);
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
}

void QuickTransitionUi::OnShowAnimationFinished() {
    // Runs a copy: the action may call TriggerTransition, which replaces onExecute while the
    // action is still executing.
    const std::function<void()> action = onExecute;
    if (action) action();
}

void QuickTransitionUi::OnTransitionFinsihed() { gameObject()->SetActive(false); }

}  // namespace tolvan
