#include "world/views/ObjViewRegistry.h"

#include <map>
#include <vector>

#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewFactory.h"

namespace tolvan {

ObjViewRegistry& ObjViewRegistry::Instance() {
    static ObjViewRegistry registry;
    return registry;
}

void ObjViewRegistry::RegisterView(int32_t objectId, engine::Handle<ObjView> objView) {
    if (!objectViews.TryAdd(objectId, objView)) {
        engine::Debug::LogError("Duplicate id: " + std::to_string(objectId));
        return;
    }
    if (ObjView* view = objView.Get()) view->ObjectId = objectId;
}

void ObjViewRegistry::UnregisterView(int32_t objectId) { objectViews.Remove(objectId); }

engine::Handle<ObjView> ObjViewRegistry::GetView(int32_t objectId) const {
    const engine::Handle<ObjView>* found = objectViews.Find(objectId);
    return found == nullptr ? engine::Handle<ObjView>{} : *found;
}

bool ObjViewRegistry::InRange(const ObjView& view, const engine::Vector3& position, float range) {
    const engine::Vector3 offset = view.Position() - position;
    return offset.sqrMagnitude() <= range * range;
}

bool ObjViewRegistry::HasDescId(const ObjView& view, int32_t descId) {
    return view.ObjDesc != nullptr && view.ObjDesc->id == descId;
}

void ObjViewRegistry::DestroyAllViews() {
    std::vector<int32_t> ids;
    std::vector<engine::Handle<ObjView>> listed;
    ids.reserve(objectViews.size());
    listed.reserve(objectViews.size());
    for (const auto& [objId, view] : objectViews) {
        ids.push_back(objId);
        listed.push_back(view);
    }
    // Every view of a large farm is cold when its turn comes: the view and its object are
    // asked for a few places ahead, so those misses overlap.
    constexpr std::size_t kSlotAhead = 16;
    constexpr std::size_t kViewAhead = 8;
    constexpr std::size_t kObjectAhead = 4;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i + kSlotAhead < ids.size()) engine::detail::PrefetchSlot(listed[i + kSlotAhead].id());
        if (i + kViewAhead < ids.size()) {
            if (ObjView* ahead = listed[i + kViewAhead].Get()) {
                __builtin_prefetch(ahead);
                // Its place in the scene's list, which its removal reads first, is lines further in.
                __builtin_prefetch(&ahead->HandleListPosition());
            }
        }
        if (i + kObjectAhead < ids.size()) {
            if (const ObjView* ahead = listed[i + kObjectAhead].Get()) __builtin_prefetch(ahead->gameObject());
        }
        // A removal before it may have taken it out already (then the view reads as not
        // properly unregistered, as it is).
        ObjViewFactory::RemoveUnregistered(objectViews.Take(ids[i]), ObjView::HARD_REMOVE);
    }
    objectViews.Clear();
}

std::string ObjViewRegistry::CountByViewClass() const {
    std::map<std::string, int> counts;
    for (const auto& [objId, view] : objectViews) {
        const ObjView* live = view.Get();
        if (live == nullptr) continue;
        std::string name = live->GetType().fullName();
        if (name.starts_with("Tolvan.")) name.erase(0, 7);
        ++counts[name];
    }
    std::string line;
    for (const auto& [name, count] : counts) {
        if (!line.empty()) line += ", ";
        line += name + " " + std::to_string(count);
    }
    return line;
}

}  // namespace tolvan
