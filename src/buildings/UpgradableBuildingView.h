#pragma once

// A UI building with tiers. Its model is the one of the tier the server reports; a new
// tier replaces the view by a fresh one made from the updated spawn, so that it shows the
// new model and plays the upgrade effect. The building upgrade window cycles through the
// upgradable buildings of the scene (UpgradableBuildings).

#include <cstdint>
#include <vector>

#include "buildings/UiBuildingView.h"
#include "buildings/records/UpgradableBuildingDesc.h"
#include "protocol/List.h"

namespace tolvan {

class UpgradableBuildingView : public UiBuildingView {
public:
    using BaseView = UiBuildingView;
    static constexpr const char* ViewClassName = "UpgradableBuildingView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<UpgradableBuildingView>& registrar);

    // The scene's upgradable buildings in spawn order, for the upgrade window.
    static std::vector<engine::Handle<UpgradableBuildingView>>& UpgradableBuildings();

    int32_t UpgradeTier = 0;
    std::vector<int32_t> UpgradeResourcesPaid;

    const UpgradableBuildingDesc* UpgradableDesc() const {
        return dynamic_cast<const UpgradableBuildingDesc*>(ObjDesc.get());
    }

    void OnSpawn(const protocol::ObjectSpawnModule& state) override;
    void OnRemove() override;

    // A next tier exists and the player's level reaches its minPlayerLevel.
    bool IsUpgradable() const;

    // Handler of `BuildingUpgradeResponseModule`.
    void ProductionBuildingUpdateResponseModule(int32_t objId, int32_t upgradeTier,
                                                const protocol::List<int32_t>& upgradeResourcesPaid);
};

}  // namespace tolvan
