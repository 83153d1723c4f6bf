/*
 * Finds a scene's JSON among the resources by name, and hands it on only if it holds a list of
 * root objects.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/ContentSceneSource.h"

#include "engine/app/Log.h"
#include "engine/io/Resources.h"

namespace tolvan::engine {

std::string ContentSceneSource::AssetNameOf(std::string_view sceneName) {
    std::string asset(Folder);
    asset += '/';
    asset += sceneName;
    return asset;
}

std::optional<nlohmann::json> ContentSceneSource::FindScene(std::string_view name) {
    const std::string asset = AssetNameOf(name);
    // The empty name is tested separately, because the asset name built from it still has the
    // folder and slash.
    if (name.empty() || !Resources::IsValidAssetName(asset)) {
        Debug::LogErrorFormat("ContentSceneSource: \"{}\" is not a valid scene name", name);
        return std::nullopt;
    }
    // Absent here is not an error: the scene may come from another source.
    if (!Resources::Locate(asset, true).has_value()) return std::nullopt;
    std::optional<nlohmann::json> description = Resources::LoadJson(asset);
    if (!description.has_value()) return std::nullopt;  // LoadJson logged why
    // Two shapes pass: a bare array, or an object whose "roots" is an array. contains comes first
    // because operator[] on a non-const object would insert a missing key.
    const bool hasRoots = description->is_array() || (description->is_object() && description->contains("roots") &&
                                                      (*description)["roots"].is_array());
    if (!hasRoots) {
        Debug::LogErrorFormat("ContentSceneSource: scene \"{}\" has no list of root objects", name);
        return std::nullopt;
    }
    return description;
}

}  // namespace tolvan::engine
