#pragma once

// A button of the head-up display's sidebar; features derive their sidebar buttons from it.

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class SidebarButton : public BaseUi {
public:
    // Kept for templates; the button's showing is not animated.
    engine::Handle<engine::Animator> vanishAnimator;

    static void RegisterType();

    // Showing or hiding the button ends a drag of a world object that is running.
    void Show(bool show);
};

}  // namespace tolvan
