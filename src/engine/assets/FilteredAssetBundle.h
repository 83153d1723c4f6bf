#pragma once

// A bundle with some of its assets withheld: what the reference check leaves of a bundle
// whose assets point at missing ones. A withheld asset reads as absent.

#include <memory>
#include <set>
#include <string>

#include "engine/assets/AssetBundle.h"

namespace tolvan::engine {

class FilteredAssetBundle final : public AssetBundle {
public:
    FilteredAssetBundle(std::shared_ptr<const AssetBundle> inner, std::set<std::string, std::less<>> withheld);

    std::vector<std::string> AssetPaths() const override;
    std::size_t AssetCount() const override;
    bool Contains(std::string_view assetPath) const override;
    std::optional<std::string_view> ReadText(std::string_view assetPath) const override;
    void ForEachText(const TextVisitor& visit) const override;

private:
    std::shared_ptr<const AssetBundle> inner_;
    std::set<std::string, std::less<>> withheld_;
};

}  // namespace tolvan::engine
