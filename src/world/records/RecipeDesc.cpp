/*
 * Resolves a recipe's result to its item record and picks an icon, falling back from the recipe to
 * that item.
 */
#include "world/records/RecipeDesc.h"

#include "world/desc/DesignDBConstants.h"
#include "world/desc/IStaticData.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

std::shared_ptr<ItemDesc> RecipeDesc::GetResultDesc() const {
    IStaticData* data = IStaticData::Reach("RecipeDesc");
    // Without static data or a valid id there is nothing to look up, so callers must expect null.
    if (data == nullptr || !DesignDBConstants::IsValidDescId(result.descId)) return nullptr;
    return data->GetById<ItemDesc>(result.descId);
}

engine::SpriteRef RecipeDesc::GetResultIcon() const {
    if (Icon) return Icon;
    const auto item = GetResultDesc();
    return item ? item->Icon : nullptr;
}

}  // namespace tolvan
