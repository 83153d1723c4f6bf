// Opens arbitrary bytes as a bundle file. A file that opens must hand out only what lies
// inside it, and write back into a file that opens to the same assets; its documents then
// go through the reference check and the asset reader, as a loaded set's would.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRefCheck.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/FileAssetBundle.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "support/QuietLog.h"

namespace {

struct FuzzRecord {
    virtual ~FuzzRecord() = default;
    int id = 0;
    std::string name;
    std::vector<int> amounts;
    tolvan::engine::AssetRef next;
};

bool Setup() {
    tolvan::fuzz::QuietLog::Install();
    tolvan::engine::TypeRegistry::Register<FuzzRecord>("Tolvan.FuzzRecord")
        .Field("id", &FuzzRecord::id)
        .Field("name", &FuzzRecord::name)
        .Field("amounts", &FuzzRecord::amounts)
        .Field("next", &FuzzRecord::next);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tolvan::engine;
    static const bool ready = Setup();
    (void)ready;

    std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto opened = FileAssetBundle::FromBytes(bytes, "fuzz");
    if (!opened.bundle) return 0;
    const FileAssetBundle& bundle = *opened.bundle;

    const auto again = FileAssetBundle::FromBytes(BundleFile::Write(bundle), "rewritten");
    if (!again.bundle || again.bundle->Name() != bundle.Name() || again.bundle->AssetPaths() != bundle.AssetPaths()) {
        std::abort();
    }
    for (const std::string& path : bundle.AssetPaths()) {
        const auto text = bundle.ReadText(path);
        if (!text || again.bundle->ReadText(path) != text) std::abort();
        (void)AssetReader::Read<FuzzRecord>(bundle, path);
    }
    (void)AssetRefCheck::Run({&bundle}, nullptr, true);
    return 0;
}
