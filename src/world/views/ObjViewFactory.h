#pragma once

// Turns the server's spawn and remove messages into views: builds the scene object and the
// view component named by the object's design record, registers it under the object id and
// runs the spawn hooks; tears views down again. Stateless apart from remembering which
// missing view classes it has reported.

#include <cstdint>
#include <memory>

#include "engine/scene/Handle.h"

namespace tolvan::protocol {
class ObjectSpawnModule;
}

namespace tolvan {

class DesignDB;
class ObjDesc;
class ObjView;

class ObjViewFactory {
public:
    // The server spawn. A live object id gets OnStateSync only (a different desc id is
    // logged and otherwise ignored: a changed model needs a removal first); an unknown desc
    // id is logged and yields none.
    static engine::Handle<ObjView> CreateView(int32_t descId, int32_t objectId,
                                              const protocol::ObjectSpawnModule& state);
    // Creation from a record. A record whose view class is not among the registered types
    // (a class of a later subsystem) is logged once per class and skipped. With an editor
    // database the view is returned unregistered and without hooks.
    static engine::Handle<ObjView> CreateView(const std::shared_ptr<ObjDesc>& objDesc, int32_t objectId,
                                              const protocol::ObjectSpawnModule& state,
                                              const DesignDB* editorDesignDb = nullptr);
    // The server removal: unregisters the id and removes its view; an id without view is
    // logged.
    static void DestroyView(int32_t objectId, int32_t reason);
    // The removal of a view already taken off the registry (an empty handle is logged, as
    // for an id without view).
    static void RemoveUnregistered(const engine::Handle<ObjView>& view, int32_t reason);

    // The next spawn of a missing view class is reported again, as in a fresh process.
    static void ForgetReportedViewClasses();

    // Points the dispatcher's spawn and remove routes at this factory. The world feature
    // registers it among the object-view registrations, which the front end runs.
    static void ConnectDispatcherRoutes();
};

}  // namespace tolvan
