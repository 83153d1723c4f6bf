/*
 * Turns extensionless asset names into files under the content root and loads them as text or
 * JSON. Find does the lookup for Locate and both loaders: it checks the name, then tries a list of
 * extensions in order. The roots come from overrides guarded by rootMutex, or else from folders
 * beside the executable, and are looked up afresh on each call, so a new override affects the next
 * load.
 */
#include "engine/io/Resources.h"

#include <array>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/app/Log.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace tolvan::engine {

namespace {

std::mutex rootMutex;
fs::path rootOverride;
fs::path streamingOverride;

// Order decides when several files share a name: with "a.txt" and "a.json" present, the text list
// picks the first and the JSON list the second.
constexpr std::array<std::string_view, 5> TextExtensions{".txt", ".json", ".bytes", ".xml", ".csv"};
constexpr std::array<std::string_view, 2> JsonExtensions{".json", ".txt"};

fs::path ExecutableFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return fs::current_path(error);
    return self.parent_path();
}

template <std::size_t N>
std::optional<fs::path> Find(std::string_view name, const std::array<std::string_view, N>& extensions) {
    if (!Resources::IsValidAssetName(name)) return std::nullopt;
    const fs::path base = Resources::ContentRoot() / fs::path(std::string(name));
    for (const std::string_view extension : extensions) {
        fs::path candidate = base;
        // Appended, not replaced, so a dot in the name survives: "level.1" becomes "level.1.txt".
        candidate += std::string(extension);
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

// Logs a malformed name as such; Find refuses it silently, and the loaders would then report it as
// not found.
bool CheckName(std::string_view name) {
    if (Resources::IsValidAssetName(name)) return true;
    Debug::LogErrorFormat("Resources: \"{}\" is not a valid asset path", name);
    return false;
}

}  // namespace

fs::path Resources::ContentRoot() {
    {
        std::lock_guard lock(rootMutex);
        if (!rootOverride.empty()) return rootOverride;
    }
    return ExecutableFolder() / "content";
}

void Resources::SetContentRoot(fs::path root) {
    // An empty path stays empty and so brings back the default folder.
    root = Files::Absolute(std::move(root));
    std::lock_guard lock(rootMutex);
    rootOverride = std::move(root);
}

fs::path Resources::StreamingAssetsPath() {
    {
        // Released before ContentRoot is called below, which takes the same non-recursive mutex.
        std::lock_guard lock(rootMutex);
        if (!streamingOverride.empty()) return streamingOverride;
    }
    const fs::path built = ExecutableFolder() / "streaming";
    std::error_code error;
    return fs::is_directory(built, error) ? built : ContentRoot();
}

void Resources::SetStreamingAssetsPath(fs::path folder) {
    folder = Files::Absolute(std::move(folder));
    std::lock_guard lock(rootMutex);
    streamingOverride = std::move(folder);
}

bool Resources::IsValidAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // <= lets the loop see the empty segment after a trailing slash: for "ui/" start reaches 3,
    // equal to the size, and the name is refused. For "ui/menu" the segments are "ui" and "menu",
    // then start is 8, past 7, and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::Locate(std::string_view name, bool jsonFirst) {
    return jsonFirst ? Find(name, JsonExtensions) : Find(name, TextExtensions);
}

bool Resources::Exists(std::string_view name) { return Locate(name).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!CheckName(name)) return std::nullopt;
    const std::optional<fs::path> file = Find(name, TextExtensions);
    if (!file.has_value()) {
        Debug::LogErrorFormat("Resources: text asset \"{}\" not found in {}", name, ContentRoot().string());
        return std::nullopt;
    }
    std::optional<std::string> text = Files::ReadText(*file);
    if (!text.has_value()) Debug::LogErrorFormat("Resources: text asset \"{}\" could not be read", name);
    return text;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) {
    if (!CheckName(name)) return std::nullopt;
    const std::optional<fs::path> file = Find(name, JsonExtensions);
    if (!file.has_value()) {
        Debug::LogErrorFormat("Resources: data asset \"{}\" not found in {}", name, ContentRoot().string());
        return std::nullopt;
    }
    const std::optional<std::string> text = Files::ReadText(*file);
    if (!text.has_value()) {
        Debug::LogErrorFormat("Resources: data asset \"{}\" could not be read", name);
        return std::nullopt;
    }
    try {
        // parse throws on malformed text; the catch turns that into nullopt, like the other
        // failures.
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        Debug::LogErrorFormat("Resources: data asset \"{}\" is not valid JSON: {}", name, error.what());
        return std::nullopt;
    }
}

}  // namespace tolvan::engine
