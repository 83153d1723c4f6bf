#pragma once

// The base of every view of a scene object that the server spawns: its object id, its
// place in the scene's view list and the dispatch of object messages to the handler
// methods the view classes register (see ObjViewHandlers).

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "protocol/IModule.h"
#include "world/ObjViewHandlers.h"

namespace tolvan {

class ObjView : public engine::Component {
public:
    // How a view leaves the scene (the server's remove reasons).
    static constexpr int32_t HARD_REMOVE = 0;
    static constexpr int32_t SOFT_REMOVE = 1;

    // The object id the server gave this object; -1 before the spawn.
    int32_t objId = -1;

    // The spawn step of the view factory: takes the object id and lists the view in
    // `Game.ViewsInScene`.
    void InitSpawn(int32_t objectId);

    // Called once the server has sent the whole scene.
    virtual void OnSceneSyncCompleted() {}

    // The base removal: leaves the scene's view list (an error when it was not listed),
    // destroys the scene object and runs the removal hook.
    virtual void Remove(int32_t reason);

    // Registers the handlers of one view class (its static RegisterHandlers) in the
    // process-wide table. Mismatched bindings are logged and left out; a duplicate
    // handler raises "Duplicate message handler".
    template <typename View>
    static void RegisterModules(std::string_view viewTypeName) {
        ObjViewHandlers::Registrar<View> registrar(ObjViewHandlers::Table(), viewTypeName);
        View::RegisterHandlers(registrar);
    }

    // Hands an object message to the handler registered for its exact class, on the view
    // registered under `objId`. Missing handler, missing view, a view of another class
    // and an exception from the handler are logged; nothing propagates.
    static void Dispatch(const protocol::IModule& message, int32_t objId);

protected:
    // Runs after the base removal.
    virtual void OnRemove() {}
};

}  // namespace tolvan
