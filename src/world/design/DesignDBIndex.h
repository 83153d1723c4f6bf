#pragma once

// Reads the design database's index asset: for every desc id the bundle and asset path
// that hold it, and the lists of all descs of the few classes that may be enumerated.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "world/assets/AssetBundleConfig.h"
#include "world/assets/AssetEntry.h"

namespace tolvan {

namespace engine {
class TypeInfo;
}

class DesignDBIndex {
public:
    static constexpr const char* DesignDbIndexAssetBundleName = "index/index-designdb";
    static constexpr const char* DesignDbIndexAssetFilePath = "Assets/GameDataVisuals/Index/DesignDbIndex.asset";

    explicit DesignDBIndex(AssetBundleConfig config) : assetBundleConfig(std::move(config)) {}

    // Empty when asset bundles are off or the index cannot be loaded (logged by the
    // asset manager).
    const std::vector<AssetEntry>& AssetEntryList();
    const std::vector<tolvan::TypeAssetEntryList>& TypeAssetEntryList();

    // The classes the content pipeline writes a per-type list for, in its order; no other
    // class may be enumerated.
    static const std::vector<const engine::TypeInfo*>& PreGeneratedTypeListTypes();

    // True when the entry's id is new in the map; otherwise logs the duplicate.
    static bool CheckDuplicate(const std::map<int32_t, AssetEntry>& map, const AssetEntry& entry);

private:
    AssetBundleConfig assetBundleConfig;
    std::vector<AssetEntry> assetEntryList;
    std::vector<tolvan::TypeAssetEntryList> typeAssetEntryList;
    std::shared_ptr<DesignDBIndexData> indexData;
    bool loaded = false;

    void Load();
};

}  // namespace tolvan
