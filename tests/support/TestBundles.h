#pragma once

// Bundles for tests, made from the same source form the pack step reads
// (<name>.bundle.json): into memory for tests that read assets, or packed into a bundle
// file for tests that open files. The repository's own sets are at hand by folder.

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/MemoryAssetBundle.h"

namespace tolvan {
class AssetManager;
}

namespace tolvan::testing {

class TestBundles {
public:
    // content/Bundles and testserver/content/Bundles of the source tree.
    static std::filesystem::path AppSourceFolder();
    static std::filesystem::path ServerSourceFolder();

    // The source read into memory; throws std::runtime_error with the reason when the
    // source is refused, as the pack step would refuse it.
    static std::shared_ptr<engine::MemoryAssetBundle> FromSource(const std::filesystem::path& source);
    static std::shared_ptr<engine::MemoryAssetBundle> FromSourceText(std::string_view text);
    // Every *.bundle.json of `folder`, in file-name order.
    static std::vector<std::shared_ptr<engine::AssetBundle>> FromSourceFolder(const std::filesystem::path& folder);

    // Adds the sources of `folder` to `manager` as one set, as the app adds its bundled set.
    static std::size_t AddSourceFolder(AssetManager& manager, const std::filesystem::path& folder);

    // The app's bundled set in the asset manager (replacing what it held), behind a front end
    // made when there is none: the window manager then finds the shipped windows in the
    // visual database, as the client does.
    static void UseAppVisualDatabase();
    // Empties the asset manager and destroys the front end UseAppVisualDatabase made.
    static void ReleaseAppVisualDatabase();

    // Packs `bundle` into `<folder>/<bundle name>` and returns the file.
    static std::filesystem::path WriteFile(const std::filesystem::path& folder, const engine::AssetBundle& bundle);
};

}  // namespace tolvan::testing
