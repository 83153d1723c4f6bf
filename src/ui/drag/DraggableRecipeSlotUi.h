#pragma once

// A recipe slot of the production window's drag menu: the result's icon and, for more than
// one piece, its amount; below the recipe's level it is greyed and cannot be dragged.

#include <memory>
#include <string>

#include "ui/drag/DraggableSlotUi.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {

class DraggableRecipeSlotUi : public DraggableSlotUi<RecipeDesc> {
public:
    static void RegisterType();

    std::string UiElementPrefix() const override { return "ProductionUi.Recipe."; }
    void SetDraggable(std::shared_ptr<const RecipeDesc> data) override;
    // The recipe's tooltip on the icon.
    void SetupTooltip();
};

}  // namespace tolvan
