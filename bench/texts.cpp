// Cost of looking up texts: 100,000 lookups per round over a table of 100,000 keys, in
// the current language and through the English fallback, and the common way a text
// reaches the screen (LocalizableString::Get with the global values, with and without a
// placeholder). "per_lookup" is the time of one lookup; the baseline is one bare hash-map
// lookup with a copy of the text, what a lookup cannot do without.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/loca/GlobalResolverData.h"
#include "core/loca/IGlobalResolverSources.h"
#include "core/loca/Loca.h"
#include "core/loca/LocalizableString.h"
#include "core/TolvanLogHandler.h"
#include "engine/app/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Preferences.h"

namespace {

using namespace tolvan;

constexpr int kKeys = 100000;

std::string KeyOf(int i) { return "bench.section" + std::to_string(i % 97) + ".text_" + std::to_string(i); }

// The own farmer is Mira; there is no scene.
struct MiraOnly final : IGlobalResolverSources {
    std::optional<std::string> PlayerName() const override { return "Mira"; }
    std::optional<std::string> CurrentLocationKey() const override { return std::nullopt; }
    std::optional<std::string> FarmOwnerName() const override { return std::nullopt; }
};

// English holds every key, German every other one, so half of the German lookups fall
// back.
void InstallTables() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Preferences::UseStore(std::make_unique<engine::PreferenceStore>());
    LocalizationDataList english("en-US");
    LocalizationDataList german("de-DE");
    english.Data.emplace_back();
    german.Data.emplace_back();
    for (int i = 0; i < kKeys; ++i) {
        english.Data[0].Data.emplace_back(KeyOf(i), "English text number " + std::to_string(i));
        if (i % 2 == 0) german.Data[0].Data.emplace_back(KeyOf(i), "Deutscher Text Nummer " + std::to_string(i));
    }
    english.Data[0].Data.emplace_back("bench.greeting", "Hello {playername}, welcome back!");
    LocaSources sources;
    sources.BuiltInLanguages = [set = std::make_shared<const LocaSources::LanguageSet>(
                                    LocaSources::LanguageSet{std::move(english), std::move(german)})] { return set; };
    Loca::SetSources(std::move(sources));
    Loca::ResetInstance();
    static MiraOnly globals;
    IGlobalResolverSources::Install(&globals);
    // The fallback's log line is a plain line, which the client's filter drops.
    TolvanLogHandler::Install();
}

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        all.reserve(kKeys);
        // Visit the table out of order, as screens do.
        for (int i = 0; i < kKeys; ++i) all.push_back(KeyOf(static_cast<int>((i * 7919LL) % kKeys)));
        return all;
    }();
    return keys;
}

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kKeys);
    // Seconds per lookup, shown with an SI prefix ("250n" is 250 ns).
    state.counters["per_lookup"] = benchmark::Counter(
        static_cast<double>(kKeys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BaselineOneMapLookup(benchmark::State& state) {
    std::unordered_map<std::string, std::string> table;
    for (int i = 0; i < kKeys; ++i) table.emplace(KeyOf(i), "English text number " + std::to_string(i));
    const auto& keys = Keys();
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(std::string(table.find(key)->second));
    }
    Report(state);
}
BENCHMARK(BM_BaselineOneMapLookup)->Unit(benchmark::kMillisecond);

void BM_LocaLookupCurrentLanguage(benchmark::State& state) {
    InstallTables();
    Loca::SetLanguage("en-US");
    const auto& keys = Keys();
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(Loca::GetExternal(key));
    }
    Report(state);
}
BENCHMARK(BM_LocaLookupCurrentLanguage)->Unit(benchmark::kMillisecond);

void BM_LocaLookupHalfFallback(benchmark::State& state) {
    InstallTables();
    Loca::SetLanguage("de-DE");
    const auto& keys = Keys();
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(Loca::GetExternal(key));
    }
    Report(state);
    Loca::SetLanguage("en-US");
}
BENCHMARK(BM_LocaLookupHalfFallback)->Unit(benchmark::kMillisecond);

void BM_LocalizableStringGet(benchmark::State& state) {
    InstallTables();
    Loca::SetLanguage("en-US");
    const auto& keys = Keys();
    for (auto _ : state) {
        for (const std::string& key : keys) benchmark::DoNotOptimize(LocalizableString::Get(key));
    }
    Report(state);
}
BENCHMARK(BM_LocalizableStringGet)->Unit(benchmark::kMillisecond);

void BM_LocalizableStringGetWithPlaceholder(benchmark::State& state) {
    InstallTables();
    Loca::SetLanguage("en-US");
    for (auto _ : state) {
        for (int i = 0; i < kKeys; ++i) benchmark::DoNotOptimize(LocalizableString::Get("bench.greeting"));
    }
    Report(state);
}
BENCHMARK(BM_LocalizableStringGetWithPlaceholder)->Unit(benchmark::kMillisecond);

}  // namespace
