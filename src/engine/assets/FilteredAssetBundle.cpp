#include "engine/assets/FilteredAssetBundle.h"

namespace tolvan::engine {

FilteredAssetBundle::FilteredAssetBundle(std::shared_ptr<const AssetBundle> inner,
                                         std::set<std::string, std::less<>> withheld)
    : AssetBundle(inner->Name()), inner_(std::move(inner)), withheld_(std::move(withheld)) {}

std::vector<std::string> FilteredAssetBundle::AssetPaths() const {
    std::vector<std::string> paths = inner_->AssetPaths();
    std::erase_if(paths, [this](const std::string& path) { return withheld_.count(path) != 0; });
    return paths;
}

bool FilteredAssetBundle::Contains(std::string_view assetPath) const {
    return withheld_.find(assetPath) == withheld_.end() && inner_->Contains(assetPath);
}

std::optional<std::string_view> FilteredAssetBundle::ReadText(std::string_view assetPath) const {
    if (withheld_.find(assetPath) != withheld_.end()) return std::nullopt;
    return inner_->ReadText(assetPath);
}

void FilteredAssetBundle::ForEachText(const TextVisitor& visit) const {
    inner_->ForEachText([&](std::string_view path, std::string_view text) {
        if (withheld_.find(path) == withheld_.end()) visit(path, text);
    });
}

std::size_t FilteredAssetBundle::AssetCount() const { return inner_->AssetCount(); }

}  // namespace tolvan::engine
