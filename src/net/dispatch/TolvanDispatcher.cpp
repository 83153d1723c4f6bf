/*
 * Processes each incoming module at once, or queues it while the hold is on. Processing finds the
 * class in a small slot table that remembers its route and handler: world-object messages go out
 * through the object view routes, others to their registered handler, and those without one are
 * logged. A scene change arms a scene-loaded handler, which lifts the hold and replays the queue.
 */
#include "net/dispatch/TolvanDispatcher.h"

#include <exception>
#include <utility>

#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "net/dispatch/ModuleHold.h"
#include "protocol/ObjectModule.h"
#include "protocol/ObjectRemoveModule.h"
#include "protocol/ObjectSpawnModule.h"

namespace tolvan {

namespace {
TolvanDispatcher*& InstanceSlot() {
    static TolvanDispatcher* instance = nullptr;
    return instance;
}
}  // namespace

TolvanDispatcher* TolvanDispatcher::Instance() { return InstanceSlot(); }

ObjectViewRoutes& TolvanDispatcher::ObjectViews() {
    static ObjectViewRoutes routes;
    return routes;
}

// The reference is bound once to the hold's switch, so a later Hold or Release shows here without
// a call. A second dispatcher is logged as an error but still takes over the slot.
TolvanDispatcher::TolvanDispatcher() : processing(ModuleHold::Switch()) {
    if (InstanceSlot() != nullptr) engine::Debug::LogError("TolvanDispatcher instance not null?");
    InstanceSlot() = this;
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &TolvanDispatcher::HandleSceneChange);
}

// Only the current instance empties the slot, so destroying an older dispatcher leaves a newer one
// in place. Scene changes still waiting for their load have each left a handler on the flag that
// points at this object: two of them waiting mean two removals.
TolvanDispatcher::~TolvanDispatcher() {
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &TolvanDispatcher::HandleSceneChange);
    const Flag::Handler loaded(this, &TolvanDispatcher::HandleSceneLoaded);
    for (; armedSceneLoads > 0; --armedSceneLoads) Game::IsSceneLoaded().RemoveHandler(loaded);
}

// A module processed at once is gone when this call is over, so a handler has to copy what it
// wants to keep.
void TolvanDispatcher::Dispatch(ModulePtr module) {
    if (!module) return;
    if (processing) {
        ProcessModule(*module);
    } else {
        moduleQueue.push_back(std::move(module));
    }
}

namespace {

using Route = TolvanDispatcher::Route;

// One walk up the class's bases tells every kind apart; a spawn and a remove are both
// world-object messages, and sit below ObjectModule, so they are met first.

// Out of line, so the routing of every module keeps a short frame.
[[gnu::noinline]] void LogHandlerFailure(const protocol::IModule& module, const std::exception& e) {
    engine::Debug::LogError(std::string("Handling network message ") + module.getClassName() + " failed: " + e.what());
}

// A class derived from ObjectSpawnModule matches on the second step and gives Spawn before the
// walk gets to ObjectModule. A class with none of the three among its bases runs out at null and
// gives System.
Route RouteOf(const protocol::ClassInfo& info) {
    for (const protocol::ClassInfo* c = &info; c != nullptr; c = c->base) {
        if (c == &protocol::ObjectSpawnModule::kInfo) return Route::Spawn;
        if (c == &protocol::ObjectRemoveModule::kInfo) return Route::Remove;
        if (c == &protocol::ObjectModule::kInfo) return Route::Object;
    }
    return Route::System;
}

}  // namespace

// Refusing an empty handler here lets ProcessModule call whatever handler a slot points at without
// testing it again.
void TolvanDispatcher::Add(const protocol::ClassInfo* info, ModuleHandler handler) {
    if (!handler) {
        engine::Debug::LogError(std::string("Adding an empty system handler for module: ") + info->name);
        return;
    }
    if (handlers.contains(info)) {
        engine::Debug::LogError(std::string("Adding system handler twice for module: ") + info->name);
        return;
    }
    handlers.emplace(info, std::move(handler));
    // The class may have come before, unhandled then.
    if (KnownClass& slot = SlotOf(known, *info); slot.info == info) slot = {};
}

