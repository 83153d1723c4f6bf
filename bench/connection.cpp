// End-to-end throughput of the connection: the loopback test server streams small modules
// over a WebSocket; the client's frame loop (network poll, then the connection's pump)
// decodes them and hands them through the dispatcher to a handler. Reports modules per
// second of wall time and the client thread's CPU time per module. The server's sending
// runs on its own threads, so the client's CPU time is the client's alone. Beside it, in the
// same run: the allocations the client thread makes per module (goal: none in a steady
// stream), a decode-only pass over as many of the same modules after each stream, and a raw
// read of the same byte stream from a loopback socket: the two floors the path stands on;
// and the cost of one call of a handler as the dispatcher keeps it, beside a callable
// wrapping another. A frame that finds nothing waits for the socket (counted as idle_frames
// an iteration). Each figure is the median of 15 repetitions, with their quartiles and
// extremes (_q1, _q3, _min, _max) and the path's cost over each floor from the same
// repetition (path/decode_only, path/raw_read).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Flag.h"
#include "core/Game.h"
#include "core/ModuleHandler.h"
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

// Every allocation of a thread is counted on that thread, so the server's threads do not
// show in the client's figure.
thread_local std::uint64_t allocationsOnThisThread = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationsOnThisThread;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace {

using namespace tolvan;
using namespace std::chrono_literals;

using Rig = bench::LoopbackClient;
using bench::ThreadCpuSeconds;

Rig& TheRig() {
    static Rig rig;
    return rig;
}

// The client thread's CPU seconds to decode and drop `modules` modules of `frame`, alone.
double DecodeOnlySeconds(const std::vector<std::uint8_t>& frame, std::uint64_t modules) {
    const double started = ThreadCpuSeconds();
    for (std::uint64_t i = 0; i < modules; ++i) {
        auto module = protocol::decodeModule(frame);
        benchmark::DoNotOptimize(module);
    }
    return ThreadCpuSeconds() - started;
}

// The client thread's CPU time per module to read `chunks` copies of `chunk` from a loopback
// TCP socket another thread writes, in reads of the WebSocket client's size, and nothing
// else: what the kernel's copies and system calls cost under the whole path. NaN when no
// loopback socket can be made.
double RawReadNanoseconds(const std::vector<std::uint8_t>& chunk, std::uint64_t chunks, double modules) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    auto* raw = reinterpret_cast<sockaddr*>(&address);
    if (listener < 0 || ::bind(listener, raw, length) != 0 || ::listen(listener, 1) != 0 ||
        ::getsockname(listener, raw, &length) != 0) {
        if (listener >= 0) ::close(listener);
        return std::numeric_limits<double>::quiet_NaN();
    }
    const int writer = ::socket(AF_INET, SOCK_STREAM, 0);
    const int reader = writer >= 0 && ::connect(writer, raw, length) == 0 ? ::accept(listener, nullptr, nullptr) : -1;
    ::close(listener);
    if (reader < 0) {
        if (writer >= 0) ::close(writer);
        return std::numeric_limits<double>::quiet_NaN();
    }
    std::thread feeder([&] {
        for (std::uint64_t i = 0; i < chunks; ++i) {
            for (std::size_t sent = 0; sent < chunk.size();) {
                const ssize_t wrote = ::send(writer, chunk.data() + sent, chunk.size() - sent, MSG_NOSIGNAL);
                if (wrote <= 0) return;
                sent += static_cast<std::size_t>(wrote);
            }
        }
        ::shutdown(writer, SHUT_WR);
    });
    std::vector<std::uint8_t> buffer(64 * 1024);
    std::uint64_t total = 0;
    const double started = ThreadCpuSeconds();
    for (ssize_t got = 0; (got = ::recv(reader, buffer.data(), buffer.size(), 0)) > 0;)
        total += static_cast<std::uint64_t>(got);
    const double cpu = ThreadCpuSeconds() - started;
    feeder.join();
    ::close(reader);
    ::close(writer);
    benchmark::DoNotOptimize(total);
    return cpu * 1e9 / modules;
}

// The CPU time of one call of a time answer's handler: as the dispatcher keeps it (one
// direct call into the handler), and in the form it had before, a type-erased callable
// doing the cast that calls another holding the handler.
struct HandlerCall {
    double direct = 0.0;
    double nested = 0.0;
};
HandlerCall HandlerCallNanoseconds() {
    constexpr int kCalls = 1000000;
    const protocol::TimeResponseModule time(1700000000000, 1700000000500);
    std::int64_t sum = 0;
    const auto body = [&sum](const protocol::TimeResponseModule& m) { sum += m.serverTime; };
    const ModuleHandler direct = ModuleHandler::Of<protocol::TimeResponseModule>(body);
    const std::function<void(const protocol::IModule&)> nested =
        [inner = std::function<void(const protocol::TimeResponseModule&)>(body)](const protocol::IModule& m) {
            inner(static_cast<const protocol::TimeResponseModule&>(m));
        };
    const auto timed = [&](const auto& call) {
        const protocol::IModule& module = time;
        const double started = ThreadCpuSeconds();
        for (int i = 0; i < kCalls; ++i) {
            call(module);
            benchmark::ClobberMemory();
        }
        return (ThreadCpuSeconds() - started) * 1e9 / kCalls;
    };
    HandlerCall result{timed(direct), timed(nested)};
    benchmark::DoNotOptimize(sum);
    return result;
}

