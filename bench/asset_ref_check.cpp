// The reference check over one bundle whose assets form a chain of references that ends in
// a missing asset, each link later in the bundle's order than the one that refers to it:
// the shape that made a check of repeated passes quadratic. The whole chain is withheld;
// the figure to watch is the time per check at 100,000 links (goal: 50 ms at most). A
// downloaded bundle is a bundle file (the shape of the fault); the bundle in memory is what
// the tests build. The client writes only the first lines of what it withholds; the pack
// tool, which shows its author every line, is the "EveryLine" case.

#include <benchmark/benchmark.h>

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetRef.h"
#include "engine/assets/AssetRefCheck.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/FileAssetBundle.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "world/assets/AssetManager.h"

namespace {

using namespace tolvan;

void Fill(engine::MemoryAssetBundle& chain, int links) {
    for (int i = 0; i < links; ++i) {
        nlohmann::json doc = {{"$type", "Tolvan.SceneDesc"},
                              {"next", engine::AssetRef{"chain", fmt::format("L{:07}", i + 1)}}};
        chain.Add(fmt::format("L{:07}", i), doc);
    }
}

void Check(benchmark::State& state, const engine::AssetBundle& chain, int links,
           std::size_t maxLines = AssetManager::MaxWithheldLines) {
    for (auto _ : state) {
        const auto report = engine::AssetRefCheck::Run({&chain}, nullptr, true, maxLines);
        if (report.errors.size() + report.unwritten != static_cast<std::size_t>(links) ||
            report.withheld.at("chain").size() != static_cast<std::size_t>(links)) {
            state.SkipWithError("chain not withheld whole");
        }
        benchmark::DoNotOptimize(report);
    }
    state.SetItemsProcessed(state.iterations() * links);
}

void CheckFile(benchmark::State& state, std::size_t maxLines) {
    const auto links = static_cast<int>(state.range(0));
    engine::MemoryAssetBundle chain("chain");
    Fill(chain, links);
    const auto opened = engine::FileAssetBundle::FromBytes(engine::BundleFile::Write(chain), "chain");
    if (!opened.bundle) {
        state.SkipWithError(opened.error.c_str());
        return;
    }
    Check(state, *opened.bundle, links, maxLines);
}

void BM_RefChainFile(benchmark::State& state) { CheckFile(state, AssetManager::MaxWithheldLines); }
BENCHMARK(BM_RefChainFile)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RefChainFileEveryLine(benchmark::State& state) { CheckFile(state, engine::AssetRefCheck::kEveryLine); }
BENCHMARK(BM_RefChainFileEveryLine)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RefChainMemory(benchmark::State& state) {
    const auto links = static_cast<int>(state.range(0));
    engine::MemoryAssetBundle chain("chain");
    Fill(chain, links);
    Check(state, chain, links);
}
BENCHMARK(BM_RefChainMemory)->Arg(5000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
