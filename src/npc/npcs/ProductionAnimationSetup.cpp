/*
 * Supplies the work points of a production building and returns its items to the visibility they
 * began with. Awake records each item's active flag and the restore call replays those records, so
 * Awake must run before anything toggles the items. The point queries share one list, built on
 * first use from either the single point or the configured list, depending on the mode.
 */
#include "npc/npcs/ProductionAnimationSetup.h"

#include "engine/app/Log.h"
#include "engine/navigation/NavMesh.h"

namespace tolvan {

void ProductionAnimationSetup::Awake() {
    for (const engine::Handle<engine::GameObject>& item : BuildingItems) {
        // activeSelf is the item's own flag, so an inactive parent does not get recorded as a
        // hidden item.
        if (const engine::GameObject* object = item.Get()) initialVisibility.emplace_back(item, object->activeSelf());
    }
}

const std::vector<ProductionAnimationPoint>& ProductionAnimationSetup::GetProductionAnimationStartPoints() {
    if (!wrappedStartPoints) {
        // The list holds copies of the base type, so the single point loses its simple-inspector
        // override, and later edits to the fields show only after the cache is dropped.
        wrappedStartPoints = HasMultiPointClips() ? ProductionAnimationPoints
                                                  : std::vector<ProductionAnimationPoint>{ProductionAnimationPointSingle};
    }
    return *wrappedStartPoints;
}

std::optional<ProductionAnimationPoint> ProductionAnimationSetup::GetClosestProductionAnimationPoint(
    const engine::Vector3& p) {
    const std::vector<ProductionAnimationPoint>& points = GetProductionAnimationStartPoints();
    if (IsSinglePointClip()) {
        // With a single point the distance to `p` plays no part.
        if (!points.empty() && points.front().AnimationStartPoint) return points.front();
        engine::Debug::LogError("No production animation point set for building " + gameObject()->name() +
                                " Error incoming...");
        return std::nullopt;
    }
    std::optional<ProductionAnimationPoint> closest;
    float best = 0.0f;
    for (const ProductionAnimationPoint& point : points) {
        const engine::Transform* node = point.AnimationStartPoint.Get();
        if (node == nullptr) continue;
        // Squared distances order the same way as real ones and save the root: 25 beats 36 just as
        // 5 beats 6.
        const float distance = engine::Vector3(node->position() - p).sqrMagnitude();
        if (!closest || distance < best) {
            closest = point;
            best = distance;
        }
    }
    return closest;
}

engine::AnimationClipRef ProductionAnimationSetup::GetBuildingEventClip(int i) const {
    if (i == 0) return BuildingEventClip0Additive;
    if (i == 1) return BuildingEventClip1Override;
    engine::Debug::LogWarning("Invalid  index for BuildingEventClip given: " + std::to_string(i));
    return nullptr;
}

void ProductionAnimationSetup::RestoreInitialBuildingItemsVisibilityState() {
    // The records are kept, so this can run after every visit; items destroyed meanwhile are
    // skipped.
    for (auto& [item, active] : initialVisibility) {
        if (engine::GameObject* object = item.Get()) object->SetActive(active);
    }
}

void ProductionAnimationSetup::TestStartPoints() {
    const std::vector<ProductionAnimationPoint>& points = GetProductionAnimationStartPoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::Transform* node = points[i].AnimationStartPoint.Get();
        if (node == nullptr) continue;
        engine::NavMeshHit hit;
        // The tolerance is 0.01 units: a point 0.005 from the mesh passes, one 0.02 away is
        // reported.
        if (engine::NavMesh::SamplePosition(node->position(), hit, 0.01f, engine::NavMesh::AllAreas)) continue;
        const engine::Vector3 world = node->position();
        const engine::Vector3 local = node->localPosition();
        engine::Debug::LogWarningFormat(
            "Production animation start point {} at ({}, {}, {}) (local ({}, {}, {})) of building {} is off the "
            "navigation mesh: the NPC will struggle to reach it",
            i, world.x, world.y, world.z, local.x, local.y, local.z, gameObject()->name());
    }
}

}  // namespace tolvan
