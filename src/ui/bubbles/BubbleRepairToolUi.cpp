/*
 * Plays the appear or disappear animation only when the requested visibility differs from the
 * current one, so callers may pass the same value repeatedly. Awake fills in the fixed caption and
 * looks up the animator that Show plays on, so it has to run before Show for the animations to
 * work.
 */
#include "ui/bubbles/BubbleRepairToolUi.h"

#include "core/anim/AnimHashes.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void BubbleRepairToolUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<BubbleRepairToolUi>("Tolvan.BubbleRepairToolUi")
            .Base<engine::Component>()
            .Field("repairText", &BubbleRepairToolUi::repairText)
            .Field("repairCostsText", &BubbleRepairToolUi::repairCostsText);
        return true;
    }();
    (void)registered;
}

void BubbleRepairToolUi::Awake() {
    if (engine::Text* text = repairText.Get()) text->SetText(LocalizableString::Get("inventory.tool.repair"));
    animator = GetComponent<engine::Animator>();
    gameObject()->SetActive(false);
}

void BubbleRepairToolUi::Show(bool show) {
    if (show && !isShown) {
        gameObject()->SetActive(true);
        if (engine::Text* costs = repairCostsText.Get()) costs->SetEnabled(true);
        if (engine::Animator* a = animator.Get()) a->Play(AnimHashes::ButtonAppearHash);
    } else if (!show && isShown) {
        // Only the cost text goes off at once; the object stays active, because its animator still
        // has the disappear animation to play.
        if (engine::Text* costs = repairCostsText.Get()) costs->SetEnabled(false);
        if (engine::Animator* a = animator.Get()) a->Play(AnimHashes::ButtonDisappearHash);
    }
    isShown = show;
}

}  // namespace tolvan
