/*
 * Shows a number of attempts twice over, as a localised line and as a row of coloured pictures,
 * and refreshes both on each Setup call.
 */
#include "minigames/ui/AttemptsArea.h"

#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void AttemptsArea::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<AttemptsArea>("Tolvan.AttemptsArea")
            .Base<BaseUi>()
            .Field("availableAttemptColor", &AttemptsArea::availableAttemptColor)
            .Field("unavailableAttemptColor", &AttemptsArea::unavailableAttemptColor)
            .Field<std::vector<engine::Handle<engine::Image>>>("attemptsImages", &AttemptsArea::attemptsImages)
            .Field("tolvanText", &AttemptsArea::tolvanText);
        return true;
    }();
    (void)registered;
}

void AttemptsArea::Setup(int availableAttempts) {
    // Exactly 1 takes the singular key; 0 reads as a plural.
    if (TolvanText* shown = tolvanText.Get())
        shown->SetText(LocalizableString(availableAttempts == 1 ? LabelLocaKey : LabelPluralLocaKey, LabelValueLocaKey,
                                         availableAttempts, false)
                           .ToString());
    for (std::size_t index = 0; index < attemptsImages.size(); ++index) {
        engine::Image* picture = attemptsImages[index].Get();
        if (picture == nullptr) continue;
        // With 2 attempts and 3 pictures, indices 0 and 1 get the available colour and index 2 the
        // other. The cast keeps the comparison signed, so a negative count marks no picture as
        // available.
        picture->SetColor(static_cast<int>(index) < availableAttempts ? availableAttemptColor : unavailableAttemptColor);
    }
}

}  // namespace tolvan
