/*
 * Turns a design record into tooltip text in two steps. The record's dynamic type first picks the
 * wording, gathered as a header, a body and an optional duration; the panel is then reset and
 * written from that bundle. Linked records, such as a recipe's result or a crop's item, are looked
 * up on the way, and one that can't be found only leaves its part of the text empty.
 */
#include "social/ui/MailItemTooltip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "buildings/records/BuildingDesc.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/DecorationBuildingDesc.h"
#include "buildings/records/UiBuildingDesc.h"
#include "core/loca/LocalizableString.h"
#include "net/time/TimeFormatter.h"
#include "ui/kernel/BaseUi.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneGroupDesc.h"

namespace tolvan {

namespace {

// Stays empty for records that take no time, which is not the same as zero: a recipe of 0 seconds
// still gets a time on the panel.
struct Texts {
    std::string header;
    std::string body;
    std::optional<int64_t> seconds;
};

std::string Loc(const std::string& key) { return key.empty() ? std::string() : LocalizableString::Get(key); }

// A production building's note on where its goods come from; none from anything else.
std::string MakersSourceNote(const ItemDesc& item) {
    DesignDB* design = BaseUi::GetDesignDb();
    const auto source = design != nullptr ? design->GetById<BuildingDesc>(item.sourceDescId) : nullptr;
    return source != nullptr ? Loc(source->LocaSourceDescription()) : std::string();
}

// The recipe's own name isn't used: header and body come from the item it makes. Without that item
// both stay empty and only the production time is left.
Texts RecipeTexts(const RecipeDesc& recipe) {
    Texts texts{{}, {}, recipe.productionTime};
    if (const std::shared_ptr<ItemDesc> item = recipe.GetResultDesc()) {
        texts.header = Loc(item->locaName);
        texts.body = Loc(item->LocaDescription());
        // The line break is added together with the note, so an item without one doesn't end in a
        // blank line.
        if (const std::string note = MakersSourceNote(*item); !note.empty()) texts.body += "\n" + note;
    }
    return texts;
}

Texts CropCycleTexts(const CropCycleDesc& cycle) {
    Texts texts{Loc(cycle.locaName), {}, cycle.growDuration};
    DesignDB* design = BaseUi::GetDesignDb();
    if (const auto item = design != nullptr ? design->GetById<ItemDesc>(cycle.resultItemDescId) : nullptr)
        texts.body = Loc(item->LocaDescription());
    return texts;
}

// The first matching cast wins, and the last line catches every kind not named above it, so a new
// kind with its own wording must be tested before that line.
Texts TextsOf(const ObjDesc& desc) {
    if (dynamic_cast<const SceneGroupDesc*>(&desc) != nullptr)
        return {Loc(desc.locaName), Loc("levelup.unlock.zone.body"), std::nullopt};
    if (dynamic_cast<const UiBuildingDesc*>(&desc) != nullptr || dynamic_cast<const DecorationBuildingDesc*>(&desc) != nullptr)
        return {Loc(desc.locaName), Loc(desc.LocaDescription()) + "\n" + Loc(desc.LocaSourceDescription()), std::nullopt};
    if (const auto* recipe = dynamic_cast<const RecipeDesc*>(&desc)) return RecipeTexts(*recipe);
    if (const auto* cycle = dynamic_cast<const CropCycleDesc*>(&desc)) return CropCycleTexts(*cycle);
    return {Loc(desc.locaName), Loc(desc.LocaDescription()), std::nullopt};
}

}  // namespace

void MailItemTooltip::Fill(TooltipUi& panel, const ObjDesc& desc) {
    const Texts texts = TextsOf(desc);
    panel.SetToDefaultState();
    panel.SetHeaderText(texts.header);
    panel.SetBodyText(texts.body, engine::TextAnchor::UpperLeft);
    // The record counts in seconds and the formatter is handed a thousand times that, so 90
    // seconds go in as 90000.
    if (texts.seconds) panel.SetTimeAndBarnAmount(TimeFormatter::FormatTimeString(*texts.seconds * 1000, false), "");
    else panel.SetTimeAndBarnAmountEnabled(false);
}

}  // namespace tolvan
