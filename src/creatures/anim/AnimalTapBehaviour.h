#pragma once

// An animal's reaction to the player's tap: a start in its state machine, its sound (never
// over itself, so quick taps do not pile up the same cry) and whatever the content hangs on
// the tap.

#include <functional>

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "services/audio/AudioPlayerField.h"

namespace tolvan {

class AnimalTapBehaviour : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> TapAction;
    AudioPlayerField tapReactionPlayer;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnTap();

private:
    engine::Handle<engine::Animator> animator;
};

}  // namespace tolvan
