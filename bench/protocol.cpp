// Throughput of the module codec over a mix of common server messages, beside a plain
// memcpy of the same bytes (goal for the server mix: decoding within 3x of the copy). The
// decoding benchmarks also report "x_copy": decode and copy passes timed in turns, so a
// machine whose load changes during the run moves both sides of the ratio alike.

#include <algorithm>
#include <chrono>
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

using Frames = std::vector<std::vector<uint8_t>>;

void decodePass(const Frames& frames) {
    for (const auto& f : frames) {
        auto m = decodeModule(f);
        benchmark::DoNotOptimize(m.get());
    }
}

void copyPass(const Frames& frames, std::vector<uint8_t>& out) {
    for (const auto& f : frames) {
        std::memcpy(out.data(), f.data(), f.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// Decoding's time over the copy's, from blocks of passes of each in turn: the median of
// the blocks' ratios.
double timesTheCopy(const Frames& frames) {
    constexpr int kBlocks = 41;
    constexpr int kPasses = 200;
    std::vector<uint8_t> out(4096);
    std::vector<double> ratios;
    const auto timed = [](auto&& pass) {
        const auto started = std::chrono::steady_clock::now();
        for (int i = 0; i < kPasses; ++i) pass();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    for (int block = 0; block < kBlocks; ++block) {
        const double decoding = timed([&] { decodePass(frames); });
        const double copying = timed([&] { copyPass(frames, out); });
        ratios.push_back(decoding / copying);
    }
    std::nth_element(ratios.begin(), ratios.begin() + kBlocks / 2, ratios.end());
    return ratios[kBlocks / 2];
}

void decodeFrames(benchmark::State& state, const std::vector<std::unique_ptr<IModule>>& mix) {
    auto frames = EncodeAll(mix);
    for (auto _ : state) decodePass(frames);
    report(state, frames.size(), TotalBytes(frames));
    state.counters["x_copy"] = timesTheCopy(frames);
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
    for (auto _ : state) copyPass(frames, out);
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
