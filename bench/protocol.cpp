// Throughput of the module codec over a mix of common server messages, beside a plain
// memcpy of the same bytes (goal for the server mix: decoding within 3x of the copy). The
// decoding benchmarks also report "x_copy", decoding's time over the copy's from passes of
// each timed in turns (timesTheCopy says how), so a machine whose load changes during the
// run moves both sides of the ratio alike.

#include <algorithm>
#include <chrono>
#include <cstddef>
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

// Decoding's time over the copy's: the median of single decode passes over the median of
// single copy passes, the passes taken in turns (the order swapped every round, so neither
// side always runs first), each less the clock's own cost, timed alike on an empty pass.
// Timing single passes keeps both sides equally exposed to the machine: with blocks of
// many passes, the decode block lasted five times the copy block and so was five times as
// likely to take a preemption on a busy machine, which moved the ratio up.
double timesTheCopy(const Frames& frames) {
    constexpr int kRounds = 4001;
    std::vector<uint8_t> out(4096);
    std::vector<double> decoding, copying, clock;
    decoding.reserve(kRounds);
    copying.reserve(kRounds);
    clock.reserve(kRounds);
    const auto timed = [](auto&& pass) {
        const auto started = std::chrono::steady_clock::now();
        pass();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    for (int round = 0; round < kRounds; ++round) {
        if (round % 2 == 0) {
            decoding.push_back(timed([&] { decodePass(frames); }));
            copying.push_back(timed([&] { copyPass(frames, out); }));
        } else {
            copying.push_back(timed([&] { copyPass(frames, out); }));
            decoding.push_back(timed([&] { decodePass(frames); }));
        }
        clock.push_back(timed([] { benchmark::ClobberMemory(); }));
    }
    const double clockCost = median(clock);
    return (median(decoding) - clockCost) / (median(copying) - clockCost);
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
