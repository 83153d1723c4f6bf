#pragma once

// The notice shown while the connection to the game server is lost, with the button that
// starts a new attempt. While an attempt runs the button is locked and a busy indicator
// shows; a fail-safe unlocks the button after 6 s of game time in case no answer ever
// re-enables it.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "net/login/IReconnectScreen.h"

namespace tolvan {

class ReconnectScreenUi : public engine::Component, public IReconnectScreen {
public:
    static constexpr float FailSafeSeconds = 6.0f;

    static void RegisterType();

    engine::Handle<engine::Button> button;
    engine::Handle<engine::GameObject> LoadingCircle;

    void AddButtonListener(std::function<void()> call) override;
    void SetEnabled() override;
    void SetLoading() override;
    void SetDisabled() override;

    bool IsFailSafeRunning() const { return failSafe.IsRunning(); }

private:
    void StopFailSafe();
    engine::RoutineHandle failSafe;
};

}  // namespace tolvan