// After a frame that found nothing, the client waits (without CPU) until the socket has
// something, as the raw read blocks in recv: a client whose server is slower than its frame
// loop waits for the display, it does not run empty frames back to back, and those would
// count polling, not receiving, against each module.
void WaitForInput() {
    auto& context = platform::IoService::Main().Context();
    if (context.stopped()) context.restart();
    context.run_one_for(1ms);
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
    std::uint64_t idleFrames = 0;
    std::uint64_t allocations = 0;
    double decodeCpu = 0.0;
    for (auto _ : state) {
        const std::uint64_t target = rig.received + batch;
        std::thread feeder([&] {
            for (std::uint64_t sent = 0; sent < batch; sent += kChunk) rig.peer->SendRaw(chunk);
        });
        const double cpuStart = ThreadCpuSeconds();
        const std::uint64_t allocationsBefore = allocationsOnThisThread;
        while (rig.received < target) {
            const std::uint64_t before = rig.received;
            rig.Frame();
            ++frames;
            if (rig.received == before) {
                ++idleFrames;
                WaitForInput();
            }
        }
        allocations += allocationsOnThisThread - allocationsBefore;
        cpu += ThreadCpuSeconds() - cpuStart;
        feeder.join();
        // The decode-only floor right after each stream, as many modules, so both meet the
        // same load on a shared machine.
        state.PauseTiming();
        decodeCpu += DecodeOnlySeconds(frame, batch);
        state.ResumeTiming();
    }
    const double modules = static_cast<double>(batch) * static_cast<double>(state.iterations());
    state.counters["modules/s"] = benchmark::Counter(modules, benchmark::Counter::kIsRate);
    state.counters["client_cpu_ns/module"] = benchmark::Counter(cpu * 1e9 / modules);
    state.counters["modules/frame"] = benchmark::Counter(modules / static_cast<double>(frames));
    state.counters["idle_frames"] = benchmark::Counter(static_cast<double>(idleFrames) /
                                                       static_cast<double>(state.iterations()));
    state.counters["allocs/module"] = benchmark::Counter(static_cast<double>(allocations) / modules);
    const double decodeOnly = decodeCpu * 1e9 / modules;
    state.counters["decode_only_ns/module"] = benchmark::Counter(decodeOnly);
    const HandlerCall call = HandlerCallNanoseconds();
    state.counters["handler_call_ns"] = benchmark::Counter(call.direct);
    state.counters["nested_call_ns"] = benchmark::Counter(call.nested);
    // A million modules' bytes: long enough for a steady figure, as the stream's are.
    constexpr std::uint64_t kRawChunks = 1000;
    const double rawRead = RawReadNanoseconds(chunk, kRawChunks, static_cast<double>(kRawChunks * kChunk));
    state.counters["raw_read_ns/module"] = benchmark::Counter(rawRead);
    // The path over its floors, from the same repetition: a busy machine slows all three
    // alike, so these ratios move far less between runs than the nanoseconds do.
    state.counters["path/decode_only"] = benchmark::Counter(cpu * 1e9 / modules / decodeOnly);
    state.counters["path/raw_read"] = benchmark::Counter(cpu * 1e9 / modules / rawRead);
    benchmark::DoNotOptimize(rig.checksum);
}

// The spread of the repetitions beside their median: the lowest and the highest, and the
// quartiles, between which the middle half lies.
double Quantile(const std::vector<double>& values, double q) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.empty()) return 0.0;
    const double at = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// Each figure from many repetitions, each a steady stream of its own: the median is the
// figure, the quartiles and the extremes its spread.
void Repeated(benchmark::internal::Benchmark* b) {
    b->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(15)->ReportAggregatesOnly(true);
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return Quantile(v, 0.0); });
    b->ComputeStatistics("q1", [](const std::vector<double>& v) { return Quantile(v, 0.25); });
    b->ComputeStatistics("q3", [](const std::vector<double>& v) { return Quantile(v, 0.75); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return Quantile(v, 1.0); });
}

void BM_SystemMessages(benchmark::State& state) {
    Stream(state, protocol::encodeModule(protocol::TimeResponseModule(1700000000000, 1700000000500)));
}

void BM_ObjectMessages(benchmark::State& state) {
    Stream(state, protocol::encodeModule(protocol::ObjectInteractionUpdateResponseModule(2001, 5, 3)));
}

BENCHMARK(BM_SystemMessages)->Apply(Repeated);
BENCHMARK(BM_ObjectMessages)->Apply(Repeated);

}  // namespace
