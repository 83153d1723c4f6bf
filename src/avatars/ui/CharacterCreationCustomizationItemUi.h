#pragma once

// One style item of the creation window: a toggle with the part's picture. A chosen item
// cannot be tapped off: its toggle takes no taps while it is on.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace tolvan {

class CharacterCreationCustomizationItemUi : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::Toggle> Toggle;
    engine::Handle<engine::RawImage> Icon;
    // The picture was rendered for this item and goes with it.
    bool IconTextureIsGenerated = false;

    void Awake() override;
};

}  // namespace tolvan
