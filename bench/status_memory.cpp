// Peak memory of the client while its status check meets a hostile answer: a flat JSON array
// of 60 MiB, sent in chunks so that its size is not announced. The server runs in a child
// process, so the peak resident size of this process (ru_maxrss) is the client's alone.
// Reports the peak after an ordinary status check and what the hostile one added to it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "net/login/StatusProxy.h"
#include "platform/IoService.h"
#include "testserver/net/HttpEndpoint.h"

namespace {

using namespace tolvan;
using namespace std::chrono_literals;

constexpr std::size_t HostileSize = 60u * 1024 * 1024;

std::string FlatArray(std::size_t size) {
    std::string text = "[";
    text.reserve(size);
    while (text.size() + 3 < size) text += "0,";
    text += "0]";
    return text;
}

// Forked before main, while the process has no threads yet.
struct ServerProcess {
    ServerProcess() {
        int ports[2];
        int hold[2];
        if (::pipe(ports) != 0 || ::pipe(hold) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(ports[0]);
            ::close(hold[1]);
            testserver::HttpEndpoint normal;
            normal.SetRoute(
                "/status", {200, "", "application/json", R"({"build_name":"b","protocol_hash":"h","version_code":1})"});
            testserver::HttpEndpoint hostile;
            hostile.SetRoute("/status", {200, "", "application/json", FlatArray(HostileSize), true});
            const std::uint16_t both[2] = {normal.Port(), hostile.Port()};
            (void)!::write(ports[1], both, sizeof both);
            char ignored;
            while (::read(hold[0], &ignored, 1) > 0) {
            }
            ::_exit(0);  // the parent is gone
        }
        ::close(ports[1]);
        ::close(hold[0]);
        std::uint16_t both[2] = {0, 0};
        if (::read(ports[0], both, sizeof both) == sizeof both) {
            normalPort = both[0];
            hostilePort = both[1];
        }
        ::close(ports[0]);
    }

    pid_t pid = -1;
    std::uint16_t normalPort = 0;
    std::uint16_t hostilePort = 0;
};

ServerProcess server;

double PeakResidentMiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

void CheckStatus(std::uint16_t port) {
    NetworkConfig config;
    config.AuthenticationProtocol = "http";
    config.AuthenticationHost = "127.0.0.1";
    config.AuthenticationPort = port;
    bool done = false;
    StatusProxy proxy(
        config, [&](bool, bool) { done = true; }, [&](const std::string&) { done = true; });
    proxy.GetStatus();
    platform::IoService::Main().PollUntil([&] { return done; }, 120s);
}

void BM_StatusCheckAgainstAHostileAnswer(benchmark::State& state) {
    if (server.hostilePort == 0) {
        state.SkipWithError("the server process did not start");
        return;
    }
    StatusProxy::RequestTimeout() = 120s;
    double normal = 0;
    double hostile = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CheckStatus(server.normalPort);
        normal = PeakResidentMiB();
        state.ResumeTiming();
        CheckStatus(server.hostilePort);
        hostile = PeakResidentMiB();
    }
    state.counters["peak_normal_MiB"] = normal;
    state.counters["peak_hostile_MiB"] = hostile;
    state.counters["added_MiB"] = hostile - normal;
}

BENCHMARK(BM_StatusCheckAgainstAHostileAnswer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
