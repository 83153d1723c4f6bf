#pragma once

// A decoration: it only stands on the farm. Its look, locking and spawn effect are the
// building view's, its interactions those of the custom behaviours on its model.

#include "buildings/BuildingView.h"

namespace tolvan {

class DecorationBuildingView : public BuildingView {
public:
    using BaseView = BuildingView;
    static constexpr const char* ViewClassName = "DecorationBuildingView";

    static void RegisterHandlers(ObjViewHandlers::Registrar<DecorationBuildingView>&) {}

    // No dragged item is ever used on a decoration.
    bool IsSwipeValid(const IDraggable& /*item*/) const override { return false; }
};

}  // namespace tolvan
