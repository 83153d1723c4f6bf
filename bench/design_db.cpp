// Cost of looking up a desc the design database has already loaded, by id, untyped and
// typed (the typed form adds the class check). The goal is at most 50 ns a lookup. The
// database holds 1,000 item descs read from a bundle in memory, all loaded before timing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/design/DesignDBIndex.h"
#include "world/records/ItemDesc.h"

namespace {

using namespace tolvan;

constexpr int kDescs = 1000;
constexpr int kFirstId = 20001;

DesignDB& LoadedDatabase() {
    static DesignDB* db = [] {
        RegisterClientTypes();
        auto records = std::make_shared<engine::MemoryAssetBundle>("design/bench");
        nlohmann::json entries = nlohmann::json::array();
        for (int i = 0; i < kDescs; ++i) {
            const std::string path = "Assets/GameData/Items/item_" + std::to_string(i) + ".asset";
            records->Add(path, nlohmann::json{{"$type", "Tolvan.ItemDesc"}, {"id", kFirstId + i}, {"itemType", 1}});
            entries.push_back({{"DescId", kFirstId + i}, {"BundleName", "design/bench"}, {"Path", path}});
        }
        auto index = std::make_shared<engine::MemoryAssetBundle>(DesignDBIndex::DesignDbIndexAssetBundleName);
        index->Add(DesignDBIndex::DesignDbIndexAssetFilePath,
                   nlohmann::json{{"$type", "Tolvan.DesignDBIndexData"},
                                  {"AssetEntryList", entries},
                                  {"TypeAssetEntryList", nlohmann::json::array()}});
        AssetManager::Instance().Config.UseAssetBundles = true;
        AssetManager::Instance().AddBundle(index);
        AssetManager::Instance().AddBundle(records);
        auto* loaded = new DesignDB();
        for (int i = 0; i < kDescs; ++i) loaded->GetById(kFirstId + i);
        return loaded;
    }();
    return *db;
}

void BM_CachedGetById(benchmark::State& state) {
    DesignDB& db = LoadedDatabase();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.GetById(kFirstId + i));
        i = (i + 7) % kDescs;
    }
}
BENCHMARK(BM_CachedGetById);

void BM_CachedTypedGetById(benchmark::State& state) {
    DesignDB& db = LoadedDatabase();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(db.GetById<ItemDesc>(kFirstId + i));
        i = (i + 7) % kDescs;
    }
}
BENCHMARK(BM_CachedTypedGetById);

}  // namespace
