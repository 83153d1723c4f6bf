#pragma once

// The client's dispatcher of incoming modules. Messages about one world object (the
// ObjectModule family) go to the object views; every other message goes to the system
// handler registered for its exact class. While ModuleHold holds them (a scene change is
// running) everything is held back in arrival order and replayed once the new
// scene has loaded. Created once, by the front end. Main thread only.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/ModuleHandler.h"
#include "engine/app/Log.h"
#include "net/dispatch/IDispatcher.h"

namespace tolvan::protocol {
class ObjectModule;
class ObjectRemoveModule;
class ObjectSpawnModule;
}  // namespace tolvan::protocol

namespace tolvan {

// Where world-object messages go: the view factory (spawn, remove) and the views (all
// others). The world model sets the factory routes; the world feature's registration sets
// Dispatch, so object messages reach the views from start-up on.
struct ObjectViewRoutes {
    std::function<void(std::int32_t descId, std::int32_t objId, const protocol::ObjectSpawnModule& state)> CreateView;
    std::function<void(std::int32_t objId, std::int32_t reason)> DestroyView;
    std::function<void(const protocol::IModule& module, std::int32_t objId)> Dispatch;
};

class TolvanDispatcher : public IDispatcher, public std::enable_shared_from_this<TolvanDispatcher> {
public:
    // The one dispatcher of the client (the newest one), or nullptr.
    static TolvanDispatcher* Instance();

    // The routes of world-object messages, shared by every dispatcher.
    static ObjectViewRoutes& ObjectViews();

    TolvanDispatcher();
    ~TolvanDispatcher() override;
    TolvanDispatcher(const TolvanDispatcher&) = delete;
    TolvanDispatcher& operator=(const TolvanDispatcher&) = delete;

    // One handler per class; a second one is logged and the first kept.
    template <class TModule, class Handler = HandleMessage<TModule>>
    void AddSystemMessageHandler(Handler handler) {
        Add(&TModule::kInfo, ModuleHandler::Of<TModule>(std::move(handler)));
    }
    // The same for a handler that takes the module as sent, for the handlers the features add.
    void AddSystemMessageHandler(const protocol::ClassInfo* info, HandleMessage<protocol::IModule> handler) {
        Add(info, ModuleHandler::Of<protocol::IModule>(std::move(handler)));
    }
    // A handler as the feature registry keeps it.
    void AddSystemMessageHandler(const protocol::ClassInfo* info, ModuleHandler handler) {
        Add(info, std::move(handler));
    }
    bool HasSystemMessageHandler(const protocol::ClassInfo& info) const { return handlers.contains(&info); }

    // At once while processing is on; otherwise held back.
    void Dispatch(ModulePtr module) override;

    // Routes one module; a handler's failure is logged and goes no further.
    void ProcessModule(const protocol::IModule& module);
    void DispatchObjectModule(const protocol::ObjectModule& objectModule);

    // On every scene change: replay once the scene-loaded flag is next set.
    void HandleSceneChange();
    // Processing back on, then the held modules in arrival order.
    void HandleSceneLoaded();

    std::size_t QueuedModules() const { return moduleQueue.size(); }
    // Drops what is held back, for a new connection: messages of the old one must not
    // reach the scene the new one builds.
    void ClearHeldModules() { moduleQueue.clear(); }

    // Where a module goes: to a system handler, or as a world-object message to the views.
    enum class Route { System, Object, Spawn, Remove };

private:
    void DispatchObject(Route route, const protocol::ObjectModule& objectModule);
    static void CreateView(const protocol::ObjectSpawnModule& spawn);
    static void DestroyView(const protocol::ObjectRemoveModule& remove);

    void Add(const protocol::ClassInfo* info, ModuleHandler handler) {
        if (!handler) {
            engine::Debug::LogError(std::string("Adding an empty system handler for module: ") + info->name);
            return;
        }
        if (handlers.contains(info)) {
            engine::Debug::LogError(std::string("Adding system handler twice for module: ") + info->name);
            return;
        }
        handlers.emplace(info, std::move(handler));
    }

    std::unordered_map<const protocol::ClassInfo*, ModuleHandler> handlers;
    std::deque<ModulePtr> moduleQueue;
    int armedSceneLoads = 0;
};

}  // namespace tolvan
