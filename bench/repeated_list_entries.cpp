// What a hostile server costs the client with currency lists that name one currency 255
// times: 30,000 such lists, each decoded and dispatched to the wallet as the connection
// does. The log goes to a discarded stream, so the figure is the client's own work of
// making the lines, not the terminal's; the lines written are counted per round.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/Flag.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "net/dispatch/ModuleHold.h"
#include "net/SystemMessageHandlers.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/CurrencyListResponseModule.h"
#include "protocol/ModuleCodec.h"

namespace {

using namespace tolvan;

constexpr int kLists = 30000;
constexpr int kEntries = 255;

void BM_ThirtyThousandCurrencyListsRepeatingOneCurrency(benchmark::State& state) {
    ModuleHold::Release();
    Game::IsSceneLoaded().Set();
    auto dispatcher = std::make_shared<TolvanDispatcher>();
    SystemMessageHandlers handlers(*dispatcher);

    protocol::CurrencyListResponseModule list;
    for (int i = 0; i < kEntries; ++i) list.currencies.emplace_back(3, i);
    const std::vector<std::uint8_t> bytes = protocol::encodeModule(list);

    std::ostringstream sink;
    engine::DefaultLogHandler::Instance()->SetOutput(&sink);
    std::size_t lines = 0;
    const int counter = engine::Debug::AddLogCallback([&](const auto&, const auto&, engine::LogType) { ++lines; });
    for (auto _ : state) {
        for (int i = 0; i < kLists; ++i) dispatcher->Dispatch(protocol::decodeModule(bytes));
        sink.str({});
    }
    engine::Debug::RemoveLogCallback(counter);
    engine::DefaultLogHandler::Instance()->SetOutput(nullptr);
    state.counters["log_lines_per_round"] =
        benchmark::Counter(static_cast<double>(lines) / static_cast<double>(state.iterations()));
    state.counters["lists_per_s"] = benchmark::Counter(
        static_cast<double>(kLists) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ThirtyThousandCurrencyListsRepeatingOneCurrency)->Unit(benchmark::kMillisecond);

}  // namespace
