/*
 * Keeps each asset's text in a map ordered by path, so listings and visits come out in path order
 * whatever the order of adding.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/MemoryAssetBundle.h"

namespace tolvan::engine {

MemoryAssetBundle& MemoryAssetBundle::Add(std::string assetPath, std::string text) {
    // Replacing a text invalidates views ReadText gave out for that path; views of other assets
    // stay good, since map nodes do not move.
    assets_[std::move(assetPath)] = std::move(text);
    return *this;
}

MemoryAssetBundle& MemoryAssetBundle::Add(std::string assetPath, const nlohmann::json& document) {
    // dump writes compact JSON and throws if a string in the document is not valid UTF-8.
    return Add(std::move(assetPath), document.dump());
}

std::vector<std::string> MemoryAssetBundle::AssetPaths() const {
    std::vector<std::string> paths;
    paths.reserve(assets_.size());
    for (const auto& [path, text] : assets_) paths.push_back(path);
    return paths;
}

bool MemoryAssetBundle::Contains(std::string_view assetPath) const { return assets_.find(assetPath) != assets_.end(); }

std::optional<std::string_view> MemoryAssetBundle::ReadText(std::string_view assetPath) const {
    const auto found = assets_.find(assetPath);
    if (found == assets_.end()) return std::nullopt;
    return std::string_view(found->second);
}

void MemoryAssetBundle::ForEachText(const TextVisitor& visit) const {
    for (const auto& [path, text] : assets_) visit(path, text);
}

std::size_t MemoryAssetBundle::AssetCount() const { return assets_.size(); }

}  // namespace tolvan::engine
