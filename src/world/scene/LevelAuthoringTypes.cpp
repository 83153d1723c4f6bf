/*
 * Registers the level-authoring components under their "Tolvan." names, giving each its base type
 * and, for some, the fields that can be reached by name. All of it runs inside the initialiser of
 * one local static, so repeated calls have no further effect.
 */
#include "world/scene/LevelAuthoringTypes.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/scene/ClusterDebugHelper.h"
#include "world/scene/ClusterDynamicObjectLayer.h"
#include "world/scene/ClusterRoot.h"
#include "world/views/ObjectAttachmentTester.h"
#include "world/navigation/PointsArea.h"
#include "world/navigation/PolyPoint.h"

namespace tolvan {

void RegisterLevelAuthoringTypes() {
    // The language runs this initialiser once, even when threads make the first call together;
    // later calls skip the whole lambda.
    static const bool registered = [] {
        using engine::TypeRegistry;
        // The area types are registered from the base down, so each Base names a type that is
        // already registered. Keep that order when adding one.
        TypeRegistry::Register<BaseArea>("Tolvan.BaseArea").Base<engine::Component>();
        TypeRegistry::Register<PointsArea>("Tolvan.PointsArea").Base<BaseArea>();
        TypeRegistry::Register<BezierArea>("Tolvan.BezierArea")
            .Base<PointsArea>()
            .Field("minAngle", &BezierArea::minAngle)
            .Field("minDistance", &BezierArea::minDistance)
            .Field("segments", &BezierArea::segments);
        // Lists only the fields this type adds; the three angle, distance and segment fields are
        // given with BezierArea.
        TypeRegistry::Register<ClipperArea>("Tolvan.ClipperArea")
            .Base<BezierArea>()
            .Field("GapThreshold", &ClipperArea::GapThreshold)
            .Field("addSteinerPoints", &ClipperArea::addSteinerPoints)
            .Field("steinerPointDistance", &ClipperArea::steinerPointDistance)
            .Field("steepness", &ClipperArea::steepness);
        TypeRegistry::Register<PolyPoint>("Tolvan.PolyPoint").Base<engine::Component>();
        // No field is given here, so this registration does not expose Details by name.
        TypeRegistry::Register<ClusterRoot>("Tolvan.ClusterRoot").Base<engine::Component>();
        TypeRegistry::Register<ClusterDynamicObjectLayer>("Tolvan.ClusterDynamicObjectLayer").Base<engine::Component>();
        TypeRegistry::Register<ClusterDebugHelper>("Tolvan.ClusterDebugHelper").Base<engine::Component>();
        TypeRegistry::Register<ObjectAttachmentTester>("Tolvan.ObjectAttachmentTester")
            .Base<engine::Component>()
            .Field("ObjectsToSpawn", &ObjectAttachmentTester::ObjectsToSpawn)
            .Field("DemoMode", &ObjectAttachmentTester::DemoMode);
        // The value only gives the static something to hold; the registrations are the point.
        return true;
    }();
    (void)registered;
}

}  // namespace tolvan