// Overwrites whichever class held the slot. Ids 5 and 261 both land in slot 5 (261 & 255 = 5), so
// two such classes arriving in turn are learned anew each time, with the same result.
const TolvanDispatcher::KnownClass& TolvanDispatcher::Learn(const protocol::ClassInfo& info) {
    KnownClass& slot = SlotOf(known, info);
    slot.info = &info;
    slot.route = RouteOf(info);
    slot.handler = nullptr;
    // Handlers are looked up for system messages only; one registered for a world-object class is
    // not consulted.
    if (slot.route == Route::System) {
        if (auto it = handlers.find(&info); it != handlers.end()) slot.handler = &it->second;
    }
    return slot;
}

// A std::exception from a handler or view route stops here, so one failing message does not end
// the replay loop in HandleSceneLoaded.
void TolvanDispatcher::ProcessModule(const protocol::IModule& module) {
    try {
        const KnownClass& known = Known(module.getClassInfo());
        if (known.handler != nullptr) {
            (*known.handler)(module);
        } else {
            RouteWithoutHandler(known.route, module);
        }
    } catch (const std::exception& e) {
        LogHandlerFailure(module, e);
    }
}

void TolvanDispatcher::RouteWithoutHandler(Route route, const protocol::IModule& module) {
    // The downcast holds because RouteOf gives a route other than System only to classes of the
    // ObjectModule family.
    if (route != Route::System) return DispatchObject(route, static_cast<const protocol::ObjectModule&>(module));
    engine::Debug::LogWarning(std::string("Receiving unhandled network system message of type: ") +
                              module.getClassName());
}

void TolvanDispatcher::DispatchObjectModule(const protocol::ObjectModule& objectModule) {
    DispatchObject(RouteOf(objectModule.getClassInfo()), objectModule);
}

void TolvanDispatcher::DispatchObject(Route route, const protocol::ObjectModule& objectModule) {
    switch (route) {
        case Route::Spawn: return CreateView(static_cast<const protocol::ObjectSpawnModule&>(objectModule));
        case Route::Remove: return DestroyView(static_cast<const protocol::ObjectRemoveModule&>(objectModule));
        default: break;
    }
    // With no Dispatch route set the message is dropped without a log line, unlike a spawn or
    // remove, which warns.
    if (const auto& dispatch = ObjectViews().Dispatch) dispatch(objectModule, objectModule.objId);
}

void TolvanDispatcher::CreateView(const protocol::ObjectSpawnModule& spawn) {
    if (const auto& create = ObjectViews().CreateView) {
        create(spawn.descId, spawn.objId, spawn);
    } else {
        engine::Debug::LogWarning(std::string("No view factory for spawn message ") + spawn.getClassName());
    }
}

void TolvanDispatcher::DestroyView(const protocol::ObjectRemoveModule& remove) {
    if (const auto& destroy = ObjectViews().DestroyView) {
        destroy(remove.objId, static_cast<std::int32_t>(remove.reason));
    } else {
        engine::Debug::LogWarning(std::string("No view factory for remove message ") + remove.getClassName());
    }
}

void TolvanDispatcher::HandleSceneChange() {
    ++armedSceneLoads;
    Game::IsSceneLoaded().AddHandler(Flag::Handler(this, &TolvanDispatcher::HandleSceneLoaded));
}

void TolvanDispatcher::HandleSceneLoaded() {
    if (armedSceneLoads > 0) --armedSceneLoads;
    // Has to come before the loop below, which tests the switch ahead of each module and would
    // otherwise put everything back.
    ModuleHold::Release();
    // Taken out first: a handler may dispatch again (and must not see its own queue
    // change under it). A replayed message that starts the next scene change turns
    // processing off; what is left then waits, still ahead of anything newer.
    std::deque<ModulePtr> held = std::move(moduleQueue);
    moduleQueue.clear();
    while (!held.empty()) {
        // Example: A, B and C are held, and A's handler starts a scene change, after which D
        // arrives and is queued. B and C are still in held, D is appended behind them, and the
        // queue becomes B, C, D.
        if (!processing) {
            held.insert(held.end(), std::make_move_iterator(moduleQueue.begin()),
                        std::make_move_iterator(moduleQueue.end()));
            moduleQueue = std::move(held);
            return;
        }
        ModulePtr module = std::move(held.front());
        held.pop_front();
        ProcessModule(*module);
    }
}

}  // namespace tolvan
