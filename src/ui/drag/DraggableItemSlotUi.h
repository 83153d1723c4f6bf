#pragma once

// An item slot of the crafting window's and the minigames' drag menus: locked below the
// item's unlock level, and once bound to a crafting ingredient it shows the stored amount
// against the amount one crafting takes, coloured when short, as the storage changes.

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "ui/drag/DraggableSlotUi.h"
#include "world/desc/DescAmount.h"
#include "world/records/ItemDesc.h"

namespace tolvan {

class DraggableItemSlotUi : public DraggableSlotUi<ItemDesc> {
public:
    static void RegisterType();

    engine::Color labelActiveColor = engine::Color::white;
    engine::Color labelLockedColor = engine::Color::white;

    std::string UiElementPrefix() const override { return "Draggable.ItemDesc."; }
    void SetDraggable(std::shared_ptr<const ItemDesc> data) override;
    // The ingredient's desc id and the amount one crafting takes.
    void SetCraftingData(const DescAmount& ingredient);
    void OnStorageChanged();
    // The ingredient tooltip of the bound ingredient on the icon, above it.
    void SetupTooltip();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    std::optional<DescAmount> craftingIngredient;
};

}  // namespace tolvan
