#pragma once

// The login part of the start scene: the intro screen, the reconnect and protocol-mismatch
// screens, the storage-permission popup and the login flow wired to them. Each screen is a
// canvas of its own at the scene root ("IntroScreen/LoadingBar" shows the bar's text).
//
// The part comes from the start scene's description ("Start": the scene sources, else the
// content folder's "Scenes/Start"): every root but the start-up object (the one carrying
// Kickstart, which already runs, with the window manager it keeps). When the description is
// missing, cannot be built without errors or lacks a piece, that is logged and the same
// screens are built in code instead, so the client still starts.

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "net/LoginScript.h"
#include "ui/screens/IntroScreenUi.h"
#include "ui/screens/ProtocolMismatchUi.h"
#include "ui/screens/ReconnectScreenUi.h"

namespace tolvan {

struct LoginScene {
    IntroScreenUi* IntroScreen = nullptr;
    ReconnectScreenUi* ReconnectScreen = nullptr;
    ProtocolMismatchUi* ProtocolMismatchScreen = nullptr;
    engine::GameObject* PermissionPopup = nullptr;
    LoginScript* Login = nullptr;

    static constexpr const char* StartSceneName = "Start";

    // The start scene's description as the scene sources give it, else from the content
    // folder; nothing (and an error) when neither has it.
    static std::optional<nlohmann::json> FindStartScene();
    // The start-up object of the start scene (the root carrying Kickstart, and the window
    // manager under it, which Kickstart keeps across scene loads), built into the active
    // scene, so it wakes before anything else. Null (and an error) when the description is
    // missing or has no such root; the caller then starts up in code. Once built it is kept
    // even when its data had errors (they are logged): it has already started up.
    static engine::GameObject* BuildStartUp();
    static bool IsStartUpRoot(const nlohmann::json& root);

    // Into the active scene. The login flow starts with the next frame.
    static LoginScene Build();
    // From a start-scene description (see above); everything empty (and an error logged,
    // nothing left behind) when it does not give a complete login part.
    static LoginScene BuildFromDescription(const nlohmann::json& description);
    // The screens in code: the fallback.
    static LoginScene BuildInCode();

    // All five pieces are there and the login flow points at the four it uses.
    bool IsComplete() const;
};

}  // namespace tolvan
