#include "client/FirstScene.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "client/Kickstart.h"
#include "client/LoginScene.h"
#include "client/WorldSources.h"
#include "core/Game.h"
#include "debug/console/CheatScript.h"
#include "debug/console/DebugConsoleCommands.h"
#include "engine/app/DeveloperConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Player.h"
#include "engine/ui/UiPresenter.h"
#include "services/analytics/AnalyticsBackend.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/FPSMeasure.h"
#include "services/notifications/TolvanNotificationsManager.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetManager.h"
#include "world/assets/AssetStage.h"
#include "world/frontend/FrontEnd.h"
#include "render/CameraSummary.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"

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

void AddDeveloperConsole(engine::GameObject* startUp) {
    engine::DeveloperConsole* console = engine::DeveloperConsole::Create();
    DebugConsoleCommands::Install(*console, DebugConsoleCommands::IsReleasePackage());
    if (startUp->GetComponent<CheatScript>() == nullptr) startUp->AddComponent<CheatScript>();
}

namespace {

// "<stage> <loaded>/<total>", with the bundles that keep failing; empty without a content
// server.
std::string DownloadSummary() {
    const AssetBundleDownloader* downloader = AssetManager::Instance().Downloader();
    if (downloader == nullptr || downloader->LoadingStage() == AssetStage::None) return {};
    std::string text = fmt::format("{} {}/{}", AssetStageName(downloader->LoadingStage()),
                                   downloader->StageLoadedBundleCount(), downloader->StageTotalBundleCount());
    if (downloader->FailingBundleCount() > 0) text += fmt::format(" ({} retrying)", downloader->FailingBundleCount());
    return text;
}

}  // namespace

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
    // And the bundle download of each stage, which goes on behind the intro and the farm.
    engine::UiPresenter::SetSummary("download", [] { return DownloadSummary(); });
    // The world bubbles over the farm's objects, and the markers that point at what is off screen.
    engine::UiPresenter::SetSummary("bubbles", [] {
        const UiManager* ui = Game::UI().Get();
        return ui != nullptr ? ui->BubbleManager().Summary() : std::string();
    });
    // The level's camera once it has settled: mode, focus, zoom and projection.
    engine::UiPresenter::SetSummary("camera", [summary = std::make_shared<CameraSummary>()] {
        return summary->Next(LevelController::CurrentCameraManager());
    });
    // The window catalogue's holders of the features' windows.
    UiManager::BindFeatureWindowHolders();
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
    AddDeveloperConsole(startUp);
    InstallWorldSources();
    // The first scene's objects all exist now: the console goes out of sight.
    CheatScript::DisableConsole();
    return startUp;
}

}  // namespace tolvan
