/*
 * Pointer down and up set and clear the Pressed flag of the animator on the same object; without
 * an animator nothing happens.
 */
#include "ui/drag/DraggableSlotUiHoverBehavior.h"

#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace tolvan {

void DraggableSlotUiHoverBehavior::OnPointerDown(engine::PointerEventData&) { SetPressed(true); }

void DraggableSlotUiHoverBehavior::OnPointerUp(engine::PointerEventData&) { SetPressed(false); }

void DraggableSlotUiHoverBehavior::SetPressed(bool pressed) {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>())
        animator->SetBool(AnimHashes::Pressed, pressed);
}

}  // namespace tolvan
