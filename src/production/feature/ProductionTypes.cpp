#include "production/feature/ProductionTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/records/FarmBuffDesc.h"

namespace tolvan {

void RegisterProductionTypes() { engine::TypeRegistry::Register<FarmBuffDesc>("Tolvan.FarmBuffDesc").Base<IconDesc>(); }

}  // namespace tolvan
