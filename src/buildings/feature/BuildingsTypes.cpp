#include "buildings/ObjViewUIProxy.h"
#include "buildings/feature/BuildingsTypes.h"

#include "buildings/BuildingView.h"
#include "buildings/ChangingRoomView.h"
#include "buildings/DecorationBuildingView.h"
#include "buildings/ObjectInteractionPositions.h"
#include "buildings/PlaceableAreaView.h"
#include "buildings/SimpleWorldTextMessage.h"
#include "buildings/UiBuildingView.h"
#include "buildings/UpgradableBuildingView.h"
#include "buildings/records/BuildingRecordTypes.h"
#include "buildings/records/PlaceableAreaDesc.h"
#include "buildings/ui/UiBuildingWindow.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

void RegisterBuildingViewTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BuildingView>("Tolvan.BuildingView").Base<InteractiveObjectView>();
    TypeRegistry::Register<DecorationBuildingView>("Tolvan.DecorationBuildingView").Base<BuildingView>();
    TypeRegistry::Register<ChangingRoomView>("Tolvan.ChangingRoomView").Base<BuildingView>();
    TypeRegistry::Register<UiBuildingView>("Tolvan.UiBuildingView").Base<BuildingView>();
    TypeRegistry::Register<UpgradableBuildingView>("Tolvan.UpgradableBuildingView").Base<UiBuildingView>();
    TypeRegistry::Register<ObjectInteractionPositions>("Tolvan.ObjectInteractionPositions")
        .Base<engine::Component>()
        .Field("Positions", &ObjectInteractionPositions::Positions);
    TypeRegistry::Register<BuildingNpcInteractionSetup>("Tolvan.BuildingNpcInteractionSetup")
        .Base<engine::Component>();
}

}  // namespace

void RegisterBuildingsTypes() {
    using engine::TypeRegistry;
    RegisterBuildingRecordTypes();
    PlaceableAreaDesc::RegisterType();
    TypeRegistry::Register<PlaceableAreaView>("Tolvan.PlaceableAreaView").Base<SpawnableObjectView>();
    RegisterBuildingViewTypes();
    UiBuildingWindow::RegisterType();
    SimpleWorldTextMessage::RegisterType();
    ObjViewUIProxy::RegisterType();
}

void RegisterBuildingsViewHandlers() {
    ObjView::RegisterModules<ChangingRoomView>("ChangingRoomView");
    ObjView::RegisterModules<UpgradableBuildingView>("UpgradableBuildingView");
}

}  // namespace tolvan
