/*
 * Lists a spawned view in the scene, takes it out again and routes incoming object messages to it.
 * Two lookups meet in the dispatch: the handler table is keyed by message class, the view registry
 * by object id. The scene's view list is separate from that registry; spawning and removal here
 * touch only the list.
 */
#include "world/ObjView.h"

#include <algorithm>
#include <exception>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "world/ObjViewRegistry.h"

namespace tolvan {

void ObjView::InitSpawn(int32_t objectId) {
    objId = objectId;
    Game::ViewsInScene().emplace_back(this);
}

// A view that was not listed is still destroyed and still gets its OnRemove call; the logged error
// does not stop the removal.
void ObjView::Remove(int32_t /*reason*/) {
    auto& views = Game::ViewsInScene();
    const engine::Handle<ObjView> self(this);
    const auto listed = std::find(views.begin(), views.end(), self);
    if (listed == views.end()) {
        engine::Debug::LogErrorFormat("ObjView.Remove: view with id {} was not in the scene's view list", objId);
    } else {
        views.erase(listed);
    }
    engine::Object::Destroy(gameObject());
    OnRemove();
}

void ObjView::Dispatch(const protocol::IModule& message, int32_t objId) {
    const std::string messageText = message.getClassInfo().name;
    // The handler is looked up before the view, so a message class without a handler gives just
    // the warning, whether or not the object exists.
    const ObjViewHandlers::Entry* entry = ObjViewHandlers::Table().Find(message.getClassInfo());
    if (entry == nullptr) {
        engine::Debug::LogWarning("No method handler implemented for module type " + messageText);
        return;
    }
    ObjView* view = ObjViewRegistry::Instance().Get(objId).Get();
    if (view == nullptr) {
        engine::Debug::LogErrorFormat(
            "Error invoking message handling method '{}' but object is null with id {} and incoming message {}",
            entry->methodName, objId, messageText);
        return;
    }
    try {
        if (!entry->invoke(*view, message)) {
            engine::Debug::LogErrorFormat(
                "Error invoking message handling method '{}' on object '{}' with id {} and incoming message {}: the "
                "view is not a {}",
                entry->methodName, view->name(), objId, messageText, entry->viewTypeName);
        }
    } catch (const std::exception& exception) {
        engine::Debug::LogErrorFormat(
            "Error invoking message handling method '{}' on object '{}' with id {} and incoming message {}",
            entry->methodName, view->name(), objId, messageText);
        engine::Debug::LogException(exception);
    }
}

}  // namespace tolvan
