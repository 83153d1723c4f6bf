#include "client/Kickstart.h"

#include "core/Game.h"
#include "core/GameSettings.h"
#include "core/TolvanLogHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "services/analytics/Tracking.h"
#include "ui/icons/DescIconSnapshots.h"
#include "ui/screens/LoadingScreenUi.h"
#include "world/assets/AssetManager.h"
#include "world/assets/BundledAssetSet.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void Kickstart::RegisterType() {
    static const bool registered = [] {
        // "VisualDB": "Content" names the configuration the app ships in its content folder.
        engine::TypeRegistry::Register<Kickstart>("Tolvan.Kickstart")
            .FieldWith("VisualDB", [](Kickstart& kickstart, const nlohmann::json& value, engine::ReadContext& context) {
                if (value.is_string() && value.get<std::string>() == VisualDBFromContent) {
                    kickstart.VisualDB = ::tolvan::VisualDB::LoadFromContent();
                } else {
                    context.Error(std::string("expected \"") + VisualDBFromContent + "\"");
                }
            });
        return true;
    }();
    (void)registered;
}

std::optional<int> Kickstart::TargetFrameRateOf(GraphicsQualities quality) {
    switch (quality) {
        case GraphicsQualities::Low:
        case GraphicsQualities::Medium:
        case GraphicsQualities::High: return TargetFrameRateFor(quality);
    }
    return std::nullopt;
}

void Kickstart::Awake() {
    TolvanLogHandler::Install();

    // The first use of Game builds the registry.
    const GraphicsQualities quality = Game::Settings().GraphicsQuality.CurrentSetting();
    if (const std::optional<int> frameRate = TargetFrameRateOf(quality)) {
        engine::Time::SetTargetFrameRate(*frameRate);
    }

    logCallbackId = engine::Debug::AddLogCallback(&Kickstart::LogMessageRecieved);
    engine::Time::SetMaximumDeltaTime(MaximumFrameTimeStep);
    // The design database reads from the bundles, so they are in place before it exists.
    BundledAssetSet::LoadInto(AssetManager::Instance());
    FrontEnd::Create(VisualDB);
    LoadingScreenUi::ConnectToTravel();
    engine::Object::DontDestroyOnLoad(gameObject());
}

// After the start scene is built: the rigs are objects of their own, kept under this one.
void Kickstart::Start() {
    // Descs without an icon of their own are photographed with the visual database's rigs.
    if (VisualDB) DescIconSnapshots::Install(*VisualDB, transform());
}

void Kickstart::OnDestroy() {
    if (logCallbackId != 0) {
        engine::Debug::RemoveLogCallback(logCallbackId);
        logCallbackId = 0;
    }
}

void Kickstart::LogMessageRecieved(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Assert: Tracking::TrackLogging(logString, type); break;
        case engine::LogType::Exception: Tracking::TrackException(logString, stackTrace); break;
        case engine::LogType::Warning:
        case engine::LogType::Log: break;
    }
}

}  // namespace tolvan
