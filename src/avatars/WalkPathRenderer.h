#pragma once

// Shows the player where the own farmer is going: a trail of dots one unit apart that pop
// up one after the other ahead of the farmer and vanish as it comes near, a circle at the
// target, a cross where a tap cannot be reached. All timing is done by per-dot routines on
// this component; every new trail cancels the dots of the one before.

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"

namespace tolvan {

namespace engine {
class GameObject;
}  // namespace engine

class WalkPathRenderer : public engine::Component {
public:
    static constexpr const char* RootName = "WalkPathRoot";
    // More dots than this on one trail is an error of the path.
    static constexpr int MaxDots = 100;

    // A trail for a walk of `travelTime` seconds along the waypoints, with the circle at
    // the last one when asked (else the circle goes and the cross keeps its state).
    void DrawPath(const std::vector<engine::Vector3>& waypoints, bool showCircle, float travelTime);
    // The cross at a point the farmer cannot reach.
    void DrawX(const engine::Vector3& groundPos);

    // Makes circle and cross from their templates under the root, both hidden, and takes the
    // dot template and its colour; the creation step does it with the visual database's.
    void Create(const engine::Template& torus, const engine::Template& crossTemplate, const engine::Template& blob);

    void Awake() override;
    void OnDestroy() override;

    engine::Handle<engine::GameObject> cross;
    engine::Handle<engine::GameObject> circle;
    engine::Template blobPrototype;
    std::vector<engine::Handle<engine::GameObject>> blobTransforms;
    engine::Handle<engine::GameObject> walkPathVisualizationRoot;
    engine::Color blobColor = engine::Color::white;
    int currentPathGenerationId = 0;

private:
    static engine::GameObject* CreateMarker(const engine::Template& from, engine::GameObject* root);
    // Hides circle and cross, then shows the marker at the point with its appear trigger.
    void ShowMarker(engine::GameObject* marker, const engine::Vector3& at);
    void DrawDots(const std::vector<engine::Vector3>& waypoints, float travelTime);
    engine::Routine HideCircleAfter(float seconds);
    engine::Routine ShowDot(engine::Vector3 at, float spawnDelay, float vanishDelay, int generation);

    engine::RoutineHandle circleHide;
};

}  // namespace tolvan
