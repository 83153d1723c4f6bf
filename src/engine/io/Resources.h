#pragma once

// Resources inside the app package: the "content" folder beside the executable, or the
// folder given with "--content DIR". Assets are named by a relative path without
// extension ("Config/Environment"); that name is a key, never an OS path, so absolute
// names and "." or ".." segments are refused.
//
// A missing or unreadable asset is a logged error and an empty result.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tolvan::engine {

class Resources {
public:
    // The package folder; by default "content" beside the running executable.
    static std::filesystem::path ContentRoot();
    // An empty path returns to the default.
    static void SetContentRoot(std::filesystem::path root);
    // The folder of files shipped with the app that are read as files (bundled asset
    // bundles live in "<it>/assetbundledata"). The build makes them, so by default it is
    // the "streaming" folder beside the running executable where the build puts them, and
    // the package folder when there is none.
    static std::filesystem::path StreamingAssetsPath();
    // An empty path returns to the default.
    static void SetStreamingAssetsPath(std::filesystem::path folder);

    // A text asset: "<name>.txt", else "<name>.json", "<name>.bytes", "<name>.xml",
    // "<name>.csv".
    static std::optional<std::string> LoadText(std::string_view name);
    // A JSON data asset: "<name>.json", else "<name>.txt", parsed.
    static std::optional<nlohmann::json> LoadJson(std::string_view name);
    // Whether a text or JSON asset of that name exists (logs nothing).
    static bool Exists(std::string_view name);

    // The file an asset name would be read from, if the name is acceptable and one of the
    // extensions exists (logs nothing).
    static std::optional<std::filesystem::path> Locate(std::string_view name, bool jsonFirst = false);

    // Whether `name` is an acceptable asset key: relative, segments separated by '/',
    // no empty, "." or ".." segment, no backslash or NUL.
    static bool IsValidAssetName(std::string_view name);
};

}  // namespace tolvan::engine
