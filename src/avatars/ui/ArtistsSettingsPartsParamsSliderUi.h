#pragma once

// One slider of the NPC parameter window: a 0..1 slider and the parameter's name.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tolvan {

class ArtistsSettingsPartsParamsSliderUi : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::Slider> Slider;
    engine::Handle<engine::Text> SliderLabel;
};

}  // namespace tolvan
