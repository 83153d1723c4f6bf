#pragma once

// A bundle read from a bundle file (BundleFile). The whole file is read and its table of
// contents checked before the bundle exists; a file that fails any check opens nothing.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFile.h"

namespace tolvan::engine {

class FileAssetBundle final : public AssetBundle {
public:
    struct OpenResult {
        std::shared_ptr<FileAssetBundle> bundle;
        // "bundle file '<where>': <why>" when nothing was opened.
        std::string error;
    };

    static OpenResult Open(const std::filesystem::path& file);
    // `where` names the source in the error (a path, a download).
    static OpenResult FromBytes(std::string bytes, std::string_view where);

    std::vector<std::string> AssetPaths() const override;
    std::size_t AssetCount() const override;
    bool Contains(std::string_view assetPath) const override;
    std::optional<std::string_view> ReadText(std::string_view assetPath) const override;
    void ForEachText(const TextVisitor& visit) const override;

    // The table of contents, in the file's order.
    const std::vector<BundleFile::Entry>& Entries() const { return entries_; }
    // The size of the file the bundle was read from.
    std::size_t ByteSize() const { return bytes_.size(); }
    // The file itself, for whoever keeps a copy of what was opened.
    std::string_view Bytes() const { return bytes_; }

private:
    FileAssetBundle(std::string bytes, BundleFile::Contents contents);

    std::string bytes_;
    std::vector<BundleFile::Entry> entries_;
    std::map<std::string_view, std::size_t, std::less<>> byPath_;
};

}  // namespace tolvan::engine
