#include "world/frontend/FrontEnd.h"

#include <utility>

#include "core/FeatureRegistry.h"
#include "engine/app/Log.h"
#include "net/SystemMessageHandlers.h"
#include "net/dispatch/TolvanDispatcher.h"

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
    // The one dispatcher of incoming messages; the system-message handlers register on it
    // and read the start cinematic from this front end's visual database.
    auto dispatcher = std::make_shared<::tolvan::TolvanDispatcher>();
    slot->dispatcher = dispatcher;
    slot->AttachDispatcher(dispatcher,
                           SystemMessageHandlers::AttachTo(dispatcher.get(), [visual = slot->visualDB] {
                               return visual->StartCinematicSceneName;
                           }));
    engine::Debug::Log("<color=#80FF80>Frontend instance created!</color>");
    return *slot;
}

FrontEnd* FrontEnd::Instance() { return InstanceSlot().get(); }

void FrontEnd::Destroy() { InstanceSlot().reset(); }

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

}  // namespace tolvan
