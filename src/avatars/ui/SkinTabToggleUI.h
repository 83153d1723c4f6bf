#pragma once

// The button of one wardrobe tab: its toggle and the icon that also pictures the tab's
// remove tile.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class SkinTabToggleUI : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::Toggle> Toggle;
    engine::Handle<engine::Image> TabIcon;
};

}  // namespace tolvan
