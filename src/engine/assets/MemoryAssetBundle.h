#pragma once

// A bundle held in memory: what tests and fixture builders hand to whoever reads bundles.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"

namespace tolvan::engine {

class MemoryAssetBundle final : public AssetBundle {
public:
    explicit MemoryAssetBundle(std::string name) : AssetBundle(std::move(name)) {}

    // Adds or replaces the asset at `assetPath`.
    MemoryAssetBundle& Add(std::string assetPath, std::string text);
    MemoryAssetBundle& Add(std::string assetPath, const nlohmann::json& document);

    std::vector<std::string> AssetPaths() const override;
    std::size_t AssetCount() const override;
    bool Contains(std::string_view assetPath) const override;
    std::optional<std::string_view> ReadText(std::string_view assetPath) const override;
    void ForEachText(const TextVisitor& visit) const override;

private:
    std::map<std::string, std::string, std::less<>> assets_;
};

}  // namespace tolvan::engine
