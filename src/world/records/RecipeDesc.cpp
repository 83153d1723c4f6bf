#include "world/records/RecipeDesc.h"

#include "world/views/FrontEnd.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

std::shared_ptr<ItemDesc> RecipeDesc::GetResultDesc() const {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd == nullptr || !DesignDB::IsValidDescId(result.descId)) return nullptr;
    return frontEnd->DesignDB().GetById<ItemDesc>(result.descId);
}

engine::SpriteRef RecipeDesc::GetResultIcon() const {
    if (Icon) return Icon;
    const auto item = GetResultDesc();
    return item ? item->Icon : nullptr;
}

}  // namespace tolvan
