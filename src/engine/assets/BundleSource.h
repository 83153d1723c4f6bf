#pragma once

// The source form of a bundle, as it is kept in the repository and read by the pack step
// and by test fixtures alike: one JSON file
//
//   {"name": "index/index-designdb", "assets": {"<asset path>": {"$type": "Tolvan.ToolDesc", ...}}}
//
// Every asset is an object naming its class in "$type" ("Tolvan." and a class name).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/MemoryAssetBundle.h"

namespace tolvan::engine {

class BundleSource {
public:
    struct Result {
        std::shared_ptr<MemoryAssetBundle> bundle;
        // "<where>: <why>" when the source was refused.
        std::string error;
    };

    static Result Parse(std::string_view text, std::string_view where);
    static Result Load(const std::filesystem::path& file);

    // "Tolvan." followed by a class name: an upper-case letter, then letters and digits.
    static bool IsTypeName(std::string_view typeName);
};

}  // namespace tolvan::engine
