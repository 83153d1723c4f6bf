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

TolvanDispatcher::TolvanDispatcher() {
    if (InstanceSlot() != nullptr) engine::Debug::LogError("TolvanDispatcher instance not null?");
    InstanceSlot() = this;
    Game::EventBus().Listen<TolvanEvent::OnSceneChange>(this, &TolvanDispatcher::HandleSceneChange);
}

TolvanDispatcher::~TolvanDispatcher() {
    if (InstanceSlot() == this) InstanceSlot() = nullptr;
    Game::EventBus().Unlisten<TolvanEvent::OnSceneChange>(this, &TolvanDispatcher::HandleSceneChange);
    const Flag::Handler loaded(this, &TolvanDispatcher::HandleSceneLoaded);
    for (; armedSceneLoads > 0; --armedSceneLoads) Game::IsSceneLoaded().RemoveHandler(loaded);
}

void TolvanDispatcher::Dispatch(ModulePtr module) {
    if (!module) return;
    if (Game::ProcessNetworkModules()) {
        ProcessModule(*module);
    } else {
        moduleQueue.push_back(std::move(module));
    }
}

void TolvanDispatcher::ProcessModule(const protocol::IModule& module) {
    try {
        if (const auto* objectModule = protocol::moduleCast<protocol::ObjectModule>(&module)) {
            DispatchObjectModule(*objectModule);
            return;
        }
        auto it = handlers.find(&module.getClassInfo());
        if (it == handlers.end()) {
            engine::Debug::LogWarning(std::string("Receiving unhandled network system message of type: ") +
                                      module.getClassName());
            return;
        }
        it->second(module);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Handling network message ") + module.getClassName() +
                                " failed: " + e.what());
    }
}

void TolvanDispatcher::DispatchObjectModule(const protocol::ObjectModule& objectModule) {
    ObjectViewRoutes& routes = ObjectViews();
    if (const auto* spawn = protocol::moduleCast<protocol::ObjectSpawnModule>(&objectModule)) {
        if (routes.CreateView) {
            routes.CreateView(spawn->descId, spawn->objId, *spawn);
        } else {
            engine::Debug::LogWarning(std::string("No view factory for spawn message ") + objectModule.getClassName());
        }
        return;
    }
    if (const auto* remove = protocol::moduleCast<protocol::ObjectRemoveModule>(&objectModule)) {
        if (routes.DestroyView) {
            routes.DestroyView(remove->objId, static_cast<std::int32_t>(remove->reason));
        } else {
            engine::Debug::LogWarning(std::string("No view factory for remove message ") + objectModule.getClassName());
        }
        return;
    }
    if (routes.Dispatch) routes.Dispatch(objectModule, objectModule.objId);
}

void TolvanDispatcher::HandleSceneChange() {
    ++armedSceneLoads;
    Game::IsSceneLoaded().AddHandler(Flag::Handler(this, &TolvanDispatcher::HandleSceneLoaded));
}

void TolvanDispatcher::HandleSceneLoaded() {
    if (armedSceneLoads > 0) --armedSceneLoads;
    ModuleHold::Release();
    // Taken out first: a handler may dispatch again (and must not see its own queue
    // change under it). A replayed message that starts the next scene change turns
    // processing off; what is left then waits, still ahead of anything newer.
    std::deque<ModulePtr> held = std::move(moduleQueue);
    moduleQueue.clear();
    while (!held.empty()) {
        if (!Game::ProcessNetworkModules()) {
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
