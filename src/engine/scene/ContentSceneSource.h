#pragma once

// Scenes shipped in the app package: scene "<name>" is the JSON asset "Scenes/<name>" of the
// content folder (Resources.h), so a scene name is checked like any asset name and never
// reaches outside that folder. A scene that is not there is simply not this source's (other
// sources may have it); a name that is not an acceptable asset name, an unreadable or invalid
// file, or a description without a list of roots is a logged error and "not found".
//
// At start-up: SceneManager::AddSceneSource(std::make_shared<ContentSceneSource>());

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneSource.h"

namespace tolvan::engine {

class ContentSceneSource final : public ISceneSource {
public:
    static constexpr std::string_view Folder = "Scenes";

    // The asset name of a scene: "Scenes/<name>".
    static std::string AssetNameOf(std::string_view sceneName);

    std::optional<nlohmann::json> FindScene(std::string_view name) override;
};

}  // namespace tolvan::engine
