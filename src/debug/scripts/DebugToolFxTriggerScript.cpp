/*
 * Awake swaps the tool-use clip in a controller made for this animator alone, and ToolHit later
 * restarts the particle systems when the clip's event fires. The two halves are independent:
 * without an animator or controller the swap is skipped, yet ToolHit still works.
 */
#include "debug/scripts/DebugToolFxTriggerScript.h"

#include <memory>

#include "core/util/GameObjectUtils.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AnimationAssets.h"

namespace tolvan {

void DebugToolFxTriggerScript::RegisterType() {
    // ToolHit is registered by name because the animation event finds it by that string; renaming
    // it here would cut the event off.
    engine::TypeRegistry::Register<DebugToolFxTriggerScript>("Tolvan.DebugToolFxTriggerScript")
        .Base<engine::Component>()
        .FieldWith("toolUseClip", ClipField(&DebugToolFxTriggerScript::toolUseClip))
        .Method("ToolHit", &DebugToolFxTriggerScript::ToolHit);
}

void DebugToolFxTriggerScript::Awake() {
    auto* animator = GetComponent<engine::Animator>();
    if (animator == nullptr || !animator->runtimeAnimatorController()) return;
    // A controller of its own, so the swap never reaches other farmers that share one.
    const std::shared_ptr<engine::RuntimeAnimatorController>& shared = animator->runtimeAnimatorController();
    std::shared_ptr<engine::AnimatorOverrideController> own;
    // An override controller is copied, which keeps the replacements it already holds; a plain
    // controller is wrapped in a new override.
    if (const auto* override = dynamic_cast<const engine::AnimatorOverrideController*>(shared.get())) {
        own = std::make_shared<engine::AnimatorOverrideController>(*override);
    } else {
        own = std::make_shared<engine::AnimatorOverrideController>(shared);
    }
    // Must come before the replacement, which works through the animator and would otherwise meet
    // the shared controller.
    animator->SetRuntimeAnimatorController(own);
    GameObjectUtils::ReplaceAnimClip(animator, ToolUseClipName, toolUseClip, false, true);
}

void DebugToolFxTriggerScript::ToolHit() {
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) {
        // Clearing first removes particles left from the previous hit, so the effect starts
        // afresh.
        particles->Clear(false);
        particles->Play(false);
    }
}

}  // namespace tolvan
