/*
 * Builds a row of colour swatches that report the index of the colour picked. BuildRow clears the
 * group and its object first, then makes, tints and wires one swatch at a time, so it can be
 * called again for the same row.
 */
#include "avatars/ui/ColorToneToggle.h"

#include <algorithm>

#include "avatars/records/SkinColorInfo.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void ColorToneToggle::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ColorToneToggle>("Tolvan.ColorToneToggle")
            .Base<engine::Component>()
            .Field("Toggle", &ColorToneToggle::Toggle)
            .Field("ColorImage", &ColorToneToggle::ColorImage);
        return true;
    }();
    (void)registered;
}

void ColorToneToggle::BuildRow(engine::ToggleGroup& root, const engine::Template& swatchTemplate,
                               const MaterialGroup& colors, const std::function<void(int32_t)>& onChosen,
                               int32_t preselectedIndex) {
    for (engine::Toggle* toggle : root.toggles()) root.UnregisterToggle(toggle);
    engine::Transform* row = root.transform();
    // Runs from the last child down, because detaching one shifts the indices of those after it.
    for (int c = row->childCount() - 1; c >= 0; --c) {
        engine::GameObject* old = row->GetChild(c)->gameObject();
        // Detached before being destroyed, so the row is empty at once, whenever the destruction
        // itself takes effect.
        old->transform()->SetParent(nullptr);
        engine::Object::Destroy(old);
    }
    if (swatchTemplate.empty()) return;
    // Eight colours give five swatches, three give three.
    const int count = std::min<int>(MaxSwatches, static_cast<int>(colors.colors.size()));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* made = swatchTemplate.Instantiate(row);
        auto* swatch = made != nullptr ? made->GetComponent<ColorToneToggle>() : nullptr;
        // A swatch skipped here does not shift the others: each still reports its colour's own
        // index.
        if (swatch == nullptr || !swatch->Toggle) continue;
        if (swatch->ColorImage) swatch->ColorImage->SetColor(colors.colors[static_cast<std::size_t>(i)].color);
        swatch->Toggle->onValueChanged.AddListener([onChosen, i](bool on) {
            if (on && onChosen) onChosen(i);
        });
        // The listener is already attached, so onChosen runs during the build, before the swatch
        // joins the group. An index outside the row, such as 6, matches no swatch and nothing is
        // applied.
        if (i == preselectedIndex) swatch->Toggle->SetIsOn(true);
        swatch->Toggle->SetGroup(&root);
        root.RegisterToggle(swatch->Toggle.Get());
    }
}

}  // namespace tolvan
