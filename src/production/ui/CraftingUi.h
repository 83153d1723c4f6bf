#pragma once

// The crafting window: one slot widget per crafting slot of the building it shows, one more
// for the slot on sale, and the drag menu with the building's ingredients. Created once and
// bound to a building by each tap; it redraws the slots that changed when the building
// posts its update.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "production/buildings/CraftingSlotData.h"
#include "production/ui/CraftingUiSlot.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/IRewardPositionWindow.h"
#include "ui/kernel/PopupHeader.h"

namespace tolvan {

class CraftingBuildingView;
class CraftingBuildingDesc;
class DragMenuUi;
class ExchangeableDesc;
class ItemDesc;
class Price;

class CraftingUi : public BaseWindow, public IRewardPositionWindow {
public:
    static constexpr const char* DragMenuSaveSlot = "crafting";

    engine::Handle<engine::RectTransform> slotContainer;
    engine::Template craftingUiSlot;
    // The building's picture, and the animator that moves it.
    engine::Handle<engine::Image> buildingImg;
    engine::Handle<engine::Animator> buildingImgController;
    // The building's name and the close button.
    engine::Handle<PopupHeader> header;
    engine::Handle<engine::Image> backgroundImage;
    // A picture made from the model takes this size when the image has none yet.
    static constexpr float DefaultBuildingImageSize = 200.0f;

    static void RegisterType();

    bool BringUpperRightHudMenuToFront() const override { return true; }

    void SetCraftingBuildingView(CraftingBuildingView* craftingBuildingView);
    void Open() override;
    void Close() override;
    void RefreshData();
    void HandleCraftingUpdate(CraftingBuildingView* updated);
    void HandleUnlockSlot(const Price& unlockCost);

    // The widget at that position, made when the position is the next one; none (logged)
    // for any other position, since the index comes from the server.
    CraftingUiSlot* GetOrCreateUiSlotAtIndex(int index);
    const std::vector<engine::Handle<CraftingUiSlot>>& SlotUis() const { return cachedSlotUis; }
    // What one crafting here makes; null before a building is set or when the design data lacks it.
    const ExchangeableDesc* ResultingItemDesc() const { return resultingItemDesc.get(); }
    // The usable ingredients in the desc's order, plus the first one still to unlock.
    std::vector<std::shared_ptr<const ItemDesc>> Draggables() const;

    engine::Transform* GetRewardStartAnchor(int index) override;
    bool IsRewardSourceActive(int index) override;
    void OnRewardSpawn() override;

protected:
    void OnCreate() override;

private:
    // The override icon, else a picture of the building's model in its current variant.
    void ShowBuildingImage(const CraftingBuildingView& view);
    // The ingredients in the drag menu, each with its amount per crafting.
    void ShowIngredients(CraftingBuildingView& view);
    void UpdateRecipes();
    void DestroySlotUis();

    engine::Handle<CraftingBuildingView> craftingBuildingView;
    std::shared_ptr<const CraftingBuildingDesc> craftingBuildingDesc;
    std::shared_ptr<const ExchangeableDesc> resultingItemDesc;
    engine::Handle<DragMenuUi> dragMenu;
    std::vector<CraftingSlotData> slotDatas;
    std::vector<engine::Handle<CraftingUiSlot>> cachedSlotUis;
    // Shared so that a copy made from a template starts unsubscribed of its own accord.
    std::shared_ptr<EventSubscription> craftingUpdates;
};

}  // namespace tolvan
