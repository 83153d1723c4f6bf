#pragma once

// A bundle with some of its assets withheld: what the reference check leaves of a bundle
// whose assets point at missing ones. A withheld asset reads as absent.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"

namespace tolvan::engine {

class FilteredAssetBundle final : public AssetBundle {
public:
    // `withheld` in any order; a check hands its paths over sorted, which costs nothing more.
    FilteredAssetBundle(std::shared_ptr<const AssetBundle> inner, std::vector<std::string> withheld);

    std::vector<std::string> AssetPaths() const override;
    std::size_t AssetCount() const override;
    bool Contains(std::string_view assetPath) const override;
    std::optional<std::string_view> ReadText(std::string_view assetPath) const override;
    void ForEachText(const TextVisitor& visit) const override;

private:
    bool IsWithheld(std::string_view path) const;

    std::shared_ptr<const AssetBundle> inner_;
    // Sorted, each once: a bundle of a hostile chain withholds hundreds of thousands, and a
    // tree of them cost an allocation each.
    std::vector<std::string> withheld_;
};

}  // namespace tolvan::engine
