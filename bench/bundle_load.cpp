// Loading design records out of one bundle file of 10,000 records (about 2 MB): reading the
// file alone (the floor), opening it (read and check the table of contents), reading every
// record into its class, and the start-up path of a bundled set (open, check every
// reference, then read every record through the asset manager). Bytes per second count
// the file's size per round.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/FileAssetBundle.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetManager.h"

namespace {

using namespace tolvan;

constexpr int kDescs = 10000;
// The name the bundle is built with, used again in the records' references and in GetByPath; the
// three must agree for a lookup to find its record.
constexpr const char* kBundle = "records/bench";

// Shaped like a design record: the desc base's fields, amounts and a reference to the
// next record.
struct BenchDesc {
    int32_t id = 0;
    std::string locaName;
    std::string name;
    std::vector<int32_t> amounts;
    float duration = 0;
    engine::AssetRef next;
};

// Gives both a record's own path and the path its predecessor refers to, so the two cannot drift
// apart.
std::string PathOf(int i) { return "Assets/GameData/Bench/BenchDesc" + std::to_string(i) + ".asset"; }

// Owns a temporary folder holding the bundle and a small content root, and removes it when
// destroyed.
struct BenchFile {
    std::filesystem::path file;
    std::int64_t size = 0;
    std::vector<std::string> paths;

    BenchFile() {
        // The field names here must match the JSON keys written below, and the type name must
        // match "$type", for the records to be read into BenchDesc.
        engine::TypeRegistry::Register<BenchDesc>("Tolvan.BenchDesc")
            .Field("id", &BenchDesc::id)
            .Field("locaName", &BenchDesc::locaName)
            .Field("name", &BenchDesc::name)
            .Field("amounts", &BenchDesc::amounts)
            .Field("duration", &BenchDesc::duration)
            .Field("next", &BenchDesc::next);
        engine::MemoryAssetBundle bundle(kBundle);
        for (int i = 0; i < kDescs; ++i) {
            // The references form a ring: record 0 names record 1, and record 9999 names (9999 +
            // 1) % 10000 = 0. No reference points outside the bundle, so the reference check has
            // nothing missing to report.
            bundle.Add(PathOf(i), nlohmann::json{{"$type", "Tolvan.BenchDesc"},
                                                 {"id", 1000 + i},
                                                 {"locaName", "bench.item." + std::to_string(i)},
                                                 {"name", "BenchDesc" + std::to_string(i)},
                                                 {"amounts", {1, 2, 3, i % 7}},
                                                 {"duration", 30.5},
                                                 {"next", engine::AssetRef{kBundle, PathOf((i + 1) % kDescs)}}});
        }
        paths = bundle.AssetPaths();
        // The process id keeps two runs at the same time apart. The bundle needs a folder of its
        // own, because the destructor deletes the file's whole parent folder.
        file = std::filesystem::temp_directory_path() / ("tolvan-bench-" + std::to_string(::getpid())) / "bundle";
        const std::string bytes = engine::BundleFile::Write(bundle);
        size = static_cast<std::int64_t>(bytes.size());
        engine::Files::WriteAtomic(file, bytes);
        // The asset manager reads the game version from the app package.
        engine::Files::WriteAtomic(file.parent_path() / "content/Config/GameVersion.txt", "1.0.0");
        // Has to be set before an AssetManager is used, so that the version file just written is
        // the one found.
        engine::Resources::SetContentRoot(file.parent_path() / "content");
    }
    // Takes the bundle and the content root together, since both lie under the same parent.
    ~BenchFile() { std::filesystem::remove_all(file.parent_path()); }
};

// Written on first use, whichever benchmark runs first. The benchmarks call this ahead of their
// loops, so building the file is not timed.
const BenchFile& File() {
    static const BenchFile file;
    return file;
}

// Bytes are the whole file per round, which makes the rates comparable between benchmarks. Those
// that read no records pass 0 for descs.
void Report(benchmark::State& state, const BenchFile& file, int descs) {
    state.SetBytesProcessed(state.iterations() * file.size);
    state.SetItemsProcessed(state.iterations() * descs);
}

void BM_ReadFileAlone(benchmark::State& state) {
    const BenchFile& file = File();
    for (auto _ : state) benchmark::DoNotOptimize(engine::Files::ReadText(file.file));
    Report(state, file, 0);
}
BENCHMARK(BM_ReadFileAlone)->Unit(benchmark::kMillisecond);

void BM_OpenBundle(benchmark::State& state) {
    const BenchFile& file = File();
    // The opened bundle is dropped within the round, so the figure includes releasing it.
    for (auto _ : state) benchmark::DoNotOptimize(engine::FileAssetBundle::Open(file.file));
    Report(state, file, 0);
}
BENCHMARK(BM_OpenBundle)->Unit(benchmark::kMillisecond);

void BM_Load10000Descs(benchmark::State& state) {
    const BenchFile& file = File();
    for (auto _ : state) {
        // Opened again in every round, so the time covers opening as well as reading;
        // BM_OpenBundle gives the share to subtract.
        const auto opened = engine::FileAssetBundle::Open(file.file);
        for (const std::string& path : file.paths) {
            auto read = engine::AssetReader::Read<BenchDesc>(*opened.bundle, path);
            if (!read.asset) state.SkipWithError("a record did not read");
            benchmark::DoNotOptimize(read.asset);
        }
    }
    Report(state, file, kDescs);
}
BENCHMARK(BM_Load10000Descs)->Unit(benchmark::kMillisecond);

void BM_Load10000DescsAsABundledSet(benchmark::State& state) {
    const BenchFile& file = File();
    for (auto _ : state) {
        // A new manager per round, so no record loaded in an earlier round can be handed back. Its
        // construction and destruction are part of the time.
        AssetManager manager;
        manager.AddBundleSet({engine::FileAssetBundle::Open(file.file).bundle});
        for (const std::string& path : file.paths) {
            // Asks by the name the bundle was built with, not by the file's name on disk, which is
            // "bundle".
            auto desc = manager.GetByPath<BenchDesc>(kBundle, path);
            if (!desc) state.SkipWithError("a record did not read");
            benchmark::DoNotOptimize(desc);
        }
    }
    Report(state, file, kDescs);
}
BENCHMARK(BM_Load10000DescsAsABundledSet)->Unit(benchmark::kMillisecond);

}  // namespace
