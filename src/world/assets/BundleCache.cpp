/*
 * Keeps downloaded bundles as files that are checked by CRC on the way in and again on the way
 * out. The path of a bundle file is built with FileNameFor, so storing, loading, forgetting and
 * cleaning agree on the name without an index on disk. Load answers an absent file and a
 * mismatched one alike, with nullopt, so a caller has one case to handle: fetch the bundle and
 * Store it. The only state held is the root folder.
 */
#include "world/assets/BundleCache.h"

#include <fstream>
#include <set>

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/io/Crc32.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Utf8.h"

namespace tolvan {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".bundle";

// FNV-1a, 64 bits: stable across runs and builds, which std::hash is not.
std::uint64_t NameHash(std::string_view name) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : name) {
        // The cast keeps bytes of 0x80 and above from being sign-extended where char is signed,
        // which would flip the upper bits and give one name different hashes on different
        // platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

BundleCache::BundleCache(fs::path root) : root_(std::move(root)) {}

fs::path BundleCache::DefaultRoot() { return engine::Paths::PersistentDataPath() / "bundlecache"; }

std::string BundleCache::FileNameFor(std::string_view bundleName) {
    // Zero padding makes each name 16 hex digits plus the suffix, 23 characters in all. After a
    // change to the hash or the format, Load no longer finds the existing files and CleanUnused
    // deletes them.
    return fmt::format("{:016x}{}", NameHash(bundleName), kSuffix);
}

bool BundleCache::CrcMatches(std::string_view bundleName, std::string_view bytes, std::uint32_t crc) {
    const std::uint32_t actual = engine::Crc32::Of(bytes);
    if (actual == crc) return true;
    engine::Debug::LogErrorFormat("Bundle '{}' has CRC {:08x}, the index says {:08x}; not cached",
                                  engine::Utf8::EscapeForLog(bundleName), actual, crc);
    return false;
}

bool BundleCache::Store(std::string_view bundleName, std::string_view bytes, std::uint32_t crc) {
    if (!CrcMatches(bundleName, bytes, crc)) return false;
    // Owner-only like the rest of the data folder; written whole, synced, then renamed
    // into place, so a kill leaves the old copy or the new one.
    if (!engine::Files::EnsurePrivateDirectory(root_) ||
        !engine::Files::WriteAtomic(root_ / FileNameFor(bundleName), bytes, engine::Files::OwnerOnlyMode())) {
        engine::Debug::LogErrorFormat("Bundle '{}' could not be written to the cache",
                                      engine::Utf8::EscapeForLog(bundleName));
        return false;
    }
    return true;
}

std::optional<std::string> BundleCache::Load(std::string_view bundleName, std::uint32_t crc) {
    const fs::path file = root_ / FileNameFor(bundleName);
    std::error_code ec;
    // The status is taken without following links, so a link under this name counts as a miss,
    // just as an absent file does.
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.bad() && engine::Crc32::Of(bytes) == crc) return bytes;
    engine::Debug::LogWarning(fmt::format("Cached bundle '{}' does not match its CRC; fetching it again", bundleName));
    fs::remove(file, ec);
    return std::nullopt;
}

void BundleCache::Forget(std::string_view bundleName) {
    std::error_code ec;
    // Removing a file that does not exist is no error, and a failed removal is dropped with ec
    // instead of being thrown.
    fs::remove(root_ / FileNameFor(bundleName), ec);
}

void BundleCache::CleanUnused(const std::vector<std::string>& keptBundleNames) {
    engine::Debug::Log("Checking for unused asset bundles at cache path: " + root_.string());
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(root_, ec))) return;
    std::set<std::string> kept;
    // The folder holds hashed names, so the kept names are hashed too before comparing. With an
    // empty list no file is kept.
    for (const std::string& name : keptBundleNames) kept.insert(FileNameFor(name));
    fs::directory_iterator it(root_, ec);
    // An error from opening the folder, stepping on or querying a status lands in the same ec,
    // which ends the loop and is reported after it.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path child = it->path();
        const std::string name = child.filename().string();
        if (kept.count(name) != 0) continue;
        const fs::file_status status = fs::symlink_status(child, ec);
        if (ec) break;
        if (fs::is_directory(status)) continue;
        engine::Debug::Log("Deleting unused asset bundle from cache with name: " + name);
        // One file that cannot go leaves the others to be cleaned.
        std::error_code removeError;
        fs::remove(child, removeError);
        if (removeError) engine::Debug::LogError("ClearAllCachedVersions: Failed to clean unused cache!");
    }
    if (ec) {
        engine::Debug::LogError("Tried to clean unused asset bundles, but got IOException while accessing directory: " +
                                ec.message());
    }
}

}  // namespace tolvan
