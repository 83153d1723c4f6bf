/*
 * Turns bundle files in the content folder into in-memory bundles and gives them to the asset
 * manager. LoadContentBundles picks files by suffix, ReadBundle parses and checks each one, and a
 * null result costs only that file.
 */
#include "client/ContentBundles.h"

#include <memory>
#include <string>

#include "engine/app/Log.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "world/AssetManager.h"

namespace tolvan {

namespace {

constexpr std::string_view Suffix = ".bundle.json";

std::shared_ptr<engine::MemoryAssetBundle> ReadBundle(const std::filesystem::path& file) {
    auto text = engine::Files::ReadText(file);
    if (!text) return nullptr;
    // With exceptions turned off, malformed JSON yields a discarded value, which fails the
    // is_object test below just like a wrong top-level type.
    nlohmann::json source = nlohmann::json::parse(*text, nullptr, false);
    if (!source.is_object() || !source.contains("name") || !source["name"].is_string() || !source.contains("assets") ||
        !source["assets"].is_object()) {
        return nullptr;
    }
    auto bundle = std::make_shared<engine::MemoryAssetBundle>(source["name"].get<std::string>());
    for (auto& [path, document] : source["assets"].items()) bundle->Add(path, document);
    return bundle;
}

}  // namespace

int LoadContentBundles() {
    const std::filesystem::path folder = engine::Resources::ContentRoot() / "Bundles";
    int added = 0;
    for (const std::filesystem::path& file : engine::Files::List(folder)) {
        const std::string name = file.filename().string();
        // Something must precede the 12-character suffix: "a.bundle.json" is taken, a file named
        // just ".bundle.json" is passed over without a log entry.
        if (name.size() <= Suffix.size() || !name.ends_with(Suffix)) continue;
        auto bundle = ReadBundle(file);
        if (!bundle) {
            engine::Debug::LogError("ContentBundles: \"" + name + "\" is not a bundle; skipped");
            continue;
        }
        AssetManager::Instance().AddBundle(std::move(bundle));
        ++added;
    }
    return added;
}

}  // namespace tolvan
