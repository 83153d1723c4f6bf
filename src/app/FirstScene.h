#pragma once

// The first scene of the client. Its start-up object is where the start-up component goes:
// it is the first root of the first scene, so its components wake before anything else.
// (Only src/app/main.cpp is compiled into the executable, so this stays header-only.)

#include <memory>

#include "core/ClientTypes.h"
#include "core/Kickstart.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "engine/scene/SceneManager.h"
#include "net/LoginScene.h"
#include "ui/UiManager.h"
#include "world/DesignDB.h"
#include "world/FrontEnd.h"
#include "world/VisualDB.h"

namespace tolvan::app {

inline constexpr const char* FirstSceneName = "Start";
inline constexpr const char* StartUpObjectName = "Kickstart";

// Creates the first scene and its start-up object (with the window manager it keeps) from
// the start scene's data, or in code when the data has none; returns that object.
inline engine::GameObject* BuildFirstScene(engine::Player& /*player*/) {
    engine::Scene scene = engine::SceneManager::CreateScene(FirstSceneName);
    engine::SceneManager::SetActiveScene(scene);
    RegisterClientTypes();
    // The popups the window manager makes from the app package's templates.
    UiManager::RegisterContentElementTemplates();
    engine::GameObject* startUp = LoginScene::BuildStartUp();
    if (startUp == nullptr) {
        startUp = engine::GameObject::Create(StartUpObjectName);
        // The start-up component runs when it wakes; it is given its visual configuration
        // while the object is inactive, so that it is in place before Awake.
        startUp->SetActive(false);
        auto* kickstart = startUp->AddComponent<Kickstart>();
        kickstart->VisualDB = ::tolvan::VisualDB::LoadFromContent();
        startUp->SetActive(true);
    }
    // The front end exists once the start-up component woke; the records shipped with the
    // app stand in for the design bundles.
    if (FrontEnd* frontEnd = FrontEnd::Instance()) frontEnd->DesignDB().LoadFromContent();
    return startUp;
}

}  // namespace tolvan::app
