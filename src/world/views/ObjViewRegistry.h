#pragma once

// The views of the current scene's objects by object id: the one place where the client
// finds the view of an object, and the queries by class, desc id and distance.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "world/views/ObjViewTable.h"

namespace tolvan {

class ObjView;

class ObjViewRegistry {
public:
    using Map = ObjViewTable;

    // The object id of views that exist only on the client.
    static constexpr int32_t FakeClientsideOnlyObjectId = -1;

    // The one registry, created on first use.
    static ObjViewRegistry& Instance();

    // Adds the view and sets its ObjectId. A registered id keeps its first view: error
    // "Duplicate id: <id>", nothing changed.
    void RegisterView(int32_t objectId, engine::Handle<ObjView> objView);
    void UnregisterView(int32_t objectId);
    // The live view under that id, or an empty handle.
    engine::Handle<ObjView> GetView(int32_t objectId) const;
    template <typename T>
    engine::Handle<T> GetView(int32_t objectId) const {
        return GetView(objectId).template As<T>();
    }

    template <typename T>
    bool HasViewOfType() const {
        for (const auto& [objId, view] : objectViews)
            if (view.template As<T>()) return true;
        return false;
    }

    // A new list of the registered live views that are of type T, in id order.
    template <typename T>
    std::vector<engine::Handle<T>> GetViews() const {
        std::vector<engine::Handle<T>> result;
        for (const auto& [objId, view] : objectViews) {
            if (engine::Handle<T> typed = view.template As<T>()) result.push_back(typed);
        }
        return result;
    }

    // The views of type T whose Position lies within `range` of `position`, the bound included.
    template <typename T>
    std::vector<engine::Handle<T>> GetViewsInRange(const engine::Vector3& position, float range) const {
        std::vector<engine::Handle<T>> result;
        for (engine::Handle<T>& view : GetViews<T>()) {
            if (InRange(*view, position, range)) result.push_back(view);
        }
        return result;
    }

    template <typename T>
    std::vector<engine::Handle<T>> GetViewsWithDescId(int32_t descId) const {
        std::vector<engine::Handle<T>> result;
        for (engine::Handle<T>& view : GetViews<T>()) {
            if (HasDescId(*view, descId)) result.push_back(view);
        }
        return result;
    }

    // The scene change: removes every registered view (hard removal), then empties the table.
    void DestroyAllViews();

    // "<class> <count>" per view class, by class name, joined by ", "; empty without views.
    std::string CountByViewClass() const;

    const Map& ObjectViews() const { return objectViews; }
    Map::const_iterator begin() const { return objectViews.begin(); }
    Map::const_iterator end() const { return objectViews.end(); }
    std::size_t size() const { return objectViews.size(); }
    bool empty() const { return objectViews.empty(); }

private:
    static bool InRange(const ObjView& view, const engine::Vector3& position, float range);
    static bool HasDescId(const ObjView& view, int32_t descId);

    Map objectViews;
};

}  // namespace tolvan
