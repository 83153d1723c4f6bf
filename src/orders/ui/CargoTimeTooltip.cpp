/*
 * Shows and hides a small panel with a formatted duration at a given position. The isOpen flag
 * pairs the two calls: Setup raises it, and Close does nothing without it, so callers may close a
 * panel that was never opened.
 */
#include "orders/ui/CargoTimeTooltip.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/TimeFormatter.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

void CargoTimeTooltip::RegisterType() {
    static const bool registered = [] {
        TolvanText::RegisterType();
        engine::TypeRegistry::Register<CargoTimeTooltip>("Tolvan.CargoTimeTooltip")
            .Base<engine::Component>()
            .Field("animator", &CargoTimeTooltip::animator)
            .Field("timeText", &CargoTimeTooltip::timeText);
        return true;
    }();
    (void)registered;
}

void CargoTimeTooltip::Setup(const engine::Vector3& position, int64_t returnTime) {
    // Setup does not check isOpen, so a second call without a Close moves the open panel and
    // replaces its text.
    isOpen = true;
    transform()->SetPosition(position);
    if (engine::Animator* controller = animator.Get()) controller->SetTrigger("Open");
    if (TolvanText* text = timeText.Get()) text->SetText(TimeFormatter::FormatTimeString(returnTime, false));
    gameObject()->SetActive(true);
}

void CargoTimeTooltip::Close() {
    if (!isOpen) return;
    isOpen = false;
    if (engine::Animator* controller = animator.Get()) controller->SetTrigger("Close");
    // The shipped panel has no closing clip that would hide it at its end.
    gameObject()->SetActive(false);
}

}  // namespace tolvan
