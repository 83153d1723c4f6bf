/*
 * Draws a walk as one reused circle or cross and a row of short-lived dots, all under a root
 * object of their own. Awake makes the root and Create the markers and the dot template, so before
 * that the drawing calls show nothing. DrawPath places the circle and DrawDots starts one ShowDot
 * routine per dot. The routines share currentPathGenerationId: a new path raises it, and a routine
 * whose number is out of date ends after its wait without making a dot.
 */
#include "avatars/WalkPathRenderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "core/anim/AnimHashes.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "world/frontend/FrontEnd.h"
#include "world/visual/VisualDB.h"

namespace tolvan {

namespace {

// The circle starts to go this long before the farmer arrives.
constexpr float kCircleLead = 0.4f;
constexpr float kDotLift = 0.1f;
// Seconds a dot stays after its vanish animation starts, so that the animation can be seen.
constexpr float kDotRemoval = 1.5f;

void Fire(engine::GameObject* marker, int32_t trigger) {
    if (marker == nullptr) return;
    if (auto* animator = marker->GetComponentInChildren<engine::Animator>(true)) animator->SetTrigger(trigger);
}

// DrawDots divides by this speed, so a value of zero or below is replaced by the default, as is a
// missing own farmer.
float OwnWalkSpeed() {
    const FarmerView* me = Game::Me().Get();
    const float speed = me != nullptr ? me->GetWalkSpeed() : FarmerView::DefaultWalkSpeed;
    return speed > 0.0f ? speed : FarmerView::DefaultWalkSpeed;
}

}  // namespace

engine::GameObject* WalkPathRenderer::CreateMarker(const engine::Template& from, engine::GameObject* root) {
    if (from.empty()) return nullptr;
    engine::GameObject* marker = from.Instantiate(root->transform());
    if (marker != nullptr) marker->SetActive(false);
    return marker;
}

// The root is made before the templates are looked up, so Create can still be called later with
// templates from elsewhere.
void WalkPathRenderer::Awake() {
    walkPathVisualizationRoot = engine::GameObject::Create(RootName);
    const auto fx = FrontEnd::IsInstantiated() ? FrontEnd::Instance()->VisualDB().FxPrefabs() : nullptr;
    if (fx == nullptr) {
        engine::Debug::LogWarning("WalkPathRenderer: no effect templates; the walk path is not shown");
        return;
    }
    Create(fx->WalkpathTorus, fx->WalkpathCross, fx->WalkpathBlob);
}

void WalkPathRenderer::Create(const engine::Template& torus, const engine::Template& crossTemplate,
                              const engine::Template& blob) {
    engine::GameObject* root = walkPathVisualizationRoot.Get();
    if (root == nullptr) return;
    // A second call replaces the markers instead of leaving the old pair under the root.
    for (engine::GameObject* old : {circle.Get(), cross.Get()})
        if (old != nullptr) engine::Object::DestroyImmediate(old);
    circle = CreateMarker(torus, root);
    cross = CreateMarker(crossTemplate, root);
    blobPrototype = blob;
    if (blobPrototype.empty()) return;
    // The dots keep the colour the template's sprite has.
    engine::GameObject* probe = blobPrototype.Instantiate(root->transform());
    if (probe == nullptr) return;
    // The colour can only be read from an instance, so one is made and destroyed at once. A
    // template without a sprite leaves blobColor as it was, white at first.
    if (const auto* sprite = probe->GetComponentInChildren<engine::SpriteRenderer>(true)) blobColor = sprite->color;
    engine::Object::DestroyImmediate(probe);
}

void WalkPathRenderer::OnDestroy() {
    // The root does not hang under this component's object, so it has to be destroyed here.
    for (engine::GameObject* owned : {cross.Get(), circle.Get(), walkPathVisualizationRoot.Get()})
        if (owned != nullptr) engine::Object::Destroy(owned);
}

// Both markers are hidden even when the given one is null, so an old one never stays beside a new
// request. The marker is moved and switched on before its trigger is set.
void WalkPathRenderer::ShowMarker(engine::GameObject* marker, const engine::Vector3& at) {
    if (engine::GameObject* shown = circle.Get()) shown->SetActive(false);
    if (engine::GameObject* shown = cross.Get()) shown->SetActive(false);
    if (marker == nullptr) return;
    marker->transform()->SetPosition(at);
    marker->SetActive(true);
    Fire(marker, AnimHashes::AppearTrigger);
}

void WalkPathRenderer::DrawX(const engine::Vector3& groundPos) { ShowMarker(cross.Get(), groundPos); }

void WalkPathRenderer::DrawPath(const std::vector<engine::Vector3>& waypoints, bool showCircle, float travelTime) {
    if (showCircle && !waypoints.empty()) {
        ShowMarker(circle.Get(), waypoints.back());
        // A hide routine left from the last path would otherwise make the new circle disappear too
        // early.
        circleHide.Stop();
        if (gameObject()->activeInHierarchy()) circleHide = StartCoroutine(HideCircleAfter(travelTime - kCircleLead));
    } else if (engine::GameObject* shown = circle.Get()) {
        shown->SetActive(false);
    }
    DrawDots(waypoints, travelTime);
}

// A 2 s walk waits 1.6 s. A 0.3 s walk gives -0.1, so the disappear trigger comes one frame later
// instead.
engine::Routine WalkPathRenderer::HideCircleAfter(float seconds) {
    if (seconds > 0.0f) co_await engine::WaitForSeconds{seconds};
    else co_await engine::NextFrame{};
    Fire(circle.Get(), AnimHashes::DisappearTrigger);
}

void WalkPathRenderer::DrawDots(const std::vector<engine::Vector3>& waypoints, float travelTime) {
    // Raised before the early return below, so a path too short for dots still cancels the waiting
    // ones.
    ++currentPathGenerationId;
    for (const engine::Handle<engine::GameObject>& dot : blobTransforms)
        if (engine::GameObject* shown = dot.Get()) engine::Object::Destroy(shown);
    blobTransforms.clear();
    // Dots come faster on long walks: 0.1 s apart for an instant walk, 0.02 s from 7 s on.
    const float dotDelay = 0.1f - 0.08f * std::min(1.0f, travelTime / 7.0f);
    if (waypoints.size() < 2 || !gameObject()->activeInHierarchy()) return;
    const float speed = OwnWalkSpeed();
    int i = 0;
    float carry = 0.0f;
    // Example: (0,0,0), (2.5,0,0), (2.5,0,3). The first leg steps to x 1, which gets no dot, and x
    // 2, leaving a carry of 0.5. The second starts at z -0.5 and puts dots at z 0.5, 1.5 and 2.5,
    // so the path length between dots stays one unit around the corner.
    for (std::size_t k = 0; k + 1 < waypoints.size(); ++k) {
        const engine::Vector3 dir = engine::Vector3(waypoints[k + 1] - waypoints[k]).normalized();
        // The cursor starts `carry` units before the corner, so the spacing goes on across it.
        engine::Vector3 cursor = waypoints[k] - dir * carry;
        const float length = engine::Vector3::Distance(cursor, waypoints[k + 1]);
        float covered = 0.0f;
        while (true) {
            // A step that would land exactly on the leg's end is left to the next leg: a leg of 3
            // stops at 2 with carry 1, and the next leg's first step falls on the corner. The last
            // waypoint itself thus gets no dot.
            if (covered + 1.0f >= length) break;
            covered += 1.0f;
            cursor = cursor + dir;
            // The first position, one unit from the start, never gets a dot.
            if (i != 0)
                StartCoroutine(ShowDot(cursor, dotDelay * static_cast<float>(i), (static_cast<float>(i) - 1.5f) / speed,
                                       currentPathGenerationId));
            ++i;
            if (i > MaxDots) {
                engine::Debug::LogError(fmt::format(
                    "While: Too many loops. Segment Distance: {} remainingSpaceNeeded: {} coveredSegDistance: {}",
                    length, 1, covered));
                break;
            }
        }
        carry = length - covered;
    }
}

// Dot i lies i + 1 units along the path and starts to vanish when the farmer has walked i - 1.5,
// about 2.5 units ahead of it. At speed 3, dot 6 goes after 1.5 s. The position is taken by value
// because the routine outlives the caller's cursor.
engine::Routine WalkPathRenderer::ShowDot(engine::Vector3 at, float spawnDelay, float vanishDelay, int generation) {
    // A fixed moment taken before the spawn wait, so the wait counts towards it: a vanish delay of
    // 1.7 s and a spawn delay of 0.8 s leave the dot about 0.9 s on show.
    const float vanishAt = engine::Time::realtimeSinceStartup() + vanishDelay;
    co_await engine::WaitForSeconds{spawnDelay};
    if (generation != currentPathGenerationId || blobPrototype.empty()) co_return;
    engine::GameObject* root = walkPathVisualizationRoot.Get();
    if (root == nullptr) co_return;
    engine::GameObject* dot = blobPrototype.Instantiate(
        at + engine::Vector3(0.0f, kDotLift, 0.0f), engine::Quaternion::Euler(90.0f, 0.0f, 0.0f), root->transform());
    if (dot == nullptr) co_return;
    if (auto* sprite = dot->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->color = blobColor;
    // A newer path may destroy the dot during the waits below; the handle then gives null, where
    // the raw pointer would dangle.
    const engine::Handle<engine::GameObject> shown(dot);
    blobTransforms.push_back(shown);
    // Even a dot whose time has already passed is shown for a frame before it vanishes.
    co_await engine::NextFrame{};
    const float remaining = vanishAt - engine::Time::realtimeSinceStartup();
    if (remaining > 0.0f) co_await engine::WaitForSecondsRealtime{remaining};
    engine::GameObject* still = shown.Get();
    if (still == nullptr) co_return;
    if (auto* vanish = still->GetComponentInChildren<engine::Animation>(true)) vanish->Play();
    // Off the list before the delayed destroy, so a new path does not cut the vanish animation
    // short.
    std::erase(blobTransforms, shown);
    engine::Object::Destroy(still, kDotRemoval);
}

}  // namespace tolvan
