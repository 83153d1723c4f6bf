/*
 * Serves assets straight out of the bytes of one bundle file kept in memory. Open reads the file
 * and FromBytes has BundleFile check the bytes before the private constructor takes them over.
 * Lookups go from path to entry index to a slice of those bytes, so no document is copied.
 */
#include "engine/assets/FileAssetBundle.h"

#include <fmt/format.h>

#include "engine/io/Files.h"

namespace tolvan::engine {

FileAssetBundle::FileAssetBundle(std::string bytes, BundleFile::Contents contents)
    : AssetBundle(std::move(contents.name)), bytes_(std::move(bytes)), entries_(std::move(contents.entries)) {
    // The map's keys are views into the paths held by entries_, so that vector must not change
    // once the index is built.
    for (std::size_t i = 0; i < entries_.size(); ++i) byPath_.emplace(entries_[i].path, i);
}

FileAssetBundle::OpenResult FileAssetBundle::Open(const std::filesystem::path& file) {
    std::optional<std::string> bytes = Files::ReadText(file);
    if (!bytes) return {nullptr, fmt::format("bundle file '{}': the file is missing or unreadable", file.string())};
    return FromBytes(std::move(*bytes), file.string());
}

FileAssetBundle::OpenResult FileAssetBundle::FromBytes(std::string bytes, std::string_view where) {
    BundleFile::ParseResult parsed = BundleFile::Parse(bytes);
    if (!parsed.Ok()) return {nullptr, fmt::format("bundle file '{}': {}", where, parsed.error)};
    // The constructor is private, so make_shared cannot reach it.
    std::shared_ptr<FileAssetBundle> bundle(new FileAssetBundle(std::move(bytes), std::move(parsed.contents)));
    return {std::move(bundle), {}};
}

std::vector<std::string> FileAssetBundle::AssetPaths() const {
    std::vector<std::string> paths;
    paths.reserve(entries_.size());
    for (const BundleFile::Entry& entry : entries_) paths.push_back(entry.path);
    return paths;
}

bool FileAssetBundle::Contains(std::string_view assetPath) const { return byPath_.find(assetPath) != byPath_.end(); }

std::optional<std::string_view> FileAssetBundle::ReadText(std::string_view assetPath) const {
    const auto found = byPath_.find(assetPath);
    if (found == byPath_.end()) return std::nullopt;
    const BundleFile::Entry& entry = entries_[found->second];
    // Checked against the file when it was opened.
    return std::string_view(bytes_).substr(entry.offset, entry.length);
}

void FileAssetBundle::ForEachText(const TextVisitor& visit) const {
    const std::string_view bytes(bytes_);
    for (const BundleFile::Entry& entry : entries_) visit(entry.path, bytes.substr(entry.offset, entry.length));
}

std::size_t FileAssetBundle::AssetCount() const { return entries_.size(); }

}  // namespace tolvan::engine
