#include "client/FirstScene.h"

#include <memory>
#include <string>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "client/Kickstart.h"
#include "client/LoginScene.h"
#include "client/WorldSources.h"
#include "core/Game.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Player.h"
#include "engine/ui/UiPresenter.h"
#include "services/AnalyticsBackend.h"
#include "services/AttributionService.h"
#include "services/FPSMeasure.h"
#include "services/TolvanNotificationsManager.h"
#include "ui/UiManager.h"
#include "world/FrontEnd.h"
#include "world/ObjViewRegistry.h"
#include "world/VisualDB.h"

namespace tolvan {

// The services that live for the whole run, under the start-up object that is kept
// across scene loads.
void AddServices(engine::GameObject* startUp) {
    engine::GameObject* services = engine::GameObject::Create(ServicesObjectName, startUp->transform());
    services->AddComponent<AnalyticsBackend>();
    services->AddComponent<TolvanNotificationsManager>();
    services->AddComponent<FPSMeasure>();
    services->AddComponent<AttributionService>();
}

engine::GameObject* BuildFirstScene(engine::Player& /*player*/) {
    engine::Scene scene = engine::SceneManager::CreateScene(FirstSceneName);
    engine::SceneManager::SetActiveScene(scene);
    RegisterClientTypes();
    // The presenter's world line: the scene's objects by view class, and the own farmer's walk.
    engine::UiPresenter::SetWorldSummary([] {
        std::string summary = ObjViewRegistry::Instance().CountByViewClass();
        const FarmerView* me = Game::Me().Get();
        const auto* movement = me != nullptr ? me->GetComponent<FarmerMovementBehaviour>() : nullptr;
        if (movement != nullptr && !movement->WalkSummary().empty()) summary += "; farmer " + movement->WalkSummary();
        return summary;
    });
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
    AddServices(startUp);
    InstallWorldSources();
    return startUp;
}

}  // namespace tolvan
