#pragma once

// Finds the {"$ref": …} objects of an asset's JSON text in one pass over its bytes, without
// building the document: the reference check reads every asset of every bundle a start
// delivers, and a tree per asset cost it more than everything else together. The pass
// accepts exactly the texts the asset reader's JSON parser accepts; only an ill-formed
// "$ref" value is handed to that parser, so its error reads as the asset reader's would.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRef.h"

namespace tolvan::engine {

class AssetRefScanner {
public:
    // The same bounds as the asset reader's: what it would refuse is not looked into.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    static constexpr int kMaxDepth = 64;

    // The references of `text` in document order: an object that holds "$ref" is one
    // reference, and nothing else inside that object counts; of two "$ref" in one object the
    // last counts, and of two members of one name the last, as in a parsed tree. A "$ref"
    // that is not a well-formed reference adds its error text to `malformed`.
    // nullopt when the text is not JSON or is beyond the bounds. A text that spells "$ref"
    // nowhere (not even escaped) holds none and is not parsed.
    static std::optional<std::vector<AssetRef>> Scan(std::string_view text, std::vector<std::string>& malformed);
    // The same, appending to `refs`, which a check over a whole bundle keeps for all of its
    // assets; false, with `refs` and `malformed` as they were, where Scan gives nullopt.
    static bool ScanInto(std::string_view text, std::vector<AssetRef>& refs, std::vector<std::string>& malformed);
};

}  // namespace tolvan::engine
