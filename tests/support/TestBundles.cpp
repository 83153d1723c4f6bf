/*
 * Turns bundle sources into in-memory bundles, which go into an asset manager or are packed into
 * files. A folder is loaded through FromSource for each file, and Checked turns a refused source
 * into an exception. UseAppVisualDatabase and ReleaseAppVisualDatabase are a pair working on
 * process-wide instances, so tests that use them share that state.
 */
#include "support/TestBundles.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleSource.h"
#include "engine/io/Files.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan::testing {

namespace {

// The three parent steps drop the file name, support and tests. The path is the one the compiler
// was given, so the source tree must still be there when the tests run.
std::filesystem::path SourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path(); }

std::shared_ptr<engine::MemoryAssetBundle> Checked(engine::BundleSource::Result read) {
    if (!read.bundle) throw std::runtime_error(read.error);
    return read.bundle;
}

}  // namespace

std::filesystem::path TestBundles::AppSourceFolder() { return SourceRoot() / "content" / "Bundles"; }
std::filesystem::path TestBundles::ServerSourceFolder() { return SourceRoot() / "testserver" / "content" / "Bundles"; }

namespace {
// True only while a front end made by UseAppVisualDatabase stands, so that releasing leaves one
// made elsewhere alone.
bool madeFrontEnd = false;
}  // namespace

void TestBundles::UseAppVisualDatabase() {
    if (FrontEnd::Instance() == nullptr) {
        FrontEnd::Create(std::make_shared<VisualDB>());
        madeFrontEnd = true;
    }
    AssetManager& assets = AssetManager::Instance();
    assets.ClearBundles();
    assets.Config.UseAssetBundles = true;
    AddSourceFolder(assets, AppSourceFolder());
}

void TestBundles::ReleaseAppVisualDatabase() {
    AssetManager::Instance().ClearBundles();
    if (madeFrontEnd) FrontEnd::Destroy();
    madeFrontEnd = false;
}

std::shared_ptr<engine::MemoryAssetBundle> TestBundles::FromSource(const std::filesystem::path& source) {
    return Checked(engine::BundleSource::Load(source));
}

std::shared_ptr<engine::MemoryAssetBundle> TestBundles::FromSourceText(std::string_view text) {
    return Checked(engine::BundleSource::Parse(text, "test source"));
}

std::vector<std::shared_ptr<engine::AssetBundle>> TestBundles::FromSourceFolder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> sources;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        // The suffix is 12 characters long, so the size test turns away a file named just
        // .bundle.json.
        if (name.size() > 12 && name.ends_with(".bundle.json")) sources.push_back(item.path());
    }
    // Directory iteration has no set order; sorting gives the bundles the same order on each run.
    std::sort(sources.begin(), sources.end());
    std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
    for (const auto& source : sources) bundles.push_back(FromSource(source));
    return bundles;
}

std::size_t TestBundles::AddSourceFolder(AssetManager& manager, const std::filesystem::path& folder) {
    const auto bundles = FromSourceFolder(folder);
    manager.AddBundleSet(bundles);
    return bundles.size();
}

std::filesystem::path TestBundles::WriteFile(const std::filesystem::path& folder, const engine::AssetBundle& bundle) {
    const std::filesystem::path file = folder / bundle.Name();
    if (!engine::Files::WriteAtomic(file, engine::BundleFile::Write(bundle))) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

}  // namespace tolvan::testing
