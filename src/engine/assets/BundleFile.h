#pragma once

// The bundle file: one bundle's JSON documents in one file, little-endian throughout.
//
//   header   "TVBN", u32 version (1), u32 name length, u32 entry count
//   name     the bundle's name (UTF-8, no terminator)
//   entries  per asset: u32 path length, u64 offset, u64 length, the path (UTF-8)
//   data     the documents; offsets count from the start of the file
//
// The table of contents is read in full and every entry checked against the file before
// anything is handed out, so a damaged or hostile file is refused whole.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"

namespace tolvan::engine {

class BundleFile {
public:
    static constexpr char Magic[4] = {'T', 'V', 'B', 'N'};
    static constexpr std::uint32_t Version = 1;
    // Bounds well above any real bundle that keep a broken header from asking for memory.
    static constexpr std::size_t MaxNameLength = 1024;
    static constexpr std::size_t MaxPathLength = 4096;
    // Assets a bundle may hold: every one of them is read and its references followed
    // before the bundle is handed out, so a file that lists more is refused whole.
    static constexpr std::size_t MaxEntryCount = 200000;

    struct Entry {
        std::string path;
        std::uint64_t offset = 0;
        std::uint64_t length = 0;
    };
    struct Contents {
        std::string name;
        // In the file's order.
        std::vector<Entry> entries;
    };
    struct ParseResult {
        Contents contents;
        // Why the file was refused; empty when it was read.
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    // The file holding every asset of `bundle` in its own order. Throws
    // std::invalid_argument for a name that is not a bundle name or an asset path that
    // could not be read back (the pack step checks both first).
    static std::string Write(const AssetBundle& bundle);

    // The table of contents of `bytes`, each entry checked to lie inside the data part of
    // the file and apart from every other; a bad magic or version, a truncated file,
    // duplicate paths or overlapping entries are refused.
    static ParseResult Parse(std::string_view bytes);

    // Relative segments of [A-Za-z0-9._-] joined by "/", none of them "." or "..": the
    // name doubles as a file path below a bundle folder.
    static bool IsValidBundleName(std::string_view name);
    // Not empty, within MaxPathLength, no NUL.
    static bool IsValidAssetPath(std::string_view path);
};

}  // namespace tolvan::engine
