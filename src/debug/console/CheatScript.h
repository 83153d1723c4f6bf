#pragma once

// The first scene's holder of the developer console's start-up step: once the scene's
// objects exist, DisableConsole hides the console, and nothing of the client shows it again
// (a developer build's console script may). Its fields are the scene's and read by no code.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace tolvan {

class LoginScript;

class CheatScript : public engine::Component {
public:
    static void RegisterType();

    float ThreeTouchOpenTime = 0.0f;
    engine::Handle<LoginScript> loginScript;
    engine::Handle<engine::GameObject> consoleButton;

    // Deactivates the developer console's object; nothing when the scene has no console.
    static void DisableConsole();
};

}  // namespace tolvan
