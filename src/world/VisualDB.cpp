#include "world/VisualDB.h"

#include <string>

#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "world/AssetManager.h"

namespace tolvan {

namespace {

void LoadTemplate(engine::Template& into, const std::string& name) {
    const std::string asset = "UI/" + name;
    if (!engine::Resources::Exists(asset)) {
        engine::Debug::LogWarningFormat("VisualDB: no template \"{}\" in the content", asset);
        return;
    }
    auto tree = engine::Resources::LoadJson(asset);
    if (!tree || !tree->is_object()) {
        engine::Debug::LogErrorFormat("VisualDB: template \"{}\" is not a JSON object", asset);
        return;
    }
    into = engine::Template(std::move(*tree));
}

}  // namespace

std::shared_ptr<VisualDB> VisualDB::LoadFromContent() {
    auto db = std::make_shared<VisualDB>();
    LoadTemplate(db->LoadingScreen, "LoadingScreen");
    LoadTemplate(db->AccountAlreadyLinkedPopup, "AccountAlreadyLinkedPopup");
    LoadTemplate(db->AccountAlreadyLinkedConfirmation, "AccountAlreadyLinkedConfirmation");
    return db;
}

std::shared_ptr<AudioAssets> VisualDB::AudioAssets() {
    if (!audioAssets) {
        audioAssets = AssetManager::Instance().GetByPath<::tolvan::AudioAssets>(
            "audio/audio-general", "Assets/GameDataVisuals/UiPrefabs/AudioAssets.asset", true);
    }
    return audioAssets;
}

}  // namespace tolvan
