/*
 * Keeps one handle per object id in a map ordered by id; registering an id again replaces the
 * earlier handle.
 */
#include "world/ObjViewRegistry.h"

#include "engine/scene/GameObject.h"
#include "world/ObjView.h"

namespace tolvan {

ObjViewRegistry& ObjViewRegistry::Instance() {
    static ObjViewRegistry registry;
    return registry;
}

void ObjViewRegistry::Register(int32_t objId, engine::Handle<ObjView> view) { views[objId] = view; }

bool ObjViewRegistry::Unregister(int32_t objId) { return views.erase(objId) > 0; }

engine::Handle<ObjView> ObjViewRegistry::Get(int32_t objId) const {
    const auto found = views.find(objId);
    return found == views.end() ? engine::Handle<ObjView>{} : found->second;
}

void ObjViewRegistry::DestroyAllViews() {
    // The map is moved out first, so an Unregister call made while a view is being destroyed
    // changes the emptied member, not the map being walked.
    const Map current = std::move(views);
    views.clear();
    for (const auto& [objId, view] : current) {
        if (ObjView* live = view.Get()) engine::Object::Destroy(live->gameObject());
    }
}

}  // namespace tolvan
