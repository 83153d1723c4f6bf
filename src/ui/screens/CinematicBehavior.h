#pragma once

// The intro film a new player sees before the avatar is made. Holding a touch skips it to its
// end; the analytics funnel hears that it opened and whether it was skipped. When it closes
// in the running game, the character selection takes over and the film's scene goes.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class CinematicBehavior : public BaseUi {
public:
    static constexpr float DefaultSkipPressDuration = 0.2f;

    static void RegisterType();

    engine::Handle<engine::Animator> animator;
    std::string onSkipTrigger;
    float skipPressDuration = DefaultSkipPressDuration;
    engine::Handle<engine::GameObject> skipContainer;
    // The pointer button held to skip (0: the primary one, a touch on the phone).
    int keyToPress = 0;
    float lastTimeKeyPressed = 0.0f;
    bool canBeSkipped = false;
    bool isSkipped = false;

    void Start() override;
    void Update() override;

protected:
    void OnDisableUi() override;
};

}  // namespace tolvan
