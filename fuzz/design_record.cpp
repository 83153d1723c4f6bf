// Reads arbitrary bytes as a design record listed in the design database's index (under
// every pre-generated type list, so the per-type queries read it too), then runs the
// record's own operations. Whatever the text holds, the database must answer without a
// crash, an out-of-range read or a hang.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "client/ClientTypes.h"
#include "engine/assets/MemoryAssetBundle.h"
#include "support/QuietLog.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDB.h"
#include "world/design/DesignDBIndex.h"
#include "world/records/GiftingConfigDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/records/SkipTimersDesc.h"
#include "world/records/ToolDesc.h"
#include "world/records/UnlockDesc.h"

namespace {

using namespace tolvan;

constexpr int32_t kListedId = 20052;
constexpr const char* kPath = "Assets/GameData/Fuzz/record.asset";

// Built once: rebuilding and serialising the index took most of each run's time, where the
// record under test is what the run is for.
std::shared_ptr<engine::MemoryAssetBundle> MakeIndex() {
    const nlohmann::json entry = {{"DescId", kListedId}, {"BundleName", "design/fuzz"}, {"Path", kPath}};
    nlohmann::json lists = nlohmann::json::array();
    for (const engine::TypeInfo* type : DesignDBIndex::PreGeneratedTypeListTypes()) {
        lists.push_back({{"TypeNameString", type->fullName()}, {"AssetEntryList", {entry}}});
    }
    auto index = std::make_shared<engine::MemoryAssetBundle>(DesignDBIndex::DesignDbIndexAssetBundleName);
    index->Add(DesignDBIndex::DesignDbIndexAssetFilePath,
               nlohmann::json{
                   {"$type", "Tolvan.DesignDBIndexData"}, {"AssetEntryList", {entry}}, {"TypeAssetEntryList", lists}});
    return index;
}

void RunOperations(const std::shared_ptr<ObjDesc>& desc) {
    bool generated = false;
    (void)RecordExtensionMethods::GetIcon(desc.get(), generated, 128, 128);
    (void)desc->LocaDescription();
    if (const auto skip = std::dynamic_pointer_cast<SkipTimersDesc>(desc)) {
        for (int32_t seconds : {-1, 0, 1, 59, 60, 61, 3600, 100000, INT32_MAX, INT32_MIN}) {
            (void)skip->GetSkipCostFromSeconds(seconds);
        }
        (void)skip->GetSkipCostFromMilliseconds(INT64_MAX);
    }
    if (const auto unlocks = std::dynamic_pointer_cast<UnlockDesc>(desc)) (void)unlocks->GetUnlocksForLevel(3);
    if (const auto gifting = std::dynamic_pointer_cast<GiftingConfigDesc>(desc)) {
        std::optional<DailyLimitConfigEntry> entry;
        (void)gifting->TryGetEntryForLevel(5, entry);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzz::QuietLog::Install();
        RegisterClientTypes();
        AssetManager::Instance().Config.UseAssetBundles = true;
        return true;
    }();
    (void)ready;
    static const std::shared_ptr<engine::MemoryAssetBundle> index = MakeIndex();
    AssetManager& assets = AssetManager::Instance();
    assets.ClearBundles();
    // Every access before a stage is known is noted; over millions of runs that list alone
    // would grow without end.
    assets.RequiredTutorialAssets.clear();
    auto records = std::make_shared<engine::MemoryAssetBundle>("design/fuzz");
    records->Add(kPath, std::string(reinterpret_cast<const char*>(data), size));
    assets.AddBundle(index);
    assets.AddBundle(records);

    DesignDB db;
    const auto desc = db.GetById(kListedId);
    if (desc && db.GetById(kListedId) != desc) std::abort();  // a loaded desc stays cached
    if (desc) RunOperations(desc);
    (void)db.GetToolsOfType(ToolType::AXE);
    (void)db.GetItemsRecipeUnlockLevel(kListedId);
    (void)db.GetByName("record");
    return 0;
}
