// End-to-end throughput of the connection: the loopback test server streams small modules
// over a WebSocket; the client's frame loop (network poll, then the connection's pump)
// decodes them and hands them through the dispatcher to a handler. Reports modules per
// second of wall time and the client thread's CPU time per module. The server's sending
// runs on its own threads, so the client's CPU time is the client's alone.

#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "net/dispatch/ModuleHold.h"
#include "net/transport/NetworkPoll.h"
#include "net/transport/ServerConnection.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "platform/IoService.h"
#include "protocol/ModuleCodec.h"
#include "protocol/ObjectInteractionUpdateResponseModule.h"
#include "protocol/TimeResponseModule.h"
#include "support/LoopbackClient.h"
#include "testserver/game/GameServer.h"

namespace {

using namespace tolvan;
using namespace std::chrono_literals;

using Rig = bench::LoopbackClient;
using bench::ThreadCpuSeconds;

Rig& TheRig() {
    static Rig rig;
    return rig;
}

void Stream(benchmark::State& state, const std::vector<std::uint8_t>& frame) {
    Rig& rig = TheRig();
    if (!rig.ok) {
        state.SkipWithError("no connection to the loopback server");
        return;
    }
    // The server writes its modules a thousand at a time (each still its own WebSocket
    // message), so the stream is not held up by one server write per module.
    constexpr std::uint64_t kChunk = 1000;
    const auto batch = static_cast<std::uint64_t>(state.range(0));
    const std::vector<std::uint8_t> chunk = rig.peer->FrameBatch(std::vector<testserver::Frame>(kChunk, frame));
    double cpu = 0.0;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        const std::uint64_t target = rig.received + batch;
        std::thread feeder([&] {
            for (std::uint64_t sent = 0; sent < batch; sent += kChunk) rig.peer->SendRaw(chunk);
        });
        const double cpuStart = ThreadCpuSeconds();
        while (rig.received < target) {
            rig.Frame();
            ++frames;
        }
        cpu += ThreadCpuSeconds() - cpuStart;
        feeder.join();
    }
    const double modules = static_cast<double>(batch) * static_cast<double>(state.iterations());
    state.counters["modules/s"] = benchmark::Counter(modules, benchmark::Counter::kIsRate);
    state.counters["client_cpu_ns/module"] = benchmark::Counter(cpu * 1e9 / modules);
    state.counters["modules/frame"] = benchmark::Counter(modules / static_cast<double>(frames));
    benchmark::DoNotOptimize(rig.checksum);
}

void BM_SystemMessages(benchmark::State& state) {
    Stream(state, protocol::encodeModule(protocol::TimeResponseModule(1700000000000, 1700000000500)));
}

void BM_ObjectMessages(benchmark::State& state) {
    Stream(state, protocol::encodeModule(protocol::ObjectInteractionUpdateResponseModule(2001, 5, 3)));
}

BENCHMARK(BM_SystemMessages)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ObjectMessages)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
