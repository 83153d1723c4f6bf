#pragma once

// A crafting building on the farm: one fixed item made at once, then the slot used cools
// down. The view keeps the slots the server sent (and the cooldown starts the client
// predicted), answers the cooldown questions the window, the bubble, the animals and the
// reminders ask, and sends the crafting requests.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "buildings/BuildingView.h"
#include "buildings/ICraftingBuildingView.h"
#include "core/collections/DropOutStack.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingSlotData.h"
#include "protocol/CraftingSlotModule.h"

namespace tolvan {

class CraftingBuildingView : public BuildingView, public ICraftingBuildingView {
public:
    using BaseView = BuildingView;
    static constexpr const char* ViewClassName = "CraftingBuildingView";
    static constexpr int64_t NoRunningCooldown = std::numeric_limits<int64_t>::max();

    static void RegisterHandlers(ObjViewHandlers::Registrar<CraftingBuildingView>& registrar);
    // Opens the crafting window for a building; installed by the window's feature.
    static std::function<void(CraftingBuildingView&)>& WindowOpener();

    const CraftingBuildingDesc* CraftingDesc() const { return dynamic_cast<const CraftingBuildingDesc*>(ObjDesc.get()); }

    bool IsSwipeValid(const IDraggable& /*draggable*/) const override { return false; }
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnTap() override;
    void LateUpdate() override;

    std::vector<CraftingSlotData>& GetSlotData() { return slotData; }
    const std::vector<CraftingSlotData>& GetSlotData() const { return slotData; }
    CraftingSlotData* GetSlotByIndex(int32_t slotIndex);
    void UpdateState(const protocol::List<protocol::CraftingSlotModule>& slotModules);
    void PredictSlot(int32_t slotIndex, const CraftingSlotData& slot);

    int64_t GetRemainingTime(const CraftingSlotData& slot) const;
    // By position in the slot list; false outside it.
    bool IsSlotOnCooldown(int32_t index) const override;
    // False without slots: a building that has none waits for nothing.
    bool IsEverySlotInCooldown() const;
    bool IsAnySlotInCooldown() const;
    int AmountOfSlotsInCooldown() const;
    // The smallest remaining above 0; NoRunningCooldown when no slot cools down.
    int64_t GetShortestRemainingCooldownTimeOfAllRunningCooldowns() const;
    // In list order, a later slot replaces a smaller-or-zero value (so a 0 stands only at
    // the end); 0 without slots, so that no caller adds a sentinel to a time.
    int64_t GetShortestRemainingCooldownTime() const;
    int64_t GetLongestRemainingCooldownTime() const;
    int GetNextUnlockableSlot() const;
    bool HasUnlockableSlots() const;
    std::optional<CraftingIngredient> GetIngredientFromDescId(int32_t descId) const;

    void RequestInstantCrafting(int32_t descId, int32_t slotIndex, bool substituteWithRc);
    void RequestSkipCooldown(int32_t slotIndex);
    void RequestBuySlot();
    // Returns the index of the sound played; -1 without sounds.
    int PlayProductionStartSound();
    void UpdateCooldownVisuals();
    void UpdateSceneVisuals();
    void OnTapHoveringReady() { OnTap(); }
    float TimeNextVisualsUpdate() const { return timeNextVisualsUpdate; }

    // Handler of `CraftingBuildingUpdateResponseModule`.
    void ProductionBuildingUpdateResponseModule(int32_t objId, protocol::List<protocol::CraftingSlotModule> slots);

private:
    void PostCraftingUpdate();

    std::vector<CraftingSlotData> slotData;
    // None while the building has fewer than two start sounds: nothing to avoid repeating.
    std::optional<DropOutStack<int>> lastProductionSoundPlayedIndices;
    float timeNextVisualsUpdate = -1.0f;
};

}  // namespace tolvan
