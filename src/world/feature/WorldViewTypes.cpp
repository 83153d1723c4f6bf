/*
 * Makes world's view and scene components known in two separate tables. RegisterWorldViewTypes
 * gives classes their "Tolvan." names in the type registry, either inline, with base and fields
 * spelled out, or through the class's own RegisterType. RegisterWorldViewHandlers fills the
 * message-handler table of the object views instead, so a class can appear in both functions, as
 * SpawnableObjectView does.
 */
#include "world/feature/WorldViewTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/navigation/RadiusOverride.h"
#include "world/scene/LevelController.h"
#include "world/scene/RoomView.h"
#include "world/scene/SceneTransitionClickZone.h"
#include "world/views/AdventureView.h"
#include "world/views/AreaView.h"
#include "world/views/FarmExpansionView.h"
#include "world/views/FarmNameSign.h"
#include "world/views/FarmView.h"
#include "world/views/InteractiveObjectView.h"
#include "world/views/MapExitArea.h"
#include "world/views/MatchmakeTravelPost.h"
#include "world/views/ObjView.h"
#include "world/views/QuestObjView.h"
#include "world/views/ResDropObjView.h"
#include "world/views/ResDropUi.h"
#include "world/views/SceneView.h"
#include "world/views/EmptyView.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

// Where a class and its base are both spelled out here, the base comes first: ObjView,
// SpawnableObjectView, InteractiveObjectView, then ResDropObjView. Keep that order when adding a
// class. Records and templates refer to the strings, so renaming one breaks the data that uses it.
void RegisterWorldViewTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<RadiusOverride>("Tolvan.RadiusOverride")
        .Base<engine::Component>()
        .Field("Radius", &RadiusOverride::Radius);
    TypeRegistry::Register<ObjView>("Tolvan.ObjView").Base<engine::Component>();
    TypeRegistry::Register<SpawnableObjectView>("Tolvan.SpawnableObjectView")
        .Base<ObjView>()
        .Field("InteractionKeepDistance", &SpawnableObjectView::InteractionKeepDistance);
    TypeRegistry::Register<EmptyView>("Tolvan.EmptyView").Base<SpawnableObjectView>();
    TypeRegistry::Register<InteractiveObjectView>("Tolvan.InteractiveObjectView").Base<SpawnableObjectView>();
    TypeRegistry::Register<ResDropObjView>("Tolvan.ResDropObjView").Base<InteractiveObjectView>();
    QuestObjView::RegisterType();
    ResDropUi::RegisterType();
    // Quest areas, client-side trigger circles, travel posts and farm expansions.
    TypeRegistry::Register<AreaView>("Tolvan.AreaView").Base<SpawnableObjectView>();
    MapExitArea::RegisterType();
    MatchmakeTravelPost::RegisterType();
    FarmExpansionView::RegisterType();
    FarmNameSign::RegisterType();
    // House rooms and their doors.
    RoomView::RegisterType();
    LevelController::RegisterType();
    TypeRegistry::Register<SceneView>("Tolvan.SceneView").Base<ObjView>();
    TypeRegistry::Register<FarmView>("Tolvan.FarmView").Base<SceneView>();
    TypeRegistry::Register<AdventureView>("Tolvan.AdventureView").Base<SceneView>();
    SceneTransitionClickZone::RegisterType();
}

void RegisterWorldViewHandlers() {
    // Registering a class brings in its view bases first, so ObjView has no line of its own.
    ObjView::RegisterModules<SpawnableObjectView>("SpawnableObjectView");
    ObjView::RegisterModules<QuestObjView>("QuestObjView");
}

}  // namespace tolvan
