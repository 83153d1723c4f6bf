#pragma once

// The repair label over a worn tool's object: "repair" and its cost, brought in and out by
// its animator. It starts hidden.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

namespace tolvan {

class BubbleRepairToolUi : public engine::Component {
public:
    // Registers "Tolvan.BubbleRepairToolUi" (once).
    static void RegisterType();

    engine::Handle<engine::Text> repairText;
    engine::Handle<engine::Text> repairCostsText;
    engine::Handle<engine::Animator> animator;

    void Awake() override;
    void Show(bool show);
    void Highlight() {}
    bool IsShown() const { return isShown; }

private:
    bool isShown = false;
};

}  // namespace tolvan
