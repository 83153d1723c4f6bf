/*
 * Makes the building classes known to the engine by name and connects parts that do not call each
 * other directly. RegisterBuildingsTypes registers records, views, windows and data models, and
 * fills static function hooks through which construction sites reach their repair window and
 * records reach the design database. The hooks look up the front end when they are called, not
 * when they are set, so registration does not need it to exist. RegisterBuildingsViewHandlers is a
 * separate step that ties four of the views to their module names.
 */
#include "buildings/LockedByLevelModelBehavior.h"
#include "buildings/AnimalHouseDataModel.h"
#include "buildings/ObjViewUIProxy.h"
#include "buildings/PlayerCustomizationDataModel.h"
#include "buildings/feature/BuildingsTypes.h"

#include "buildings/BuildingView.h"
#include "buildings/ChangingRoomView.h"
#include "buildings/DecorationBuildingView.h"
#include "buildings/ObjectInteractionPositions.h"
#include "buildings/PlaceableAreaView.h"
#include "buildings/SimpleWorldTextMessage.h"
#include "buildings/UiBuildingView.h"
#include "buildings/UpgradableBuildingView.h"
#include "buildings/animals/AnimalBuildingTypes.h"
#include "buildings/critters/CritterGod.h"
#include "buildings/decorations/DecorationInteractionTypes.h"
#include "buildings/placement/BuildingMover.h"
#include "buildings/placement/PlacementHandler.h"
#include "buildings/plots/PlantingIndicatorUi.h"
#include "buildings/plots/PlotBuildingView.h"
#include "buildings/plots/PlotBuildingVisualBehaviour.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "buildings/sites/ConstructionSprite.h"
#include "buildings/records/TemplateField.h"
#include "buildings/records/BuildingRecordTypes.h"
#include "buildings/records/ConstructionSiteDesc.h"
#include "buildings/records/PlaceableAreaDesc.h"
#include "buildings/ui/BuildingMenuUi.h"
#include "buildings/ui/BuildingMoveButtonUi.h"
#include "buildings/ui/BuildingUpgradeUi.h"
#include "buildings/ui/ConstructionSiteRepairUi.h"
#include "buildings/ui/EnterHomeInteriorConfirmationUi.h"
#include "buildings/ui/RoomDecorationUi.h"
#include "buildings/ui/ToolUpgradeUi.h"
#include "buildings/ui/UiBuildingWindow.h"
#include "buildings/ui/UpgradeBuildingButton.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Each Base call must match the C++ inheritance: UpgradableBuildingView goes through
// UiBuildingView to BuildingView and on to InteractiveObjectView. A base registered in this
// function comes before the types built on it; keep that order when adding a view.
// ConstructionSiteView sits beside BuildingView, not under it.
void RegisterBuildingViewTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<BuildingView>("Tolvan.BuildingView").Base<InteractiveObjectView>();
    TypeRegistry::Register<DecorationBuildingView>("Tolvan.DecorationBuildingView").Base<BuildingView>();
    TypeRegistry::Register<ChangingRoomView>("Tolvan.ChangingRoomView").Base<BuildingView>();
    TypeRegistry::Register<UiBuildingView>("Tolvan.UiBuildingView").Base<BuildingView>();
    TypeRegistry::Register<UpgradableBuildingView>("Tolvan.UpgradableBuildingView").Base<UiBuildingView>();
    TypeRegistry::Register<PlotBuildingView>("Tolvan.PlotBuildingView").Base<BuildingView>();
    // Classes with a RegisterType of their own hold their name and fields themselves; here they
    // only need the call.
    PlotBuildingVisualBehaviour::RegisterType();
    PlantingIndicatorUi::RegisterType();
    TypeRegistry::Register<ConstructionSiteView>("Tolvan.ConstructionSiteView").Base<InteractiveObjectView>();
    ConstructionSprite::RegisterType();
    LockedByLevelModelBehavior::RegisterType();
    ConstructionSiteEffectInfo::RegisterType();
    // C++ cannot list its members at run time, so a field is known to the registry only when it is
    // named here with its member pointer. A new field of these components needs its own entry.
    TypeRegistry::Register<ObjectInteractionPositions>("Tolvan.ObjectInteractionPositions")
        .Base<engine::Component>()
        .Field("Positions", &ObjectInteractionPositions::Positions);
    TypeRegistry::Register<BuildingNpcInteractionSetup>("Tolvan.BuildingNpcInteractionSetup")
        .Base<engine::Component>();
    TypeRegistry::Register<CritterGod>("Tolvan.CritterGod")
        .Base<engine::Component>()
        .FieldWith("CritterTemplate", TemplateField(&CritterGod::CritterTemplate))
        .Field("SpawnAmount", &CritterGod::SpawnAmount)
        .Field("SpawnDistance", &CritterGod::SpawnDistance)
        .Field("SpawnDegreeStart", &CritterGod::SpawnDegreeStart)
        .Field("SpawnDegreeStep", &CritterGod::SpawnDegreeStep)
        .Field("SpawnIgnoreNavmesh", &CritterGod::SpawnIgnoreNavmesh)
        .Field("FollowPlayerDelaySeconds", &CritterGod::FollowPlayerDelaySeconds);
}

}  // namespace

