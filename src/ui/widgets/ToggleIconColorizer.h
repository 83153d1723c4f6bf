#pragma once

// Colours a toggle's icon by the toggle's state.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class ToggleIconColorizer : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    engine::Color ColorSelected{212 / 255.0f, 33 / 255.0f, 0.0f, 1.0f};
    engine::Color ColorUnselected{14 / 255.0f, 103 / 255.0f, 137 / 255.0f, 1.0f};

    // Registers "Tolvan.ToggleIconColorizer" (once).
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;
    // By the toggle's state as it is now, whatever a change reported.
    void Colorize();

private:
    engine::Handle<engine::Toggle> toggle;
    int listener_ = -1;
};

}  // namespace tolvan
