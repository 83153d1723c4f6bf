#include "world/views/FrontEnd.h"

#include <utility>

#include "core/FeatureRegistry.h"
#include "engine/app/Log.h"
#include "net/SystemMessageHandlers.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "world/views/ObjViewFactory.h"

namespace tolvan {

namespace {
std::unique_ptr<FrontEnd>& InstanceSlot() {
    static std::unique_ptr<FrontEnd> instance;
    return instance;
}
}  // namespace

FrontEnd::FrontEnd(std::shared_ptr<::tolvan::VisualDB> visualDB_)
    : visualDB(std::move(visualDB_)), designDB(std::make_unique<::tolvan::DesignDB>()) {
    if (!visualDB) {
        engine::Debug::LogError("FrontEnd: created without a visual database; using an empty one");
        visualDB = std::make_shared<::tolvan::VisualDB>();
    }
    RegisterObjectViewHandlers();
}

FrontEnd& FrontEnd::Create(std::shared_ptr<::tolvan::VisualDB> visualDB) {
    std::unique_ptr<FrontEnd>& slot = InstanceSlot();
    if (slot) {
        engine::Debug::LogError("FrontEnd.Create called a second time; keeping the first front end");
        return *slot;
    }
    slot.reset(new FrontEnd(std::move(visualDB)));
    // The one dispatcher of incoming messages; the system-message handlers register on it,
    // and spawn and remove messages go to the view factory.
    slot->dispatcher = std::make_shared<::tolvan::TolvanDispatcher>();
    ConnectObjectViewRoutes();
    SystemMessageHandlers::AttachTo(*slot);
    engine::Debug::Log("<color=#80FF80>Frontend instance created!</color>");
    return *slot;
}

FrontEnd* FrontEnd::Instance() { return InstanceSlot().get(); }

void FrontEnd::AttachDispatcher(std::shared_ptr<::tolvan::TolvanDispatcher> dispatcher_,
                                std::shared_ptr<::tolvan::SystemMessageHandlers> systemMessageHandlers_) {
    dispatcher = std::move(dispatcher_);
    systemMessageHandlers = std::move(systemMessageHandlers_);
}

void FrontEnd::RegisterObjectViewHandlers() {
    // Each feature adds its view classes in the feature table's order, and registering a
    // class registers its view bases first, so every handler of a base is in the table
    // before a derived class could be refused as its duplicate.
    FeatureRegistry::Instance().RunViewHandlerRegistrations();
}

void FrontEnd::ConnectObjectViewRoutes() {
    ObjectViewRoutes& routes = TolvanDispatcher::ObjectViews();
    routes.CreateView = [](std::int32_t descId, std::int32_t objId, const protocol::ObjectSpawnModule& state) {
        ObjViewFactory::CreateView(descId, objId, state);
    };
    routes.DestroyView = [](std::int32_t objId, std::int32_t reason) { ObjViewFactory::DestroyView(objId, reason); };
}

}  // namespace tolvan
