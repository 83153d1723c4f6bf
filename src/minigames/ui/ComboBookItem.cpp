/*
 * Fills one entry of the combo book from a dish record: the localised name, the picture with its
 * tooltip, and the ingredient names joined into one line of text.
 */
#include "minigames/ui/ComboBookItem.h"

#include <string>

#include "core/loca/LocalizableString.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ComboDesc.h"

namespace tolvan {

void ComboBookItem::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<ComboBookItem>("Tolvan.ComboBookItem")
            .Base<BaseUi>()
            .Field("icon", &ComboBookItem::icon)
            .Field("comboName", &ComboBookItem::comboName)
            .Field("comboDescription", &ComboBookItem::comboDescription);
        return true;
    }();
    (void)registered;
}

// Each widget handle may be null and is then skipped; the tooltip hangs on the picture, so an
// entry without an icon gets no tooltip either.
void ComboBookItem::Setup(const ComboDesc& comboDesc) {
    const std::string name = LocalizableString::Get(comboDesc.locaName);
    if (engine::Image* picture = icon.Get()) {
        picture->SetSprite(comboDesc.Icon);
        TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), picture->rectTransform(), name,
                                            LocalizableString::Get(comboDesc.LocaDescription()));
    }
    if (TolvanText* shown = comboName.Get()) shown->SetText(name);
    std::string ingredients;
    for (const int32_t ingredientId : comboDesc.ingredients) {
        const auto ingredient =
            FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById(ingredientId) : nullptr;
        // An ingredient that cannot be found is logged and left out, and the rest of the line is
        // still built. While the front end is not instantiated this happens to each of them.
        if (ingredient == nullptr) {
            engine::Debug::LogError("Could not find ingredient with desc id: " + std::to_string(ingredientId) +
                                    " for combo: " + name);
            continue;
        }
        // The separator is added only once some text stands before it, so a skipped ingredient
        // leaves no stray one: A, a missing id, then B gives "A + B".
        if (!ingredients.empty()) ingredients += IngredientSeparator;
        ingredients += LocalizableString::Get(ingredient->locaName);
    }
    if (TolvanText* shown = comboDescription.Get()) shown->SetText(ingredients);
}

}  // namespace tolvan
