#pragma once

// One ready-made character of the selection screen: a live preview, the trigger that
// takes the player's taps over it, and the glow shown while the pointer is over it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "ui/icons/RenderToTextureUi.h"

namespace tolvan {

class CharacterSelectionEntry : public engine::Component {
public:
    static void RegisterType();

    engine::Handle<engine::EventTrigger> charRotationEventTrigger;
    engine::Handle<engine::GameObject> hoverGlow;
    engine::Handle<::tolvan::RenderToTextureUi> renderToTextureUi;

    engine::EventTrigger* CharRotationEventTrigger() const { return charRotationEventTrigger.Get(); }
    ::tolvan::RenderToTextureUi* RenderToTextureUi() const { return renderToTextureUi.Get(); }

    void ShowGlow(bool enable);
};

}  // namespace tolvan
