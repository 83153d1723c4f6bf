#pragma once

// A resource drop on the ground: it falls into place with a bounce, shows its item and stack
// size, and a tap walks the farmer to it to pick it up together with the other drops of the
// same item close by, as many as the storage still has room for. The server performs the
// pickup and removes the collected drops.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Handle.h"
#include "protocol/ResDropSpawnModule.h"
#include "world/views/InteractiveObjectView.h"

namespace tolvan {

class ItemDesc;
class ResDropObjDesc;
class ResDropUi;

class ResDropObjView : public InteractiveObjectView {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "ResDropObjView";

    // World units.
    static constexpr int PICKUP_RADIUS = 2;
    // How high above its place a drop appears, and how long its fall takes.
    static constexpr float DropHeight = 1.5f;
    static constexpr float DropSeconds = 0.8f;

    const ResDropObjDesc* MyDesc() const;
    const std::optional<protocol::ResDropSpawnModule>& MyState() const { return myState; }
    const std::shared_ptr<::tolvan::ItemDesc>& ItemDesc() const { return itemDesc; }
    int32_t ItemDescId() const { return itemDescId; }

    void Awake() override;
    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnStateSync(const protocol::ObjectSpawnModule& state) override;
    void OnTap() override;
    void MakeObjectInteractive() override;
    void Interact(ActorView* interactor) override;
    float DestinationObjectRadius() const override { return 2.0f; }

    // The drops one pickup collects, nearest first: this one's item within the pickup radius,
    // at most as many drops (not units) as the storage has room for.
    std::vector<int32_t> FindCollectableObjectsOfSameTypeInPickupRange() const;
    // Every registered drop of that item within `radius` of `position` (the bound included),
    // in registry order.
    static std::vector<int32_t> GetObjectIdsInRadius(const engine::Vector3& position, float radius, int32_t descId);

private:
    void PlayDropAnimation();
    void InterruptFarmer();

    engine::Handle<::tolvan::ResDropUi> resDropUi;
    int32_t itemDescId = 0;
    std::optional<protocol::ResDropSpawnModule> myState;
    std::shared_ptr<::tolvan::ItemDesc> itemDesc;
};

}  // namespace tolvan
