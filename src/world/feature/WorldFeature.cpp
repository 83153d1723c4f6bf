#include "world/feature/WorldFeature.h"

#include "core/FeatureRegistry.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "world/feature/WorldConfigRecordTypes.h"
#include "world/feature/WorldRecordTypes.h"
#include "world/scene/LevelAuthoringTypes.h"
#include "world/scene/LevelController.h"
#include "world/scene/RoomsController.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"
#include "world/feature/WorldViewTypes.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

void RegisterWorld(FeatureRegistry& registry) {
    // Types.
    registry.AddTypes(&RegisterWorldRecordTypes);
    registry.AddTypes(&RegisterWorldConfigRecordTypes);
    registry.AddTypes(&RegisterLevelAuthoringTypes);
    registry.AddTypes(&RegisterWorldViewTypes);
    registry.AddTypes(&VisualDB::RegisterTypes);
    registry.AddViewHandlers(&RegisterWorldViewHandlers);
    registry.AddViewHandlers(&ObjViewFactory::ConnectDispatcherRoutes);

    // Object messages other than spawn and remove go to the views, whichever dispatcher
    // receives them and whether or not a front end exists yet.
    TolvanDispatcher::ObjectViews().Dispatch = &ObjView::Dispatch;

    // System-message handlers.

    // Scene hooks.
    // The old scene's views go first, so what their removal opens, queues or reports
    // reaches the features below while those still hold the old scene's state and goes
    // with it.
    registry.AddSceneHooks({.SceneLeft = [] {
        ObjViewRegistry::Instance().DestroyAllViews();
        RoomsController::OnSceneLeft();
        LevelController::IsInitialized().Unset();
    }});

    (void)registry;
}

}  // namespace tolvan
