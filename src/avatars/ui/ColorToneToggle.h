#pragma once

// One colour swatch of the character windows: a toggle and the image tinted with its colour.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class ColorToneToggle : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::Toggle> Toggle;
    engine::Handle<engine::Image> ColorImage;
};

}  // namespace tolvan
