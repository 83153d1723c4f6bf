#pragma once

// The production window: the building's queue as entries (plus the slot on sale) and the
// drag menu with the recipes the player may produce. A dropped recipe ends in one of the
// building's requests; the window changes nothing itself and redraws when the building's
// Production reports a new slot array.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "economy/records/Price.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/EventTrigger.h"
#include "production/ui/ProductionQueueUi.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/IRewardPositionWindow.h"

namespace tolvan {

class DirectorCameraBehaviour;
class PopupHeader;
class DragMenuUi;
class IDraggable;
class ProductionBuildingDesc;
class ProductionBuildingView;
class RecipeDesc;
class TooltipUi;
struct DirectorModeCameraParameters;

class ProductionUi : public BaseWindow, public IRewardPositionWindow {
public:
    static constexpr const char* DragMenuSaveSlot = "production";
    static constexpr const char* UpgradeTooltipKey = "production.slot.upgrade";

    // Where recipes are dropped; the window's whole area when the template names none.
    engine::Handle<engine::EventTrigger> dropArea;
    // Where the entries live, and the template they are made from; without them bare
    // entries under the window keep the queue's logic.
    engine::Handle<engine::RectTransform> queueContent;
    engine::Template queueItemTemplate;
    // The building's name and the close button.
    engine::Handle<PopupHeader> header;

    static void RegisterType();

    bool BringUpperRightHudMenuToFront() const override { return true; }

    void SetProductionBuildingView(ProductionBuildingView* view);
    void Open() override;
    void Close() override;
    void RefreshData();
    // The recipes of the building that exist, sorted by level requirement.
    std::vector<std::shared_ptr<const RecipeDesc>> Recipes() const;
    // Every recipe the player's level allows, plus the next locked one.
    std::vector<std::shared_ptr<const RecipeDesc>> Draggables() const;
    void OnDrop(const IDraggable* dragged);
    // While a recipe is held over the drop area, the first empty entry shows where it goes.
    void HighlightFreeSlot();
    void DehighlightFreeSlot();
    void SetHoveringDropArea(bool hovering);
    void RequestProduction(int32_t recipeDescId, bool substituteWithRc);
    void HandleSkipProduction(int32_t skipCost);
    void HandleCollectReadyProduce();
    bool IsUnlockableSlotAvailable() const;
    std::optional<Price> GetNextUnlockSlotPrice() const;
    void ShowSlotUnlockPopup(const Price& unlockCost);
    // The slot on sale, held: its price as rows of the shared tooltip.
    void OnOpenQueueUpgradeTooltip(ProductionQueueUi& unlockslot, const Price& slotUnlockPrice);
    // A close-up of the target that keeps the currency bars in view; Close leaves it.
    void EnterDirectorCameraMode(engine::GameObject* targetView, const DirectorModeCameraParameters& directorParas);
    // Where the first entry with a production shows its product, on the screen.
    std::optional<engine::Vector2> GetCollectEffectScreenOrigin() const;

    const std::vector<engine::Handle<ProductionQueueUi>>& Entries() const { return productionQueueUis; }
    ProductionQueueUi* LockedEntry() const { return LockedProductionQueueUi.Get(); }

    engine::Transform* GetRewardStartAnchor(int index) override;
    bool IsRewardSourceActive(int index) override;
    void OnRewardSpawn() override {}

protected:
    void OnCreate() override;

private:
    ProductionQueueUi* FirstFreeEntry() const;
    // The recipes in the drag menu, which stays open while the window is.
    void ShowRecipes(ProductionBuildingView& view);
    void UpdateProductionQueue();
    ProductionQueueUi* CreateEntry(const char* name);
    void AddUpgradeTooltipTrigger(ProductionQueueUi& locked, const Price& price);

    engine::Handle<ProductionBuildingView> productionBuildingView;
    std::shared_ptr<const ProductionBuildingDesc> productionBuildingDesc;
    engine::Handle<DirectorCameraBehaviour> directorBehaviour;
    engine::Handle<TooltipUi> tooltipUi;
    engine::Handle<DragMenuUi> dragMenu;
    std::vector<engine::Handle<ProductionQueueUi>> productionQueueUis;
    engine::Handle<ProductionQueueUi> LockedProductionQueueUi;
    int lastUnlockedSlotCount = 0;
    bool isHoveringDropArea = false;
    // Shared so that a copy made from a template never unsubscribes the original.
    std::shared_ptr<bool> subscribed;
};

}  // namespace tolvan
