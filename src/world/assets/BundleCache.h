#pragma once

// The download cache of content-server bundles: one file per bundle directly below the
// cache folder, named by a hash of the bundle name (never by the name itself, which comes
// from the server). A file is written under a temporary name and renamed into place only
// once it is complete and its CRC matches, so an interrupted download leaves no bundle
// behind; a cached file is checked against the CRC again before it is used.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

class BundleCache {
public:
    explicit BundleCache(std::filesystem::path root);

    // The cache folder of the app's data folder.
    static std::filesystem::path DefaultRoot();

    const std::filesystem::path& Root() const { return root_; }
    // The file name (no folder) a bundle is kept under.
    static std::string FileNameFor(std::string_view bundleName);

    // Keeps `bytes` as the bundle when their CRC is `crc`; false (logged) otherwise, and
    // nothing is left in the cache for that name.
    bool Store(std::string_view bundleName, std::string_view bytes, std::uint32_t crc);
    // Removes the cached copy of the bundle, if any.
    void Forget(std::string_view bundleName);
    // Whether `bytes` have the CRC the index gives; a mismatch is logged.
    static bool CrcMatches(std::string_view bundleName, std::string_view bytes, std::uint32_t crc);
    // The cached bytes when present and matching `crc`; a file that does not match is
    // deleted.
    std::optional<std::string> Load(std::string_view bundleName, std::uint32_t crc);

    // Deletes every direct child of the cache folder that is not the file of one of
    // `keptBundleNames` (left-over temporary files included). Links are removed, never
    // followed; folders are left alone. A file that cannot be removed is logged and
    // skipped; an error reading the folder is logged and ends the cleaning.
    void CleanUnused(const std::vector<std::string>& keptBundleNames);

private:
    std::filesystem::path root_;
};

}  // namespace tolvan
