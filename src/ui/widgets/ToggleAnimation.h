#pragma once

// Plays a toggle's pressed and normal looks on its animator.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class ToggleAnimation : public engine::Component {
public:
    // Registers "Tolvan.ToggleAnimation" (once).
    static void RegisterType();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Fire(const char* trigger);

    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Animator> animator;
    int listener_ = -1;
};

}  // namespace tolvan
