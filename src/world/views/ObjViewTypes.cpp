/*
 * Describes the scene's component classes to the engine's type registry: a text name, a base class
 * and, for some, fields reachable by name. One function does it all in a fixed sequence, starting
 * with the design records and going on to the object views, movement behaviours, scene views and
 * camera components. Some classes are described right here, while others do it in their own static
 * RegisterType, called at their place in the sequence.
 */
#include "world/views/ObjViewTypes.h"

#include "avatars/ActorMovementBehaviour.h"
#include "avatars/ActorView.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "buildings/PlaceableAreaView.h"
#include "engine/scene/TypeRegistry.h"
#include "render/CameraBehaviourManager.h"
#include "render/CameraBundleLinker.h"
#include "render/CameraController.h"
#include "render/LevelMoodController.h"
#include "render/PointerInputController.h"
#include "ui/bubbles/ResDropUi.h"
#include "world/views/AdventureView.h"
#include "world/views/AreaView.h"
#include "world/design/DesignRecordTypes.h"
#include "world/views/EmptyView.h"
#include "world/views/FarmExpansionView.h"
#include "world/views/FarmView.h"
#include "world/views/InteractiveObjectView.h"
#include "world/scene/LevelController.h"
#include "world/views/MapExitArea.h"
#include "world/views/MatchmakeTravelPost.h"
#include "world/views/ObjView.h"
#include "world/navigation/RadiusOverride.h"
#include "world/views/ResDropObjView.h"
#include "world/scene/RoomView.h"
#include "world/scene/SceneTransitionClickZone.h"
#include "world/views/SceneView.h"
#include "world/views/SpawnableObjectView.h"

namespace tolvan {

void RegisterObjectViewTypes() {
    // The initializer of a function-local static runs once, and other threads calling meanwhile
    // wait for it. If a registration throws, the static stays uninitialized and the next call
    // starts again from the top. Nothing called inside may call RegisterObjectViewTypes again,
    // since re-entering the initialization is undefined behaviour.
    static const bool registered = [] {
        using engine::TypeRegistry;
        // The records the views are made from.
        RegisterDesignRecordTypes();
        // The text names are literals independent of the C++ identifiers, so renaming a class or
        // member does not change them.
        TypeRegistry::Register<RadiusOverride>("Tolvan.RadiusOverride")
            .Base<engine::Component>()
            .Field("Radius", &RadiusOverride::Radius);
        // The root of the view classes below. Where a class and its base are both registered
        // directly in this function, the base comes first; keep that order when adding one.
        TypeRegistry::Register<ObjView>("Tolvan.ObjView").Base<engine::Component>();
        TypeRegistry::Register<SpawnableObjectView>("Tolvan.SpawnableObjectView")
            .Base<ObjView>()
            .Field("InteractionKeepDistance", &SpawnableObjectView::InteractionKeepDistance);
        TypeRegistry::Register<EmptyView>("Tolvan.EmptyView").Base<SpawnableObjectView>();
        TypeRegistry::Register<InteractiveObjectView>("Tolvan.InteractiveObjectView").Base<SpawnableObjectView>();
        TypeRegistry::Register<ActorView>("Tolvan.ActorView").Base<InteractiveObjectView>();
        // The chain here is FarmerView, ActorView, InteractiveObjectView, SpawnableObjectView,
        // ObjView, with each link naming only its direct base.
        TypeRegistry::Register<FarmerView>("Tolvan.FarmerView").Base<ActorView>();
        TypeRegistry::Register<ResDropObjView>("Tolvan.ResDropObjView").Base<InteractiveObjectView>();
        ResDropUi::RegisterType();
        // Quest areas, client-side trigger circles, travel posts and fenced areas.
        TypeRegistry::Register<AreaView>("Tolvan.AreaView").Base<SpawnableObjectView>();
        MapExitArea::RegisterType();
        MatchmakeTravelPost::RegisterType();
        TypeRegistry::Register<PlaceableAreaView>("Tolvan.PlaceableAreaView").Base<SpawnableObjectView>();
        FarmExpansionView::RegisterType();
        // House rooms and their doors.
        RoomView::RegisterType();
        TypeRegistry::Register<ActorMovementBehaviour>("Tolvan.ActorMovementBehaviour").Base<engine::Component>();
        TypeRegistry::Register<FarmerMovementBehaviour>("Tolvan.FarmerMovementBehaviour")
            .Base<ActorMovementBehaviour>();
        LevelController::RegisterType();
        // Scene views derive straight from ObjView, so they have no part in SpawnableObjectView or
        // its InteractionKeepDistance field.
        TypeRegistry::Register<SceneView>("Tolvan.SceneView").Base<ObjView>();
        TypeRegistry::Register<FarmView>("Tolvan.FarmView").Base<SceneView>();
        TypeRegistry::Register<AdventureView>("Tolvan.AdventureView").Base<SceneView>();
        // The scene's camera set-up and input.
        CameraBundleLinker::RegisterType();
        TypeRegistry::Register<CameraBehaviourManager>("Tolvan.CameraBehaviourManager").Base<engine::Component>();
        TypeRegistry::Register<CameraController>("Tolvan.CameraController").Base<engine::Component>();
        TypeRegistry::Register<PointerInputController>("Tolvan.PointerInputController").Base<engine::Component>();
        TypeRegistry::Register<LevelMoodController>("Tolvan.LevelMoodController").Base<engine::Component>();
        SceneTransitionClickZone::RegisterType();
        // The value itself carries nothing; it gives the static something to hold, and the cast to
        // void below keeps the compiler from warning that it is unused.
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
