/*
 * Moves the test's markers and writes its lines, log entry and label text from the hulls the
 * shared navigation helper holds. Awake creates the two markers, Update repositions them and
 * refreshes inScreenTxt, and LateUpdate puts that text on screen, so the label shows what the
 * latest Update outside the hull wrote. OnDestroy removes the markers.
 */
#include "debug/drawing/ConvexPolyFromNavMeshTest.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/Time.h"
#include "world/navigation/ConvexHull.h"
#include "world/navigation/NavMeshHelper.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

// The markers swap names: the cube is called a sphere and the sphere a cube.
engine::GameObject* Marker(const char* name) {
    engine::GameObject* marker = engine::GameObject::Create(name);
    marker->transform()->SetLocalScale(engine::Vector3(0.2f, 0.2f, 0.2f));
    return marker;
}

// Navigation points are flat, and their y is the world's z: Point (3, 7) becomes (3, 0, 7).
engine::Vector3 OnGround(const Point& point) { return {point.x, 0.0f, point.y}; }

}  // namespace

void ConvexPolyFromNavMeshTest::RegisterType() {
    engine::TypeRegistry::Register<ConvexPolyFromNavMeshTest>("Tolvan.ConvexPolyFromNavMeshTest")
        .Base<engine::Component>()
        .Field("NavMeshLayerToTest", &ConvexPolyFromNavMeshTest::NavMeshLayerToTest);
}

void ConvexPolyFromNavMeshTest::Awake() {
    pointerCube = Marker("TestSphere");
    closestPointSphere = Marker("TestCube");
}

void ConvexPolyFromNavMeshTest::OnEnable() { engine::Debug::Log("Draw Hull", this); }

void ConvexPolyFromNavMeshTest::Update() {
    const std::shared_ptr<NavMeshHelper>& helper = Game::NavMeshHelper();
    if (!helper || !helper->ConvexHulls) return;
    // The range check must come before the cast below, since -1 as a size_t would be a huge index.
    if (NavMeshLayerToTest < 0 || NavMeshLayerToTest >= NavMeshHelper::NAVMESH_LAYERS_AMOUNT) return;
    const std::vector<Point>& hull = (*helper->ConvexHulls)[static_cast<std::size_t>(NavMeshLayerToTest)];
    const LevelController* level = Game::LevelController().Get();
    const std::optional<engine::Vector2> ground = level != nullptr ? level->CameraLookAtPointOnGround() : std::nullopt;
    if (!ground) return;
    // The measured span covers the hull test, the marker updates and the closest-point search, but
    // not the logging or line drawing.
    const double before = engine::Time::realtimeSinceStartupAsDouble();
    const Point focus(ground->x, ground->y);
    const bool inside = ConvexHull::IsInConvexPolygon(focus, hull);
    engine::GameObject* cube = pointerCube.Get();
    engine::GameObject* sphere = closestPointSphere.Get();
    if (cube != nullptr) cube->transform()->SetPosition(OnGround(focus));
    if (sphere != nullptr) sphere->SetActive(!inside);
    // With an empty hull that counts as outside, the search is skipped and closest stays at the
    // focus, so the gap line has no length.
    Point closest = focus;
    if (!inside && !hull.empty()) {
        closest = ConvexHull::FindClosestPointFromExterior(focus, hull);
        if (sphere != nullptr) sphere->transform()->SetPosition(OnGround(closest));
    }
    const double after = engine::Time::realtimeSinceStartupAsDouble();
    // A focus inside the hull has its cube moved and the sphere hidden, and nothing below runs for
    // it.
    if (inside) return;
    engine::Debug::Log(fmt::format(" FocusPoint: ({:.2f}, {:.2f}) closestPoint: ({:.2f}, 0.00, {:.2f})", focus.x, focus.y,
                                   closest.x, closest.y),
                       this);
    engine::DebugDraw::DrawLine(OnGround(focus), OnGround(closest), engine::Color::blue, 0.0f);
    inScreenTxt = fmt::format("InHull: False Calc. Time: {}", after - before);
    // The hull's lines are long-lived; the recorder keeps a bounded number of them, so a
    // focus that stays outside for minutes does not pile them up without end.
    for (std::size_t i = 0; i + 1 < hull.size(); ++i)
        engine::DebugDraw::DrawLine(OnGround(hull[i]), OnGround(hull[i + 1]), engine::Color::red, HullLineSeconds);
}

void ConvexPolyFromNavMeshTest::LateUpdate() { engine::DebugDraw::Label(engine::Rect(0, 100, 400, 50), inScreenTxt); }

void ConvexPolyFromNavMeshTest::OnDestroy() {
    // The markers are objects of their own, not parented to this component's object here, so they
    // are destroyed explicitly.
    if (engine::GameObject* cube = pointerCube.Get()) engine::Object::Destroy(cube);
    if (engine::GameObject* sphere = closestPointSphere.Get()) engine::Object::Destroy(sphere);
}

}  // namespace tolvan
