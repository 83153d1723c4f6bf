#pragma once

// On an effect whose animation ends with the "AnimationFinished" event: relays that end to
// whoever created the effect (to destroy it, or to go on with what waited for it).

#include "core/events/LocalEvent.h"
#include "engine/scene/Component.h"

namespace tolvan {

class AnimationEventProxy : public engine::Component {
public:
    LocalEvent<> OnAnimationFinished;

    // Registers "Tolvan.AnimationEventProxy" (once), with its animation event.
    static void RegisterType();

    void AnimationFinished() { OnAnimationFinished.Post(); }
};

}  // namespace tolvan
