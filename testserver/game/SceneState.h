#pragma once

// The scene a player is in, as the server spawned it: each object's record, position,
// owner and, for actors, the walk the server last gave it. Rules check requests against
// it (does the object exist, is it the sender's, is the tile free, is the point inside).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "testserver/game/ActorWalk.h"

namespace tolvan::testserver {

struct SceneObject {
    std::int32_t objId = 0;
    std::int32_t descId = 0;
    // "farmer", "object", "place", "room", "drop", "scene"
    std::string kind;
    std::int64_t ownerId = 0;  // the player whose object it is; 0: nobody's
    ActorWalk walk;
    float radius = 0.5f;
    // Harvests a harvestable object has left; -1 until the first harvest.
    int harvestsLeft = -1;
    // Energy a harvestable still needs for its current use; -1 until first worked (full).
    int energyLeft = -1;
    // The players working a cooperative object together, with their slots, in join order.
    std::vector<std::pair<std::int64_t, int>> participants{};
    // When the player started fishing at a fishing spot (server ms); -1 while nobody fishes.
    std::int64_t fishingSince = -1;
};

// The walkable area of a scene, in world x and z.
struct SceneBounds {
    float minX = -1000.0f, minZ = -1000.0f, maxX = 1000.0f, maxZ = 1000.0f;
    bool Contains(const Point& p) const { return p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ; }
};

class SceneState {
public:
    // Empties the scene for a new load.
    void Reset(std::int32_t sceneDescId, SceneBounds bounds);

    std::int32_t SceneDescId() const { return sceneDescId; }
    const SceneBounds& Bounds() const { return bounds; }

    SceneObject& Add(SceneObject object);
    SceneObject* Find(std::int32_t objId);
    const SceneObject* Find(std::int32_t objId) const;
    bool Remove(std::int32_t objId);
    // Object ids in spawn order.
    const std::vector<std::int32_t>& Order() const { return order; }
    std::size_t size() const { return objects.size(); }
    // The first object other than `except` whose footprint covers `at`, or nullptr.
    const SceneObject* ObjectAt(const Point& at, std::int64_t now, std::int32_t except = 0) const;

private:
    std::int32_t sceneDescId = 0;
    SceneBounds bounds;
    std::map<std::int32_t, SceneObject> objects;
    std::vector<std::int32_t> order;
};

}  // namespace tolvan::testserver
