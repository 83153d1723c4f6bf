#include "buildings/PlaceableAreaView.h"

#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void PlaceableAreaDesc::RegisterType() {
    engine::TypeRegistry::Register<PlaceableAreaDesc>("Tolvan.PlaceableAreaDesc")
        .Base<SpawnableDynamicFenceDesc>()
        .Field("size", &PlaceableAreaDesc::size);
}

void PlaceableAreaView::OnSpawn(const protocol::ObjectSpawnModule& state) {
    SpawnableObjectView::OnSpawn(state);
    if (PlaceableAreaDesc* desc = AreaDesc()) desc->RegisterDynamicFence(transform()->position(), desc->size);
}

void PlaceableAreaView::OnRemove() {
    SpawnableObjectView::OnRemove();
    if (PlaceableAreaDesc* desc = AreaDesc()) {
        desc->ClearDynamicFence();
        desc->UnregisterDynamicFence();
    }
}

}  // namespace tolvan
