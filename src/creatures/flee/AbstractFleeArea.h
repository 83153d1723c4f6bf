#pragma once

// Clears a patch of ground when its game event is posted: every farmer standing on the
// area's colliders walks to the nearest free spot off it. The area's objects sit on the flee
// test layer only during the pass.

#include "core/events/TolvanEvent.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tolvan::engine {
class GameObject;
}

namespace tolvan {

class AbstractFleeArea : public engine::Component {
public:
    static constexpr int FleeTestLayer = 14;
    static constexpr float RayHeight = 20.0f;
    static constexpr int FreeSpotCandidates = 100;

    // A designer's note.
    std::string _comment;

    virtual TolvanEvent EventToReactTo() const = 0;

    void Trigger();
    static engine::Vector3 FindFreeSpot(const engine::Vector3& actorPosition, float searchGridFieldSize,
                                        int accessibleNavMeshAreasMask);
    static bool StandsOnArea(const engine::Vector3& position);

    void Awake() override;
    void OnDestroy() override;

private:
    static void SetLayerRecursively(engine::GameObject& object, int layer);
    void HandleEvent();

    bool subscribed = false;
};

}  // namespace tolvan
