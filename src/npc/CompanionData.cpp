/*
 * Finds a companion's display name: a custom name wins without a look at the static data,
 * otherwise the record found by descId supplies the key for Loca.
 */
#include "npc/CompanionData.h"

#include "core/loca/Loca.h"
#include "world/desc/IStaticData.h"
#include "npc/records/CompanionDesc.h"

namespace tolvan {

std::string CompanionData::GetLocalizedName() const {
    if (HasCustomName()) return customName;
    IStaticData* data = IStaticData::Reach("CompanionData");
    const std::shared_ptr<CompanionDesc> desc = data != nullptr ? data->GetById<CompanionDesc>(descId) : nullptr;
    if (!desc) return "Should not happen!";
    return Loca::GetExternal(desc->locaName);
}

}  // namespace tolvan
