/*
 * Writes an owned and a required count into a label and colours it by comparing the two.
 */
#include "ui/drag/SlotAmountText.h"

#include <string>

#include "engine/ui/Text.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void SlotAmountText::ShowOwnedOfRequired(engine::Text* label, int32_t owned, int32_t required) {
    if (label == nullptr) return;
    label->SetText(std::to_string(owned) + "/" + std::to_string(required));
    FrontEnd* frontEnd = FrontEnd::Instance();
    const GenericColorDefinitions colors =
        frontEnd != nullptr ? frontEnd->VisualDB().UiColorDefinitions.Generic : GenericColorDefinitions();
    // Owning exactly enough is not lacking: 3/5 takes the lacking colour, 5/5 the default one.
    label->SetColor(owned < required ? colors.CurrencyLacking : colors.CurrencyDefault);
}

}  // namespace tolvan
