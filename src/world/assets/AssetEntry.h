#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

// Where one desc lives: its bundle and its asset path inside it.
class AssetEntry {
public:
    int32_t DescId = 0;
    std::string BundleName;
    std::string Path;

    // The file name of Path without directory and extension: the desc asset's own name.
    std::string GetAssetName() const {
        std::string_view name = Path;
        if (const auto slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
        if (const auto dot = name.find_last_of('.'); dot != std::string_view::npos) name = name.substr(0, dot);
        return std::string(name);
    }
};

// The index entries of every desc of one class ("Tolvan.ToolDesc"), in index order.
class TypeAssetEntryList {
public:
    std::string TypeNameString;
    std::vector<tolvan::AssetEntry> AssetEntryList;
};

// The index asset: one entry per desc id and the per-type lists.
class DesignDBIndexData {
public:
    std::vector<tolvan::AssetEntry> AssetEntryList;
    std::vector<tolvan::TypeAssetEntryList> TypeAssetEntryList;
};

}  // namespace tolvan
