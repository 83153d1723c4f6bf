#pragma once

// The bundle index: "assetbundles.json" on the content server and the app package's
// "Config/BundledAssetBundles", both of the form
//   {"BundleList": [{"FileName": "index/index-designdb", "Crc": 0, "Stage": 0}, ...]}

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/assets/AssetStage.h"

namespace tolvan {

class AssetBundleEntryJSON {
public:
    // Relative to the bundle folder, and the bundle's name.
    std::string FileName;
    std::int64_t Crc = 0;
    AssetStage Stage = AssetStage::None;
};

class AssetBundleJSON {
public:
    std::vector<AssetBundleEntryJSON> BundleList;

    // The longest index text read; the download asks for no more.
    static constexpr std::size_t MaxTextSize = 4 * 1024 * 1024;

    // The index, or nothing with the parser's message in `error`. A missing or ill-typed
    // "BundleList" is a failure: an index without its list would read as "no bundles at
    // all". An ill-typed entry field fails the whole index too, unless `dropped` is given:
    // then that entry alone is left out, its reason added to `dropped`.
    static std::optional<AssetBundleJSON> Parse(std::string_view text, std::string& error,
                                                std::vector<std::string>* dropped = nullptr);
};

}  // namespace tolvan
