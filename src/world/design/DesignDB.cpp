/*
 * Finds design records by id, type or name and loads each one when it is first asked for.
 * Initialize reads the asset index into an id map and per-type lists; GetById then answers from
 * the cache of records or passes the index entry to Load, which fills that cache. The tool, name
 * and recipe tables are built on first use and kept, so they do not follow records registered
 * afterwards.
 */
#include "world/design/DesignDB.h"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/TolvanApplication.h"
#include "engine/app/Log.h"
#include "world/assets/AssetManager.h"
#include "world/design/DesignDBIndex.h"
#include "world/records/RecipeDesc.h"
#include "world/records/ToolDesc.h"

namespace tolvan {

// Puts a ready-made record straight into the cache, replacing one already there under that id.
// GetById asks the cache first, so a registered record also wins over an index entry with the same
// id.
void DesignDB::Register(std::shared_ptr<ObjDesc> desc) {
    if (!desc) {
        engine::Debug::LogError("DesignDB: refusing to register an empty record");
        return;
    }
    if (!IsValidDescId(desc->id)) {
        engine::Debug::LogErrorFormat("DesignDB: refusing to register a record with invalid desc id {}", desc->id);
        return;
    }
    objectMap[desc->id] = std::move(desc);
}

void DesignDB::Initialize() {
    if (initialized) return;
    // Set before the work starts, so a lookup made while the index is being read returns here at
    // once and does not start a second pass.
    initialized = true;
    TolvanApplication::IsLoadingDesignDB = true;
    DesignDBIndex index(AssetManager::Instance().Config);
    for (const AssetEntry& entry : index.AssetEntryList()) {
        // The index is generated without duplicates; should one slip through, the first
        // entry stays so every lookup of that id finds the same desc.
        if (DesignDBIndex::CheckDuplicate(descIdAssetEntryMap, entry)) descIdAssetEntryMap.emplace(entry.DescId, entry);
    }
    for (const TypeAssetEntryList& list : index.TypeAssetEntryList()) {
        typeListMap[list.TypeNameString] = list.AssetEntryList;
    }
    TolvanApplication::IsLoadingDesignDB = false;
}

std::shared_ptr<ObjDesc> DesignDB::GetById(int32_t descId) {
    Initialize();
    if (const auto cached = objectMap.find(descId); cached != objectMap.end()) return cached->second;
    const auto entry = descIdAssetEntryMap.find(descId);
    if (entry == descIdAssetEntryMap.end()) return nullptr;
    return Load(descId, entry->second);
}

// Tells a record that cannot load yet from one that does not exist. Cached and unknown ids both
// give false; true means the index lists the record but its bundle is not present while bundles
// are in use.
bool DesignDB::IsWaitingForBundle(int32_t descId) {
    Initialize();
    if (objectMap.contains(descId)) return false;
    const auto entry = descIdAssetEntryMap.find(descId);
    if (entry == descIdAssetEntryMap.end()) return false;
    const AssetManager& assets = AssetManager::Instance();
    return assets.Config.UseAssetBundles && assets.FindBundle(entry->second.BundleName) == nullptr;
}

std::shared_ptr<ObjDesc> DesignDB::Load(int32_t descId, const AssetEntry& entry) {
    auto desc = AssetManager::Instance().GetByPath<ObjDesc>(entry.BundleName, entry.Path, LogAssetLoading);
    // A failed load is not cached, so the next lookup tries again and can succeed once the bundle
    // has arrived.
    if (!desc) return nullptr;
    // The name is filled in before CheckLoaded, so a record's report can already use it.
    if (desc->name.empty()) desc->name = entry.GetAssetName();
    desc->CheckLoaded();
    if (desc->id != descId) {
        // Caching it under its own id would shadow whichever desc really has that id, and
        // not caching it would load it again on every lookup: keep it under the id asked for.
        engine::Debug::LogErrorFormat(
            "DesignDB: the asset '{}' of bundle '{}' listed for desc id {} holds desc id {}; kept under {} only",
            entry.Path, entry.BundleName, descId, desc->id, descId);
    }
    objectMap[descId] = desc;
    return desc;
}

// Lists are keyed by the type's full name, which must match the index's text exactly. A type
// without a list costs an error and gives an empty result; the id map is not searched instead.
const std::vector<AssetEntry>& DesignDB::GetAssetEntriesByType(const engine::TypeInfo& type) {
    Initialize();
    if (const auto found = typeListMap.find(type.fullName()); found != typeListMap.end()) return found->second;
    engine::Debug::LogError("GetAssetEntriesByType: Given type ('" + type.shortName() +
                            "') is not cached! Consider adding it to DesignDBIndex.PreGeneratedTypeListTypes!");
    static const std::vector<AssetEntry> none;
    return none;
}

void DesignDB::LogGetByTypeDuration(const engine::TypeInfo& type, std::chrono::steady_clock::time_point started) {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    engine::Debug::Log(fmt::format("Getting all of type '{}' took {:.6f}s <color=#FF8080>GetByType!</color>",
                                   type.shortName(), elapsed.count()));
}

std::shared_ptr<ObjDesc> DesignDB::GetByName(const std::string& name) {
    Initialize();
    if (!nameMap) {
        nameMap.emplace();
        // Names come from the asset paths in the index, so nothing is loaded to build this table,
        // and records that were only registered are not found by name. When two assets share a
        // name, the first one met stays.
        for (const auto& [descId, entry] : descIdAssetEntryMap) nameMap->emplace(entry.GetAssetName(), descId);
    }
    const auto found = nameMap->find(name);
    if (found == nameMap->end()) {
        engine::Debug::LogError("Could not find desc with name: " + name);
        return nullptr;
    }
    return GetById(found->second);
}

std::vector<std::string> DesignDB::GetNames() {
    Initialize();
    std::vector<std::string> names;
    names.reserve(descIdAssetEntryMap.size());
    for (const auto& [descId, entry] : descIdAssetEntryMap) names.push_back(entry.GetAssetName());
    return names;
}

std::vector<std::shared_ptr<ToolDesc>> DesignDB::GetToolsOfType(ToolType toolType) {
    if (!cachedTools) {
        cachedTools.emplace();
        // Loads every tool record on the first call, whichever type was asked for; later calls
        // copy a list out of the cache.
        for (auto& tool : GetByType<ToolDesc>()) (*cachedTools)[tool->toolType].push_back(tool);
    }
    const auto found = cachedTools->find(toolType);
    return found == cachedTools->end() ? std::vector<std::shared_ptr<ToolDesc>>{} : found->second;
}

// Fills two maps in step: the lowest unlock level for each result item, and the recipe that has
// that level. Both getters call this first, and the level map doubles as the mark that the work is
// done.
void DesignDB::BuildRecipeUnlockInfo() {
    if (itemDescIdToRecipeUnlockLevelMap) return;
    itemDescIdToRecipeUnlockLevelMap.emplace();
    auto& levels = *itemDescIdToRecipeUnlockLevelMap;
    for (const auto& recipe : GetByType<RecipeDesc>()) {
        const int32_t itemId = recipe->result.descId;
        const auto [stored, isNew] = levels.try_emplace(itemId, recipe->levelRequirement);
        if (isNew) {
            itemDescIdToRecipeDescIdMap[itemId] = recipe->id;
            continue;
        }
        // Strictly lower, so on a tie the earlier recipe stays. Recipes at levels 8, 5 and 5 for
        // one item leave level 5 and the second recipe's id.
        if (recipe->levelRequirement < stored->second) {
            stored->second = recipe->levelRequirement;
            itemDescIdToRecipeDescIdMap[itemId] = recipe->id;
        }
        engine::Debug::Log("UnlockInfo: Recipe result contained in multiple recipes: " + std::to_string(itemId) +
                           " skipping! recipeDesc.id: " + std::to_string(recipe->id));
    }
}

int32_t DesignDB::GetItemsRecipeUnlockLevel(int32_t itemDescId) {
    BuildRecipeUnlockInfo();
    const auto found = itemDescIdToRecipeUnlockLevelMap->find(itemDescId);
    return found == itemDescIdToRecipeUnlockLevelMap->end() ? -1 : found->second;
}

// Gives the recipe with the lowest level requirement for the item, or -1 when no recipe produces
// it.
int32_t DesignDB::GetRecipeDescIdByItemDescId(int32_t itemDescId) {
    BuildRecipeUnlockInfo();
    const auto found = itemDescIdToRecipeDescIdMap.find(itemDescId);
    return found == itemDescIdToRecipeDescIdMap.end() ? -1 : found->second;
}

// Creates a separate database on first use and keeps it; the reference stays good as long as
// editorInstance is not reset.
DesignDB& DesignDB::EditorInstance() {
    if (!editorInstance) editorInstance = std::make_unique<DesignDB>();
    return *editorInstance;
}

}  // namespace tolvan
