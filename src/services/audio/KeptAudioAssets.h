#pragma once

// Audio assets are authored data that live for the whole run and are compared by identity
// (a track list also carries its play position), so each asset path is read once and the
// object kept.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetRef.h"
#include "world/assets/AssetManager.h"

namespace tolvan {

// The file name of the asset path without folder and extension.
std::string AudioAssetName(const std::string& assetPath);

template <typename T>
std::shared_ptr<T> LoadKeptAudioAsset(const engine::AssetRef& ref) {
    if (ref.IsEmpty()) return nullptr;
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<T>> kept;
    const auto key = std::make_pair(ref.bundle, ref.path);
    if (auto found = kept.find(key); found != kept.end()) return found->second;
    auto asset = AssetManager::Instance().GetByPath<T>(ref.bundle, ref.path);
    if (!asset) return nullptr;
    asset->name = AudioAssetName(ref.path);
    kept.emplace(key, asset);
    return asset;
}

}  // namespace tolvan
