/*
 * Fills one icon from the design data: the sprite comes from the item, the amount from the recipe
 * that makes it. The amount text is shown from two pieces upwards.
 */
#include "production/buildings/ProductionItemCollectUi.h"

#include <string>

#include "core/loca/LocalizableString.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {

void ProductionItemCollectUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ProductionItemCollectUi>("Tolvan.ProductionItemCollectUi")
            .Base<BaseUi>()
            .Field("productionIcon", &ProductionItemCollectUi::productionIcon)
            .Field("productionAmountText", &ProductionItemCollectUi::productionAmountText);
        return true;
    }();
    (void)registered;
}

void ProductionItemCollectUi::SetupEntry(int32_t resultDescId) {
    ResultDescId = resultDescId;
    // Without the front end there is no design data to read, so just the id is stored and the
    // image and text stay as they are.
    if (!FrontEnd::IsInstantiated()) return;
    DesignDB& db = FrontEnd::Instance()->DesignDB();
    const auto item = db.GetById<ItemDesc>(resultDescId);
    if (productionIcon) productionIcon->SetSprite(item ? item->Icon : nullptr);
    // The recipe the design data names for the good: the one with the lowest unlock level.
    const auto recipe = db.GetById<RecipeDesc>(db.GetRecipeDescIdByItemDescId(resultDescId));
    // A good without a recipe counts as 0 and so hides the text, as an amount of 1 does; a recipe
    // that yields 3 shows it.
    const int32_t amount = recipe ? recipe->result.amount : 0;
    if (!productionAmountText) return;
    productionAmountText->SetEnabled(amount >= 2);
    if (amount >= 2)
        productionAmountText->SetText(LocalizableString::Get(
            "production.amount", ResolverData({StringPair("amount", std::to_string(amount), false)})));
}

}  // namespace tolvan
