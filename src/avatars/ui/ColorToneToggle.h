#pragma once

// One colour swatch of the character windows: a toggle and the image tinted with its colour.

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace tolvan {

class MaterialGroup;

class ColorToneToggle : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::Toggle> Toggle;
    engine::Handle<engine::Image> ColorImage;

    static constexpr int MaxSwatches = 5;
    // Rebuilds the swatch row under the group's object: the old swatches go, then one swatch
    // of the template per colour of the group, the first five at most, tinted with it; a
    // swatch switched on calls `onChosen` with its index. The preselected one is switched on
    // last, so it applies at once.
    static void BuildRow(engine::ToggleGroup& root, const engine::Template& swatchTemplate, const MaterialGroup& colors,
                         const std::function<void(int32_t)>& onChosen, int32_t preselectedIndex);
};

}  // namespace tolvan
