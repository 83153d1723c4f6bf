/*
 * Holds a scene's objects in a map by id, beside a vector of the same ids in spawn order. Add and
 * Remove keep the two in step, which the lookup in ObjectAt relies on.
 */
#include "testserver/game/SceneState.h"

#include <algorithm>

namespace tolvan::testserver {

void SceneState::Reset(std::int32_t sceneDescId_, SceneBounds bounds_) {
    sceneDescId = sceneDescId_;
    bounds = bounds_;
    objects.clear();
    order.clear();
}

SceneObject& SceneState::Add(SceneObject object) {
    const std::int32_t objId = object.objId;
    // Must run before the map's operator[] creates the key. An id added again replaces its object
    // but keeps its old place in the order.
    if (objects.find(objId) == objects.end()) order.push_back(objId);
    return objects[objId] = std::move(object);
}

SceneObject* SceneState::Find(std::int32_t objId) {
    const auto it = objects.find(objId);
    return it != objects.end() ? &it->second : nullptr;
}

const SceneObject* SceneState::Find(std::int32_t objId) const {
    const auto it = objects.find(objId);
    return it != objects.end() ? &it->second : nullptr;
}

bool SceneState::Remove(std::int32_t objId) {
    if (objects.erase(objId) == 0) return false;
    order.erase(std::find(order.begin(), order.end(), objId));
    return true;
}

const SceneObject* SceneState::ObjectAt(const Point& at, std::int64_t now, std::int32_t except) const {
    for (const std::int32_t objId : order) {
        const SceneObject& object = objects.at(objId);
        if (objId == except || object.kind == "scene" || object.kind == "room") continue;
        // Strictly less: a point exactly 0.5 from an object of radius 0.5 is not covered.
        if (Distance(object.walk.PositionAt(now), at) < object.radius) return &object;
    }
    return nullptr;
}

}  // namespace tolvan::testserver
