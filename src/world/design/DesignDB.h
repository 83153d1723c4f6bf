#pragma once

// The design database: every design record by desc id, loaded on first use from the asset
// bundle and path the index names, and cached for the whole run. Lookups never fail
// loudly: an unknown id or a record of another class yields none.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/TypeRegistry.h"
#include "world/assets/AssetEntry.h"
#include "world/desc/DesignDBConstants.h"
#include "world/design/DesignDBDesc.h"
#include "world/desc/ObjDesc.h"
#include "world/desc/ToolRequirement.h"

namespace tolvan {

class ToolDesc;
class ExperienceDesc;
class UnlockDesc;
class FeatureUnlockDesc;
class CompanionDesc;
class FarmerDesc;
class FriendlistDesc;
class FriendReferralDesc;
class SkipTimersDesc;
class EnergyDesc;
class DailyLoginDesc;
class CharacterCreationDesc;
class FakeFriendConfigDesc;
class GiftObjectDesc;
class GiftingConfigDesc;

class DesignDB : public DesignDBConstants {
public:
    // Adds a record to the cache, replacing an earlier one with the same id (tests and
    // built-in data). A record without a valid id is refused (logged).
    void Register(std::shared_ptr<ObjDesc> desc);
    // Drops a registered record (tests that must leave the cache as they found it).
    void Unregister(int32_t descId) { objectMap.erase(descId); }

    std::shared_ptr<ObjDesc> GetById(int32_t descId);
    // Whether the index lists the desc but the bundle that holds it is not here yet (a later
    // download stage, or a download that failed): asking for it now would only fail.
    bool IsWaitingForBundle(int32_t descId);

    template <typename T>
    std::shared_ptr<T> GetById(int32_t descId) {
        return std::dynamic_pointer_cast<T>(GetById(descId));
    }
    template <typename T>
    bool TryGetById(int32_t descId, std::shared_ptr<T>& desc) {
        desc = GetById<T>(descId);
        return desc != nullptr;
    }
    template <typename T>
    bool IsOfTypeById(int32_t descId) {
        return GetById<T>(descId) != nullptr;
    }

    // Every desc listed under T in the index, loaded as needed, optionally filtered. Each
    // call loads what is not cached yet: callers keep the result where they need it often.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetByType(const std::function<bool(const T&)>& predicate = {}) {
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::shared_ptr<T>> descs;
        for (const AssetEntry& entry : GetAssetEntriesByType(engine::TypeRegistry::Of<T>())) {
            auto desc = GetById<T>(entry.DescId);
            if (desc && (!predicate || predicate(*desc))) descs.push_back(std::move(desc));
        }
        LogGetByTypeDuration(engine::TypeRegistry::Of<T>(), started);
        return descs;
    }
    // The index entries of T without loading the descs: the stored list itself (callers
    // only read it), or a new filtered one.
    template <typename T>
    const std::vector<AssetEntry>& GetAssetEntriesByType() {
        return GetAssetEntriesByType(engine::TypeRegistry::Of<T>());
    }
    template <typename T>
    std::vector<AssetEntry> GetAssetEntriesByType(const std::function<bool(const AssetEntry&)>& predicate) {
        std::vector<AssetEntry> entries;
        for (const AssetEntry& entry : GetAssetEntriesByType<T>()) {
            if (predicate(entry)) entries.push_back(entry);
        }
        return entries;
    }

    std::shared_ptr<ObjDesc> GetByName(const std::string& name);
    std::vector<std::string> GetNames();

    // The tools of that type in index order; a new empty list for a type without tools.
    std::vector<std::shared_ptr<ToolDesc>> GetToolsOfType(ToolType toolType);
    // The lowest level among the recipes that produce the item (of equal levels the first
    // in index order), or -1; and that recipe's id, or -1.
    int32_t GetItemsRecipeUnlockLevel(int32_t itemDescId);
    int32_t GetRecipeDescIdByItemDescId(int32_t itemDescId);

    // Passed to asset loading as its flag for logging the load duration.
    bool LogAssetLoading = false;
    const DesignDBDesc& designDbConstants() const { return constants; }

    // The well-known descs; none when missing or of another class.
    std::shared_ptr<ExperienceDesc> PlayerExpDesc();
    std::shared_ptr<ExperienceDesc> FriendExpDesc();
    std::shared_ptr<ExperienceDesc> ReputationExpDesc();
    std::shared_ptr<::tolvan::UnlockDesc> UnlockDesc();
    std::shared_ptr<::tolvan::FeatureUnlockDesc> FeatureUnlockDesc();
    std::shared_ptr<CompanionDesc> InitialCompanionDesc();
    std::shared_ptr<::tolvan::FarmerDesc> FarmerDesc();
    std::shared_ptr<::tolvan::FriendlistDesc> FriendlistDesc();
    std::shared_ptr<::tolvan::FriendReferralDesc> FriendReferralDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersGenericDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersCropsDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersProductionDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersBuildingDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersCraftingDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersCargoboardDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersEventGenericDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersEventCropsDesc();
    std::shared_ptr<SkipTimersDesc> SkipTimersEventProductionDesc();
    std::shared_ptr<::tolvan::EnergyDesc> EnergyDesc();
    std::shared_ptr<::tolvan::DailyLoginDesc> DailyLoginDesc();
    std::shared_ptr<::tolvan::CharacterCreationDesc> CharacterCreationDesc();
    std::shared_ptr<FakeFriendConfigDesc> FakeFriendDesc();
    std::shared_ptr<::tolvan::GiftObjectDesc> GiftObjectDesc();
    std::shared_ptr<::tolvan::GiftingConfigDesc> GiftingConfigDesc();

    // The instance editor tools use, created on first use.
    static DesignDB& EditorInstance();
    static bool IsEditorInstanceLoaded() { return editorInstance != nullptr; }
    static void ResetEditorInstance() { editorInstance.reset(); }
    static void ForceEditorInstanceInitialization() { EditorInstance().Initialize(); }
    static bool IsAccessAllowedFromONGUIOr3DPreview() { return true; }

private:
    bool initialized = false;
    std::unordered_map<int32_t, std::shared_ptr<ObjDesc>> objectMap;
    std::map<int32_t, AssetEntry> descIdAssetEntryMap;
    std::unordered_map<std::string, std::vector<AssetEntry>> typeListMap;
    std::optional<std::unordered_map<std::string, int32_t>> nameMap;
    DesignDBDesc constants;
    std::optional<std::map<ToolType, std::vector<std::shared_ptr<ToolDesc>>>> cachedTools;
    std::optional<std::unordered_map<int32_t, int32_t>> itemDescIdToRecipeUnlockLevelMap;
    std::unordered_map<int32_t, int32_t> itemDescIdToRecipeDescIdMap;

    static inline std::unique_ptr<DesignDB> editorInstance;

    void Initialize();
    const std::vector<AssetEntry>& GetAssetEntriesByType(const engine::TypeInfo& type);
    static void LogGetByTypeDuration(const engine::TypeInfo& type, std::chrono::steady_clock::time_point started);
    std::shared_ptr<ObjDesc> Load(int32_t descId, const AssetEntry& entry);
    void BuildRecipeUnlockInfo();
};

}  // namespace tolvan
