// The game server's rules under load: one client sends 100,000 walks of its own farmer
// over a WebSocket; the server judges each by the movement rule (the farmer is the
// sender's, the walk starts where the server has it, every corner is inside the farm)
// and answers with the timed walk. Against it, the same frames echoed back without any
// rule. Reports requests per second of wall time and the server thread's CPU time per
// request; the client runs on the benchmark's thread, the server's session on its own.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include <benchmark/benchmark.h>

#include "protocol/MovementRequestModule.h"
#include "support/LoopbackClient.h"
#include "testserver/game/GameSession.h"
#include "testserver/game/GameWorld.h"

namespace {

using namespace tolvan;
using namespace std::chrono_literals;

constexpr std::int64_t kRequests = 100000;
constexpr std::int32_t kFarmer = 1;

struct Rig {
    Rig() : world(ManualClock()), session(world, client.peer) {
        // The farm the rules judge by; the client, which has no views to make of it, is
        // not sent its opening.
        session.SetFarmSize(240);
        session.SetOutbox([](const protocol::IModule&) {});
        session.Start();
        session.SetOutbox(nullptr);
    }
    static testserver::GameWorldOptions ManualClock() {
        // A clock that stands still keeps the farmer at the start of every walk, so each
        // request is valid the same way.
        testserver::GameWorldOptions options;
        options.ManualClockStart = 1'800'000'000'000;
        return options;
    }

    bench::LoopbackClient client;
    testserver::GameWorld world;
    testserver::GameSession session;
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

// The server's side of one run: takes `kRequests` requests and handles each with `serve`.
using Serve = std::function<void(Rig&, const protocol::IModule&)>;

void Run(benchmark::State& state, const Serve& serve) {
    Rig& rig = TheRig();
    if (!rig.client.ok) {
        state.SkipWithError("no connection to the loopback server");
        return;
    }
    const protocol::MovementRequestModule walk(
        kFarmer, protocol::PathModule({protocol::Vector3fModule(0.0f, 0.0f, 0.0f), protocol::Vector3fModule(3.0f, 0.0f, 0.0f),
                                       protocol::Vector3fModule(3.0f, 0.0f, 3.0f)}));
    double serverCpu = 0.0;
    for (auto _ : state) {
        const std::uint64_t target = rig.client.received + kRequests;
        std::atomic<double> cpu{0.0};
        std::thread server([&] {
            const double start = bench::ThreadCpuSeconds();
            for (std::int64_t handled = 0; handled < kRequests;) {
                auto module = rig.client.peer->WaitForModule(1000ms);
                if (!module) break;
                serve(rig, *module);
                ++handled;
            }
            cpu = bench::ThreadCpuSeconds() - start;
        });
        // Sent in rounds, the client's frame loop flushing and reading between them.
        for (std::int64_t sent = 0; sent < kRequests;) {
            for (int i = 0; i < 500 && sent < kRequests; ++i, ++sent) rig.client.connection->Send(walk);
            rig.client.Frame();
        }
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (rig.client.received < target && std::chrono::steady_clock::now() < deadline) rig.client.Frame();
        server.join();
        serverCpu += cpu;
        if (rig.client.received < target) {
            state.SkipWithError("the server's answers did not all arrive");
            return;
        }
    }
    const double requests = static_cast<double>(kRequests) * static_cast<double>(state.iterations());
    state.counters["requests/s"] = benchmark::Counter(requests, benchmark::Counter::kIsRate);
    state.counters["server_cpu_ns/request"] = benchmark::Counter(serverCpu * 1e9 / requests);
}

void BM_MovementRules(benchmark::State& state) {
    Run(state, [](Rig& rig, const protocol::IModule& request) { rig.session.Handle(request); });
}

void BM_MovementEcho(benchmark::State& state) {
    Run(state, [](Rig& rig, const protocol::IModule& request) { rig.client.peer->Send(request); });
}

BENCHMARK(BM_MovementEcho)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_MovementRules)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
