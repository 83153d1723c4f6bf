/*
 * Takes a spawn from a desc id to a live view: an object id already in the registry gets a state
 * sync, otherwise the design database supplies the record, the record names the view class, and
 * that component is added to a model or a bare scene object. The new view is registered first,
 * then gets OnSpawn and OnStateSync in that order. Removal takes the id off the registry before
 * the view's own Remove runs. When no view can be made, the result is an empty handle.
 */
#include "world/views/ObjViewFactory.h"

#include <set>
#include <string>
#include <typeindex>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCast.h"
#include "engine/scene/TypeRegistry.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/ObjectSpawnModule.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"
#include "world/records/SceneDesc.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {

namespace {

std::string DescClassName(const ObjDesc& desc) {
    // typeid on the reference gives the record's actual derived class; one that is not registered
    // falls back to the language's own type name.
    const engine::TypeInfo* type = engine::TypeRegistry::Find(std::type_index(typeid(desc)));
    return type != nullptr ? type->fullName() : typeid(desc).name();
}

// The view classes already reported missing; a farm holds many objects of one such class.
std::set<std::string, std::less<>>& ReportedViewClasses() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

// The view class of a record, or nullptr when it has none that can be built (logged; a
// class that is not built at all only once per class).
const engine::TypeInfo* ViewClassOf(const ObjDesc& desc) {
    const std::string viewType = desc.ViewType();
    const engine::TypeInfo* type = engine::TypeRegistry::Find(viewType);
    if (type == nullptr || !type->isComponent()) {
        // insert reports true only for a name not yet in the set, so 200 spawns of one missing
        // class log a single line.
        if (ReportedViewClasses().insert(viewType).second) {
            engine::Debug::LogErrorFormat(
                "No view class '{}' for objects of {} (first: '{}'); their spawns are skipped",
                viewType.empty() ? std::string("none") : viewType, DescClassName(desc), desc.name);
        }
        return nullptr;
    }
    // A registered component that is not an ObjView is logged on each spawn, unlike a missing
    // class.
    if (!type->IsSubclassOf(engine::TypeRegistry::Of<ObjView>())) {
        engine::Debug::LogError("Error creating view for type " + DescClassName(desc) + " with view type: " + viewType);
        return nullptr;
    }
    return type;
}

// Picks the object by priority: the override model for this spawn state, then the record's own
// model, then an empty object carrying the record's name. It does not return null for want of a
// model, so the caller can add the view component directly.
engine::GameObject* ChooseSceneObject(const ObjDesc& desc, const protocol::ObjectSpawnModule& state) {
    engine::GameObject* object = nullptr;
    if (const auto* spawnable = dynamic_cast<const SpawnableObjectDesc*>(&desc)) {
        object = spawnable->GetOverrideModel(state);
        if (object == nullptr && !spawnable->Model.empty()) object = spawnable->Model.Instantiate();
    } else if (dynamic_cast<const SceneDesc*>(&desc) != nullptr) {
        engine::Debug::Log("Spawned scene: " + desc.name);
    } else {
        // Logged but not fatal: such a record still gets the empty object below.
        engine::Debug::LogError("Spawned non-spawnable: " + desc.name);
    }
    return object != nullptr ? object : engine::GameObject::Create(desc.name);
}

}  // namespace

engine::Handle<ObjView> ObjViewFactory::CreateView(int32_t descId, int32_t objectId,
                                                   const protocol::ObjectSpawnModule& state) {
    if (engine::Handle<ObjView> existing = ObjViewRegistry::Instance().GetView(objectId)) {
        // If object 40 was spawned with desc 7 and a spawn now names desc 9, the view stays on 7
        // and still receives the new state.
        if (existing->DescId() != descId) {
            engine::Debug::LogWarningFormat(
                "Spawn of object {} names desc {} but its view shows desc {}; kept as a state sync of that view",
                objectId, descId, existing->DescId());
        }
        existing->OnStateSync(state);
        return existing;
    }
    FrontEnd* frontEnd = FrontEnd::Instance();
    // Without a front end there is no database to ask, which ends in the same error as an unknown
    // desc id.
    std::shared_ptr<ObjDesc> desc = frontEnd != nullptr ? frontEnd->DesignDB().GetById(descId) : nullptr;
    if (!desc) {
        engine::Debug::LogError("Could not find object with descId '" + std::to_string(descId) +
                                "' in DesignDb for spawnModuleType " + state.getClassInfo().name);
        return {};
    }
    return CreateView(desc, objectId, state, nullptr);
}

engine::Handle<ObjView> ObjViewFactory::CreateView(const std::shared_ptr<ObjDesc>& objDesc, int32_t objectId,
                                                   const protocol::ObjectSpawnModule& state,
                                                   const DesignDB* editorDesignDb) {
    if (!objDesc) return {};
    // Settled before any scene object is made, so a skipped spawn leaves nothing behind in the
    // scene.
    const engine::TypeInfo* viewClass = ViewClassOf(*objDesc);
    if (viewClass == nullptr) return {};
    engine::GameObject* object = ChooseSceneObject(*objDesc, state);
    auto* view = engine::ObjectCast<ObjView>(object->AddComponent(viewClass->fullName()));
    if (view == nullptr) {
        // The object was made only to carry the view, so it is taken away again at once when the
        // component cannot be used as one.
        engine::Object::DestroyImmediate(object);
        return {};
    }
    // Must precede the hooks: until it is set, DescId() returns 0 and the view has no record to
    // read.
    view->ObjDesc = objDesc;
    if (editorDesignDb != nullptr) return view;
    // Registered ahead of the hooks, so code they run can already find the view by its object id,
    // and Dispatch can reach it.
    ObjViewRegistry::Instance().RegisterView(objectId, view);
    view->OnSpawn(state);
    view->OnStateSync(state);
    return view;
}

void ObjViewFactory::DestroyView(int32_t objectId, int32_t reason) {
    // Fetched before unregistering, since the id no longer leads to the view afterwards.
    const engine::Handle<ObjView> view = ObjViewRegistry::Instance().GetView(objectId);
    ObjViewRegistry::Instance().UnregisterView(objectId);
    RemoveUnregistered(view, reason);
}

void ObjViewFactory::RemoveUnregistered(const engine::Handle<ObjView>& view, int32_t reason) {
    if (!view) {
        engine::Debug::LogError("A view has been destroyed, but not properly unregistered! Skipping destroy...");
        return;
    }
    // Virtual, so a view class decides what the reason means for its removal; the base version
    // ignores it.
    view->Remove(reason);
}

void ObjViewFactory::ForgetReportedViewClasses() { ReportedViewClasses().clear(); }

void ObjViewFactory::ConnectDispatcherRoutes() {
    ObjectViewRoutes& routes = TolvanDispatcher::ObjectViews();
    // The returned handle can be dropped because the registry already knows the view. Neither
    // route captures anything, so connecting again just replaces them with equal ones.
    routes.CreateView = [](std::int32_t descId, std::int32_t objId, const protocol::ObjectSpawnModule& state) {
        CreateView(descId, objId, state);
    };
    routes.DestroyView = [](std::int32_t objId, std::int32_t reason) { DestroyView(objId, reason); };
}

}  // namespace tolvan
