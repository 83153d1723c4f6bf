/*
 * Fills the engine's type registry with the production feature's design records, views and UI
 * types, and separately connects the two building views to their message modules. Classes that
 * offer a RegisterType describe themselves there, while FarmBuffDesc and the two building views
 * are described inline. The two functions are independent entry points, and neither calls the
 * other.
 */
#include "production/feature/ProductionTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/buildings/CraftingBuildingCustomBubble.h"
#include "production/buildings/CraftingReadyHoveringBacker.h"
#include "production/buildings/CraftingBuildingDesc.h"
#include "production/buildings/CraftingBuildingView.h"
#include "production/buildings/ProductionBuildingDesc.h"
#include "production/buildings/ProductionBuildingView.h"
#include "production/buildings/ProductionItemCollectBacker.h"
#include "production/records/FarmBuffDesc.h"
#include "production/ui/CraftingUi.h"
#include "production/ui/DraggableFarmBuffUi.h"
#include "production/ui/FarmBuffBuildingCustomBubble.h"
#include "production/ui/FarmBuffUi.h"
#include "production/ui/FarmBuffUiPopupPurchase.h"
#include "production/ui/ProductionUi.h"
#include "production/ui/StorageFullBubbleUi.h"

namespace tolvan {

void RegisterProductionTypes() {
    using engine::TypeRegistry;
    // Each Field pairs a registered name with a member pointer. The quoted string is the name the
    // registry knows, so it can stay the same when a C++ member is renamed.
    TypeRegistry::Register<FarmBuffDesc>("Tolvan.FarmBuffDesc")
        .Base<IconDesc>()
        .Field("type", &FarmBuffDesc::type)
        .Field("magnitude", &FarmBuffDesc::magnitude)
        .Field("duration", &FarmBuffDesc::duration)
        .Field("ingredients", &FarmBuffDesc::ingredients)
        .Field("affectedDescIds", &FarmBuffDesc::affectedDescIds)
        .Field("locaFlyingItemAmount", &FarmBuffDesc::locaFlyingItemAmount)
        .Field("locaDescription", &FarmBuffDesc::locaDescription);
    ProductionBuildingDesc::RegisterType();
    CraftingBuildingDesc::RegisterType();
    ProductionItemCollectBacker::RegisterType();
    // These two views register a name and their base only, with no fields of their own.
    TypeRegistry::Register<ProductionBuildingView>("Tolvan.ProductionBuildingView").Base<BuildingView>();
    TypeRegistry::Register<CraftingBuildingView>("Tolvan.CraftingBuildingView").Base<BuildingView>();
    CraftingUi::RegisterType();
    ProductionUi::RegisterType();
    StorageFullBubbleUi::RegisterType();
    FarmBuffUi::RegisterType();
    FarmBuffUiPopupPurchase::RegisterType();
    DraggableFarmBuffUi::RegisterType();
    CraftingBuildingCustomBubble::RegisterType();
    CraftingReadyHoveringBacker::RegisterType();
    FarmBuffBuildingCustomBubble::RegisterType();
}

void RegisterProductionViewHandlers() {
    // The module name carries no "Tolvan." prefix, unlike the type names registered above.
    ObjView::RegisterModules<ProductionBuildingView>("ProductionBuildingView");
    ObjView::RegisterModules<CraftingBuildingView>("CraftingBuildingView");
}

}  // namespace tolvan