void RegisterBuildingsTypes() {
    using engine::TypeRegistry;
    RegisterBuildingRecordTypes();
    // The sites sit below their repair window: it keeps the list and opens on a site's tap.
    ConstructionSiteView::RepairWindowOpener() = [](ConstructionSiteView& site) {
        ConstructionSiteRepairUi::OpenFor(site);
    };
    // One hook serves both directions: true puts the site on the repair window's list, false takes
    // it off.
    ConstructionSiteView::RepairWindowList() = [](ConstructionSiteView& site, bool listed) {
        listed ? ConstructionSiteRepairUi::AddBuilding(site) : ConstructionSiteRepairUi::RemoveBuilding(site);
    };
    // Gives null while there is no front end, so whoever calls the hook must be ready for a
    // missing building. The shared pointer to const lets the caller hold the record but not change
    // it.
    ConstructionSiteDesc::FindBuilding = [](int32_t descId) -> std::shared_ptr<const BuildingDesc> {
        FrontEnd* front = FrontEnd::Instance();
        return front != nullptr ? front->DesignDB().GetById<BuildingDesc>(descId) : nullptr;
    };
    // The step looked up is itself a CropCycleDesc, so one cycle record can lead to another by its
    // id. As above, the result is null without a front end.
    CropCycleDesc::FindStep = [](int32_t descId) -> std::shared_ptr<const CropCycleDesc> {
        FrontEnd* front = FrontEnd::Instance();
        return front != nullptr ? front->DesignDB().GetById<CropCycleDesc>(descId) : nullptr;
    };
    PlaceableAreaDesc::RegisterType();
    PlacementHandler::RegisterType();
    BuildingMover::RegisterType();
    BuildingMenuUi::RegisterType();
    TypeRegistry::Register<PlaceableAreaView>("Tolvan.PlaceableAreaView").Base<SpawnableObjectView>();
    // Covers the views and the scene components that go with them; areas are registered just above
    // because they derive from SpawnableObjectView instead.
    RegisterBuildingViewTypes();
    UiBuildingWindow::RegisterType();
    BuildingUpgradeUi::RegisterType();
    ConstructionSiteRepairUi::RegisterType();
    RoomDecorationUi::RegisterType();
    BuildingMoveButtonUi::RegisterType();
    EnterHomeInteriorConfirmationUi::RegisterType();
    UpgradeBuildingButton::RegisterType();
    ToolUpgradeUi::RegisterType();
    SimpleWorldTextMessage::RegisterType();
    RegisterAnimalBuildingTypes();
    RegisterDecorationInteractionTypes();
    ObjViewUIProxy::RegisterType();
    // Data models are registered as a type name with a factory, not through the type registry.
    // Each call of the factory makes a new model and hands its ownership to the caller, so two
    // windows need not share one.
    UiBuildingDataModel::RegisterKind(AnimalHouseDataModel::TypeName,
                                      [] { return std::make_unique<AnimalHouseDataModel>(); });
    UiBuildingDataModel::RegisterKind(PlayerCustomizationDataModel::TypeName,
                                      [] { return std::make_unique<PlayerCustomizationDataModel>(); });
}

// The names here are bare, without the "Tolvan." prefix used for the type registry, so the two
// sets of strings are not interchangeable. A view registered as a type gets no module handling
// from that alone: DecorationBuildingView, for one, has a type entry but none here.
void RegisterBuildingsViewHandlers() {
    ObjView::RegisterModules<ChangingRoomView>("ChangingRoomView");
    ObjView::RegisterModules<UpgradableBuildingView>("UpgradableBuildingView");
    ObjView::RegisterModules<PlotBuildingView>("PlotBuildingView");
    ObjView::RegisterModules<ConstructionSiteView>("ConstructionSiteView");
}

}  // namespace tolvan
