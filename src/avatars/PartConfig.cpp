/*
 * Answers lookups on a wearable part: its category, its joined slot key and its design record, and
 * finds the part for a given record through the own farmer's swapper.
 */
#include "avatars/PartConfig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "avatars/FarmerView.h"
#include "avatars/SkinSwapper.h"
#include "avatars/records/CustomizationDesc.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

const std::string& PartConfig::GetCategoryKey() const {
    // A static string, so the returned reference stays valid for a part without slots.
    static const std::string none;
    return parts.empty() ? none : parts.front();
}

const std::string& PartConfig::GetPartsKeys() const {
    // The flag marks the cache as filled, since a part without slots has an empty key. Slots "top"
    // and "bottom" give "top-bottom"; later changes to `parts` do not show.
    if (!partsKeyCached_) {
        cachedPartsKey = fmt::format("{}", fmt::join(parts, "-"));
        partsKeyCached_ = true;
    }
    return cachedPartsKey;
}

std::shared_ptr<const CustomizationDesc> PartConfig::GetCustomizationDesc() const {
    // An id of 0 means the part has no record.
    if (descId == 0 || !FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->DesignDB().GetById<CustomizationDesc>(descId);
}

const PartConfig* PartConfig::GetFromCustomizationDesc(const CustomizationDesc& customizationDesc) {
    FarmerView* me = Game::Me().Get();
    SkinSwapper* swapper = me != nullptr ? me->swapper.Get() : nullptr;
    if (swapper == nullptr) {
        engine::Debug::LogWarning(
            "[PartConfig.GetFromCustomizationDesc] FarmerView instance not found, cannot get PartConfig");
        return nullptr;
    }
    if (const PartConfig* config = swapper->GetConfig(customizationDesc.PrefabName)) return config;
    engine::Debug::LogWarning("[PartConfig.GetFromCustomizationDesc] Cannot find part config for " +
                              customizationDesc.PrefabName);
    return nullptr;
}

}  // namespace tolvan
