#pragma once

// The client's dispatcher of incoming modules. Messages about one world object (the
// ObjectModule family) go to the object views; every other message goes to the system
// handler registered for its exact class. While ModuleHold holds them (a scene change is
// running) everything is held back in arrival order and replayed once the new
// scene has loaded. Created once, by the front end. Main thread only.

#include <array>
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

    void Add(const protocol::ClassInfo* info, ModuleHandler handler);

    // What routing found for a class the last time one of its modules came: its route
    // and, for a system message, its handler (nullptr while it has none). A stream is a
    // few classes again and again; each of them then takes one look here, not a walk up
    // its bases and a hash lookup. Slots go by the class's id; a class that shares its
    // slot with another one is only looked up again.
    struct KnownClass {
        const protocol::ClassInfo* info = nullptr;
        const ModuleHandler* handler = nullptr;
        Route route = Route::System;
    };
    static constexpr std::size_t kKnownClasses = 256;
    static KnownClass& SlotOf(std::array<KnownClass, kKnownClasses>& known, const protocol::ClassInfo& info) {
        return known[info.unsignedId() & (kKnownClasses - 1)];
    }
    const KnownClass& Known(const protocol::ClassInfo& info) {
        const KnownClass& slot = SlotOf(known, info);
        return slot.info == &info ? slot : Learn(info);
    }
    const KnownClass& Learn(const protocol::ClassInfo& info);
    // A module without a system handler: a world-object message, or one nobody handles.
    void RouteWithoutHandler(Route route, const protocol::IModule& module);

    // Handlers stay where they were added (the map keeps its nodes), so the slots can
    // point at them.
    std::unordered_map<const protocol::ClassInfo*, ModuleHandler> handlers;
    std::array<KnownClass, kKnownClasses> known{};
    // The hold's switch, read for every module; it stays at one address.
    const bool& processing;
    std::deque<ModulePtr> moduleQueue;
    int armedSceneLoads = 0;
};

}  // namespace tolvan
