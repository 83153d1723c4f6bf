#include "buildings/feature/BuildingsTypes.h"

#include "buildings/records/BuildingDesc.h"
#include "buildings/records/PlaceableAreaDesc.h"
#include "buildings/PlaceableAreaView.h"
#include "buildings/SimpleWorldTextMessage.h"
#include "buildings/ui/UiBuildingWindow.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

void RegisterBuildingsTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BuildingDesc>("Tolvan.BuildingDesc").Base<PersistableObjectDesc>();
    PlaceableAreaDesc::RegisterType();
    TypeRegistry::Register<PlaceableAreaView>("Tolvan.PlaceableAreaView").Base<SpawnableObjectView>();
    UiBuildingWindow::RegisterType();
    SimpleWorldTextMessage::RegisterType();
}

}  // namespace tolvan
