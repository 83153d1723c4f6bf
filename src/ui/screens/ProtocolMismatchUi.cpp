/*
 * Opens and closes a notice and passes click listeners to its button, doing without the button
 * where the handle is empty.
 */
#include "ui/screens/ProtocolMismatchUi.h"

#include <utility>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace tolvan {

void ProtocolMismatchUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ProtocolMismatchUi>("Tolvan.ProtocolMismatchUi")
            .Field("button", &ProtocolMismatchUi::button);
        return true;
    }();
    (void)registered;
}

void ProtocolMismatchUi::AddButtonListener(std::function<void()> call) {
    if (button) button->onClick.AddListener(std::move(call));
}

void ProtocolMismatchUi::SetEnabled() {
    gameObject()->SetActive(true);
    // Unlocked at every opening, so a lock left from the previous time does not carry over.
    if (button) button->SetInteractable(true);
}

void ProtocolMismatchUi::SetDisabled() {
    if (button) {
        // Drops any tint left on the button's picture, so the next opening starts from white.
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->SetColor(engine::Color::white);
    }
    gameObject()->SetActive(false);
}

}  // namespace tolvan
