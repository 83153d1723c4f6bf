/*
 * Fills the shared tooltip for one record, choosing the body text by the kind of the record. The
 * casts are tried in order and the first match wins, with the record's own description as the
 * fallback. The header is set up front and the body once at the end, so a branch changes only what
 * differs.
 */
#include "economy/ui/LevelUpTooltip.h"

#include <memory>
#include <string>

#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "buildings/records/UiBuildingDesc.h"
#include "core/loca/Loca.h"
#include "engine/ui/Text.h"
#include "net/time/TimeFormatter.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

namespace {

// The LL suffix makes the product 64 bits wide: 3,000,000 seconds become 3,000,000,000
// milliseconds, which a 32-bit int cannot hold.
std::string TimeText(int32_t seconds) { return TimeFormatter::FormatTimeString(seconds * 1000LL, false); }

}  // namespace

void LevelUpTooltip::SetupLevelUpTooltip(TooltipUi& tooltip, const ObjDesc& desc) {
    tooltip.SetToDefaultState();
    tooltip.SetHeaderText(Loca::GetExternal(desc.locaName));
    std::string body;
    if (dynamic_cast<const SceneGroupDesc*>(&desc) != nullptr) {
        body = Loca::GetExternal("levelup.unlock.zone.body");
    } else if (dynamic_cast<const UiBuildingDesc*>(&desc) != nullptr ||
               dynamic_cast<const DecorationBuildingDesc*>(&desc) != nullptr) {
        body = Loca::GetExternal(desc.LocaDescription()) + "\n" + Loca::GetExternal(desc.LocaSourceDescription());
    } else if (const auto* recipe = dynamic_cast<const RecipeDesc*>(&desc)) {
        // A recipe is presented as the item it makes. If that item cannot be resolved, the
        // recipe's own name stays in the header and the body stays empty, but the production time
        // is still set.
        if (const std::shared_ptr<ItemDesc> item = recipe->GetResultDesc()) {
            tooltip.SetHeaderText(Loca::GetExternal(item->locaName));
            body = item->GetLocalizedLocaDescription(item->sourceDescId > 0);
        }
        tooltip.SetTimeAndBarnAmount(TimeText(recipe->productionTime), std::string());
    } else if (const auto* crop = dynamic_cast<const CropCycleDesc*>(&desc)) {
        body = Loca::GetExternal(desc.LocaDescription());
        tooltip.SetTimeAndBarnAmount(TimeText(crop->growDuration), std::string());
    } else {
        body = Loca::GetExternal(desc.LocaDescription());
    }
    tooltip.SetBodyText(body, engine::TextAnchor::UpperLeft);
}

}  // namespace tolvan
