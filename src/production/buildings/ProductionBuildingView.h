#pragma once

// A production building on the farm: it keeps the server's slot queue in its Production,
// shows whether it works (the animator's "IsProducing" and the idle effect) and which goods
// are ready, collects on a tap when the first slot is done and otherwise opens the
// production window. It sends the production requests and predicts nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "buildings/BuildingView.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "production/Production.h"
#include "production/buildings/ProductionItemCollectBacker.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "protocol/ProductionBuildingInteractionFailedResponseModule.h"
#include "protocol/ProductionSlotModule.h"
#include "ui/bubbles/ConstructionBubbleProgressBar.h"

namespace tolvan {

class ConstructionBubbleUi;
class RecipeDesc;
class TimeDelayedAction;

class ProductionBuildingView : public BuildingView {
public:
    using BaseView = BuildingView;
    static constexpr const char* ViewClassName = "ProductionBuildingView";
    static constexpr const char* IsProducingName = "IsProducing";
    static inline const int32_t IsProducingNameHash = engine::Animator::StringToHash(IsProducingName);
    static constexpr int32_t PremiumCurrencyDescId = 50002;
    // How long a full storage hides the ready goods' row for its bubble.
    static constexpr float StorageFullBubbleSeconds = 1.0f;
    static constexpr float CollectRowFadeSeconds = 0.25f;

    static void RegisterHandlers(ObjViewHandlers::Registrar<ProductionBuildingView>& registrar);

    // Opens the production window for a building; installed by the window's feature.
    static std::function<void(ProductionBuildingView&)>& WindowOpener();

    std::unique_ptr<::tolvan::Production> Production;
    int32_t UpgradeLevel = -1;

    const ProductionBuildingDesc* ProductionDesc() const {
        return dynamic_cast<const ProductionBuildingDesc*>(ObjDesc.get());
    }

    bool IsSwipeValid(const IDraggable& /*draggable*/) const override { return false; }
    bool ShouldCreateNotification() const override { return false; }
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnTap() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDestroy() override;

    bool IsAnyProductionFinished() const { return Production && Production->AnyProductionFinished(); }
    bool IsAnythingInProduction() const { return Production && Production->AnyProductionActive(); }

    void RequestProduce(int32_t recipeDescId, bool substituteWithRc);
    void RequestBuyProductionSlot();
    void RequestSkipProduction(int32_t expectedCost);
    void RequestCollectReadyProduce();
    void OnTapHoveringReadyItem() { OnTap(); }
    void UpdateState(const protocol::List<protocol::ProductionSlotModule>& slots);
    // The skip price of the first slot's remaining time; 0 without slots.
    int32_t GetSkipCost() const;
    // The world bubble's buy price follows the first slot's remaining time.
    void UpdateSkipCost();
    // While set, the world bubble shows the first slot's progress and skip price; the
    // production window sets it when it closes over a running first slot.
    void SetHovering(bool hovering);
    bool IsHovering() const { return isHovering; }
    ConstructionBubbleUi* ProductionBubble() const;
    ConstructionBubbleProgressBar* QuickView() const { return quickView.Get(); }

    void ShowStorageFullBubbleTemp();
    void ShowCollectionBubble();
    void HideCollectionBubble();
    bool HasStorageFullBubble() const { return static_cast<bool>(storageFullNotificationBubble); }
    bool IsCollectionBubbleShown() const;
    bool IsCollectionBubblePending() const { return static_cast<bool>(collectionBubbleDelay); }
    ProductionItemCollectBacker* CollectIconBacker() const { return collectIconBacker.Get(); }
    // Where the goods collected from this building start their flight: above its models.
    engine::Vector3 GetCollectableGoodsIconPositionWorld();
    int ReadyProducts() const { return readyProducts; }
    bool IsActive() const { return isActive; }
    engine::GameObject* IdleEffect() const { return zzzVfx.Get(); }
    const protocol::List<protocol::ProductionSlotModule>& CachedSlots() const { return cachedSlots; }
    std::shared_ptr<RecipeDesc> CurrentProductionRecipeDesc() const { return currentProductionRecipeDesc; }

    void ProductionBuildingUpdateResponseModule(int32_t objId, protocol::List<protocol::ProductionSlotModule> slots);
    void ProductionBuildingInteractionFailedResponseModule(
        int32_t objId, protocol::ProductionBuildingInteractionFailedResponseModule::Reason reason);

private:
    void HandleActiveStateChanged(bool isNowActive);
    void HandleReadyProductionsChanged(const std::vector<int32_t>& readyIds);
    void CreateIdleEffect();
    void CreateProductionBubble();
    void UpdateProductionBubble();
    void CreateStorageFullBubble();
    void CreateCollectIconBacker();
    void PostProductionStarted(const protocol::ProductionSlotModule& slot) const;
    bool IsOwnFarm() const;

    protocol::List<protocol::ProductionSlotModule> cachedSlots;
    std::shared_ptr<RecipeDesc> currentProductionRecipeDesc;
    engine::Handle<engine::GameObject> zzzVfx;
    engine::Handle<engine::GameObject> storageFullNotificationBubble;
    engine::Handle<ProductionItemCollectBacker> collectIconBacker;
    engine::Handle<engine::GameObject> productionBubble;
    engine::Handle<ConstructionBubbleProgressBar> quickView;
    bool isHovering = false;
    std::optional<engine::Vector3> collectIconsPositionOffset;
    // The ready goods' row comes back after the storage-full bubble; a newer bubble restarts
    // the wait, and a destroyed view drops it.
    std::shared_ptr<TimeDelayedAction> collectionBubbleDelay;
    bool isActive = false;
    int readyProducts = 0;
};

}  // namespace tolvan
