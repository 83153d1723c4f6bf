#include "world/views/FrontEnd.h"

#include <utility>

#include "avatars/ActorView.h"
#include "avatars/FarmerView.h"
#include "engine/app/Log.h"
#include "net/SystemMessageHandlers.h"
#include "net/TolvanDispatcher.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/SpawnableObjectView.h"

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
    static bool registered = false;
    if (registered) return;
    registered = true;
    // In the order of the view class family (each class registers its view bases first);
    // the classes of later subsystems join here as they arrive: HarvestableObjView,
    // FishableObjView, CoopHarvestableObjView, AdventureCompanionView, FarmCompanionView,
    // NpcView, MinigameActorView between FarmerView and SpawnableObjectView, then
    // QuestObjView, EnemyView, ConstructionSiteView, ChangingRoomView, PlotBuildingView,
    // CraftingBuildingView, ProductionBuildingView, UpgradableBuildingView.
    ObjView::RegisterModules<ActorView>("ActorView");
    ObjView::RegisterModules<FarmerView>("FarmerView");
    ObjView::RegisterModules<SpawnableObjectView>("SpawnableObjectView");
}

void FrontEnd::ConnectObjectViewRoutes() {
    ObjectViewRoutes& routes = TolvanDispatcher::ObjectViews();
    routes.CreateView = [](std::int32_t descId, std::int32_t objId, const protocol::ObjectSpawnModule& state) {
        ObjViewFactory::CreateView(descId, objId, state);
    };
    routes.DestroyView = [](std::int32_t objId, std::int32_t reason) { ObjViewFactory::DestroyView(objId, reason); };
}

}  // namespace tolvan
