// Throughput of the module codec over a mix of common server messages, beside a plain
// memcpy of the same bytes (goal for the server mix: decoding within 5x of the copy).

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "protocol/BigEndianBinaryReader.h"
#include "protocol/Catalogue.h"
#include "protocol/ModuleCodec.h"
#include "support/ServerMix.h"

namespace {

using namespace tolvan::protocol;
using tolvan::bench::EncodeAll;
using tolvan::bench::TotalBytes;

void report(benchmark::State& state, std::size_t modules, std::size_t bytes) {
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * modules));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void decodeFrames(benchmark::State& state, const std::vector<std::unique_ptr<IModule>>& mix) {
    auto frames = EncodeAll(mix);
    for (auto _ : state) {
        for (const auto& f : frames) {
            auto m = decodeModule(f);
            benchmark::DoNotOptimize(m.get());
        }
    }
    report(state, frames.size(), TotalBytes(frames));
}

// Into objects made once: what decoding costs besides making the module.
void decodeIntoReused(benchmark::State& state, const std::vector<std::unique_ptr<IModule>>& mix) {
    auto frames = EncodeAll(mix);
    std::vector<std::unique_ptr<IModule>> targets;
    for (const auto& m : mix) targets.push_back(createModule(m->getLibcomModuleId()));
    for (auto _ : state) {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            BigEndianBinaryReader reader(frames[i]);
            reader.ReadInt16();
            targets[i]->read(reader);
            benchmark::DoNotOptimize(targets[i].get());
        }
    }
    report(state, frames.size(), TotalBytes(frames));
}

void encodeModules(benchmark::State& state, const std::vector<std::unique_ptr<IModule>>& mix) {
    auto frames = EncodeAll(mix);
    for (auto _ : state) {
        for (const auto& m : mix) {
            auto bytes = encodeModule(*m);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    report(state, mix.size(), TotalBytes(frames));
}

void copyFrames(benchmark::State& state, const std::vector<std::unique_ptr<IModule>>& mix) {
    auto frames = EncodeAll(mix);
    std::vector<uint8_t> out(4096);
    for (auto _ : state) {
        for (const auto& f : frames) {
            std::memcpy(out.data(), f.data(), f.size());
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    report(state, frames.size(), TotalBytes(frames));
}

void BM_DecodeSmallModules(benchmark::State& state) { decodeFrames(state, tolvan::bench::SmallMix()); }
void BM_EncodeSmallModules(benchmark::State& state) { encodeModules(state, tolvan::bench::SmallMix()); }
void BM_MemcpySmallModules(benchmark::State& state) { copyFrames(state, tolvan::bench::SmallMix()); }
void BM_DecodeServerMix(benchmark::State& state) { decodeFrames(state, tolvan::bench::ServerMix()); }
void BM_DecodeServerMixReused(benchmark::State& state) { decodeIntoReused(state, tolvan::bench::ServerMix()); }
void BM_EncodeServerMix(benchmark::State& state) { encodeModules(state, tolvan::bench::ServerMix()); }
void BM_MemcpyServerMix(benchmark::State& state) { copyFrames(state, tolvan::bench::ServerMix()); }

BENCHMARK(BM_DecodeSmallModules);
BENCHMARK(BM_EncodeSmallModules);
BENCHMARK(BM_MemcpySmallModules);
BENCHMARK(BM_DecodeServerMix);
BENCHMARK(BM_DecodeServerMixReused);
BENCHMARK(BM_EncodeServerMix);
BENCHMARK(BM_MemcpyServerMix);

}  // namespace
