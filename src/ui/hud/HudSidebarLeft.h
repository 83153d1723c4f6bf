#pragma once

// The head-up display's left sidebar: a group of buttons that slides out and back in.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class HudSidebarLeft : public engine::Component {
public:
    engine::Handle<engine::Animator> vanishAnimator;
    // Holds the sidebar's buttons.
    engine::Handle<engine::GameObject> Container;

    static void RegisterType();

    // A drag of a world object ends first: its target may be leaving the screen.
    void Show(bool show);
    // The close animation's event; the sidebar stays where the animation left it.
    void OnCloseAnimationFinished() {}
};

}  // namespace tolvan
