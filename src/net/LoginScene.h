#pragma once

// The login part of the start scene: the intro screen, the reconnect and protocol-mismatch
// screens, the storage-permission popup and the login flow wired to them. Each screen is a
// canvas of its own at the scene root ("IntroScreen/LoadingBar" shows the bar's text).

#include "core/IntroScreenUi.h"
#include "core/ProtocolMismatchUi.h"
#include "core/ReconnectScreenUi.h"
#include "engine/GameObject.h"
#include "net/LoginScript.h"

namespace tolvan {

struct LoginScene {
    IntroScreenUi* IntroScreen = nullptr;
    ReconnectScreenUi* ReconnectScreen = nullptr;
    ProtocolMismatchUi* ProtocolMismatchScreen = nullptr;
    engine::GameObject* PermissionPopup = nullptr;
    LoginScript* Login = nullptr;

    // Into the active scene. The login flow starts with the next frame.
    static LoginScene Build();
};

}  // namespace tolvan
