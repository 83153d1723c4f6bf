#include "orders/feature/OrdersTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "orders/records/CargoEntryDesc.h"
#include "orders/records/CargoboardDesc.h"
#include "orders/records/ExpeditionDesc.h"
#include "orders/records/OrderboardDesc.h"
#include "orders/visuals/OrderboardVisualBehaviour.h"

namespace tolvan {

void RegisterOrdersTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<CargoEntry>("Tolvan.CargoEntry").Field("rewards", &CargoEntry::rewards);
    TypeRegistry::Register<OrderboardDesc>("Tolvan.OrderboardDesc")
        .Base<ObjDesc>()
        .Field("resetCooldown", &OrderboardDesc::resetCooldown)
        .Field("completeCooldown", &OrderboardDesc::completeCooldown);
    TypeRegistry::Register<CargoEntryDesc>("Tolvan.CargoEntryDesc")
        .Base<ObjDesc>()
        .Field("entries", &CargoEntryDesc::entries);
    TypeRegistry::Register<CargoboardDesc>("Tolvan.CargoboardDesc").Base<ObjDesc>();
    TypeRegistry::Register<ExpeditionDesc>("Tolvan.ExpeditionDesc")
        .Base<ObjDesc>()
        .Field("sceneGroupDescId", &ExpeditionDesc::sceneGroupDescId);
    TypeRegistry::Register<OrderboardVisualBehaviour>("Tolvan.OrderboardVisualBehaviour").Base<engine::Component>();
}

}  // namespace tolvan
