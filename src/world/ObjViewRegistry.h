#pragma once

// The views of the current scene's objects by object id.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Handle.h"

namespace tolvan {

class ObjView;

class ObjViewRegistry {
public:
    using Map = std::map<int32_t, engine::Handle<ObjView>>;

    // The one registry, created on first use.
    static ObjViewRegistry& Instance();

    void Register(int32_t objId, engine::Handle<ObjView> view);
    // True when a view was registered under that id.
    bool Unregister(int32_t objId);
    // The live view under that id, or an empty handle.
    engine::Handle<ObjView> Get(int32_t objId) const;

    // A new list of the registered live views that are of type T.
    template <typename T>
    std::vector<engine::Handle<T>> GetViews() const {
        std::vector<engine::Handle<T>> result;
        for (const auto& [objId, view] : views) {
            if (engine::Handle<T> typed = view.template As<T>()) result.push_back(typed);
        }
        return result;
    }

    // Destroys every live view's scene object and empties the registry.
    void DestroyAllViews();

    Map::const_iterator begin() const { return views.begin(); }
    Map::const_iterator end() const { return views.end(); }
    std::size_t size() const { return views.size(); }

private:
    Map views;
};

}  // namespace tolvan
