/*
 * Wraps another bundle and hides a fixed list of paths from its listings, lookups and visits. The
 * text itself stays in the inner bundle, which is kept alive here because the views handed out
 * come from it.
 */
#include "engine/assets/FilteredAssetBundle.h"

#include <algorithm>

namespace tolvan::engine {

FilteredAssetBundle::FilteredAssetBundle(std::shared_ptr<const AssetBundle> inner, std::vector<std::string> withheld)
    : AssetBundle(inner->Name()), inner_(std::move(inner)), withheld_(std::move(withheld)) {
    if (!std::is_sorted(withheld_.begin(), withheld_.end())) std::sort(withheld_.begin(), withheld_.end());
    // unique drops only neighbouring equals, so the sort has to come first: b, a, b becomes a, b,
    // b and then a, b.
    withheld_.erase(std::unique(withheld_.begin(), withheld_.end()), withheld_.end());
}

bool FilteredAssetBundle::IsWithheld(std::string_view path) const {
    const auto at = std::lower_bound(withheld_.begin(), withheld_.end(), path,
                                     [](const std::string& held, std::string_view wanted) { return held < wanted; });
    // The search stops at the first path not below the wanted one, which may be a later path,
    // hence the comparison.
    return at != withheld_.end() && *at == path;
}

std::vector<std::string> FilteredAssetBundle::AssetPaths() const {
    std::vector<std::string> paths = inner_->AssetPaths();
    std::erase_if(paths, [this](const std::string& path) { return IsWithheld(path); });
    return paths;
}

bool FilteredAssetBundle::Contains(std::string_view assetPath) const {
    return !IsWithheld(assetPath) && inner_->Contains(assetPath);
}

std::optional<std::string_view> FilteredAssetBundle::ReadText(std::string_view assetPath) const {
    if (IsWithheld(assetPath)) return std::nullopt;
    return inner_->ReadText(assetPath);
}

void FilteredAssetBundle::ForEachText(const TextVisitor& visit) const {
    inner_->ForEachText([&](std::string_view path, std::string_view text) {
        if (!IsWithheld(path)) visit(path, text);
    });
}

std::size_t FilteredAssetBundle::AssetCount() const { return inner_->AssetCount(); }

}  // namespace tolvan::engine
