#include "client/ports/LiveSceneViews.h"

#include <vector>

#include "core/Game.h"
#include "engine/scene/Handle.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/views/SceneView.h"

namespace tolvan {

void LiveSceneViews::SceneSyncCompleted() {
    // A view's sync step may spawn or remove views; walk a copy.
    std::vector<engine::Handle<ObjView>> views;
    for (const auto& [objId, view] : ObjViewRegistry::Instance()) views.push_back(view);
    for (auto& view : views) {
        if (view) view->OnSceneSyncCompleted();
    }
}

bool LiveSceneViews::IsFriendsFarm() const { return Game::GameLevel() && Game::GameLevel()->IsFriendsFarm(); }

}  // namespace tolvan
