#pragma once

// The row of ready goods over a production building on the player's own farm: one icon per
// distinct good that waits in its slots, however many slots hold it; its button collects
// as a tap on the building does.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "production/buildings/ProductionItemCollectUi.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class ProductionBuildingView;

class ProductionItemCollectBacker : public BaseUi {
public:
    static void RegisterType();

    engine::Handle<engine::RectTransform> container;
    engine::Handle<TolvanButton> collectButton;

    void Setup(ProductionBuildingView* view);
    void SetItems(const std::vector<int32_t>& readyProductDescIds);
    // The result desc ids shown, ascending.
    std::vector<int32_t> ShownDescIds() const;

    void OnDestroy() override;

private:
    ProductionItemCollectUi* CreateEntry(int32_t descId);
    static bool IsOwnFarm();

    engine::Handle<ProductionBuildingView> view;
    std::map<int32_t, engine::Handle<ProductionItemCollectUi>> collectIconUis;
};

}  // namespace tolvan
