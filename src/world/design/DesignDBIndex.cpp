/*
 * Reads the index asset at most once per DesignDBIndex, when either list getter is first called,
 * and returns references to lists the object owns, so they stay valid as long as it lives. The two
 * static functions use none of that state.
 */
#include "world/design/DesignDBIndex.h"

#include "economy/records/ProductDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "npc/records/CompanionDesc.h"
#include "production/records/FarmBuffDesc.h"
#include "quests/records/MapQuestSlotDesc.h"
#include "social/records/EmoteDesc.h"
#include "world/assets/AssetManager.h"
#include "world/records/LevelMoodDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/records/ToolDesc.h"

namespace tolvan {

const std::vector<AssetEntry>& DesignDBIndex::AssetEntryList() {
    Load();
    return assetEntryList;
}

const std::vector<TypeAssetEntryList>& DesignDBIndex::TypeAssetEntryList() {
    Load();
    return typeAssetEntryList;
}

void DesignDBIndex::Load() {
    if (loaded) return;
    // Set before the attempt, so a failure is remembered as well: with bundles off or the index
    // not found, both lists stay empty and later calls do not retry.
    loaded = true;
    if (!assetBundleConfig.UseAssetBundles) return;
    indexData = AssetManager::Instance().GetByPath<DesignDBIndexData>(DesignDbIndexAssetBundleName,
                                                                      DesignDbIndexAssetFilePath, true);
    if (!indexData) return;
    assetEntryList = indexData->AssetEntryList;
    typeAssetEntryList = indexData->TypeAssetEntryList;
}

const std::vector<const engine::TypeInfo*>& DesignDBIndex::PreGeneratedTypeListTypes() {
    static const std::vector<const engine::TypeInfo*> types{
        &engine::TypeRegistry::Of<EmoteDesc>(),        &engine::TypeRegistry::Of<CompanionDesc>(),
        &engine::TypeRegistry::Of<MapQuestSlotDesc>(), &engine::TypeRegistry::Of<SceneGroupDesc>(),
        &engine::TypeRegistry::Of<LevelMoodDesc>(),    &engine::TypeRegistry::Of<ProductDesc>(),
        &engine::TypeRegistry::Of<FarmBuffDesc>(),     &engine::TypeRegistry::Of<ToolDesc>(),
        &engine::TypeRegistry::Of<RecipeDesc>(),
    };
    return types;
}

// Looks the id up and inserts nothing, so adding the entry after a true result is up to the
// caller. With 70002 already in the map, another entry for 70002 logs both asset names and returns
// false, and the map keeps the first.
bool DesignDBIndex::CheckDuplicate(const std::map<int32_t, AssetEntry>& map, const AssetEntry& entry) {
    const auto found = map.find(entry.DescId);
    if (found == map.end()) return true;
    engine::Debug::LogError("Found duplicate key! Please fix: " + std::to_string(entry.DescId) +
                            " is used by: " + entry.GetAssetName() + " and by " + found->second.GetAssetName());
    return false;
}

}  // namespace tolvan
