/*
 * Decides which views or exits deserve a marker and changes the markers to match. The
 * closest-objects tracker sorts its candidates on every update, compares the nearest few with the
 * views already marked, then moves, spawns or removes markers for the difference. The exit tracker
 * places its marker in the constructor and afterwards only checks whether to take it away. Both
 * keep their markers in activeDirectionBubbles and call ExtOnDestroy when the condition fails.
 */
#include "ui/bubbles/DirectionBubbleBehaviours.h"

#include <algorithm>

#include "avatars/FarmerView.h"
#include "core/Game.h"
#include "ui/bubbles/DirectionBubbleUi.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneGroupDesc.h"
#include "world/views/MapExitArea.h"
#include "world/views/ObjView.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

namespace {

// An empty condition counts as failed, so a tracker given none shows no markers.
bool Holds(const ValidityCheck& check) { return check && check(); }

bool Contains(const std::vector<engine::Handle<ObjView>>& views, const engine::Handle<ObjView>& view) {
    return std::find(views.begin(), views.end(), view) != views.end();
}

}  // namespace

DirectionBubbleBehaviourTrackClosestObjects::DirectionBubbleBehaviourTrackClosestObjects(
    DirectionBubblesManagerUi& manager, std::vector<int32_t> objDescIds, int maxBubblesShown, ValidityCheck showBubble)
    : manager(&manager), objDescIds(std::move(objDescIds)), maxBubbleShown(maxBubblesShown),
      showBubble(std::move(showBubble)) {}

void DirectionBubbleBehaviourTrackClosestObjects::CollectCandidates() {
    closestHarvestableObjViews.clear();
    const FarmerView* me = Game::Me().Get();
    const engine::Vector3 from = me != nullptr ? me->Position() : engine::Vector3();
    for (const int32_t descId : objDescIds) {
        for (const engine::Handle<ObjView>& view : ObjViewRegistry::Instance().GetViewsWithDescId<ObjView>(descId)) {
            const float distance = engine::Vector3::Distance(view->Position(), from);
            closestHarvestableObjViews.push_back(ObjectViewDistance{view, distance * distance});
        }
    }
    // Squares sort in the same order as the distances themselves. The stable sort leaves views at
    // equal distance in the order they were gathered.
    std::stable_sort(closestHarvestableObjViews.begin(), closestHarvestableObjViews.end(),
                     [](const ObjectViewDistance& a, const ObjectViewDistance& b) { return a.SqrDistance < b.SqrDistance; });
}

void DirectionBubbleBehaviourTrackClosestObjects::ExtUpdate() {
    if (!Holds(showBubble)) {
        ExtOnDestroy();
        return;
    }
    // Dead or removed bubbles must go first, because the loops below read TargetView without
    // checking for null.
    std::erase_if(activeDirectionBubbles, [](const engine::Handle<DirectionBubbleUi>& bubble) {
        return bubble.Get() == nullptr || bubble->IsRemoved();
    });
    CollectCandidates();
    currentlyTrackedViews.clear();
    for (const auto& bubble : activeDirectionBubbles) currentlyTrackedViews.push_back(bubble->TargetView);
    shouldBeTrackedViews.clear();
    for (const ObjectViewDistance& candidate : closestHarvestableObjViews) {
        // The cast keeps the comparison signed: a negative limit yields no markers instead of
        // turning into a huge unsigned number.
        if (static_cast<int>(shouldBeTrackedViews.size()) >= maxBubbleShown) break;
        shouldBeTrackedViews.push_back(candidate.ObjView);
    }
    // Markers over views that dropped out wait in the pool for the views that came in.
    for (auto it = activeDirectionBubbles.begin(); it != activeDirectionBubbles.end();) {
        if (Contains(shouldBeTrackedViews, (*it)->TargetView)) {
            ++it;
            continue;
        }
        pooledBubbles.push_back(*it);
        it = activeDirectionBubbles.erase(it);
    }
    DirectionBubblesManagerUi* markers = manager.Get();
    // Take a limit of 2, markers on A and B, and B and C now nearest: A's marker is in the pool, B
    // is skipped as already tracked, and C takes over A's marker. A new one is spawned only when
    // the pool is empty, and a spawn that gives null is tried again on the next update.
    for (const engine::Handle<ObjView>& view : shouldBeTrackedViews) {
        if (Contains(currentlyTrackedViews, view) || markers == nullptr) continue;
        if (pooledBubbles.empty()) {
            if (DirectionBubbleUi* bubble = markers->SpawnDirectionBubble(view.Get(), false))
                activeDirectionBubbles.emplace_back(bubble);
            continue;
        }
        const engine::Handle<DirectionBubbleUi> reused = pooledBubbles.back();
        pooledBubbles.pop_back();
        markers->SetupDirectionBubble(reused.Get(), view.Get());
        activeDirectionBubbles.push_back(reused);
    }
    // Markers are left over when fewer views came in than dropped out, or when the manager is
    // gone.
    for (const auto& bubble : pooledBubbles)
        if (DirectionBubbleUi* left = bubble.Get()) left->Remove();
    pooledBubbles.clear();
}

DirectionBubbleBehaviourTrackExitPoint::DirectionBubbleBehaviourTrackExitPoint(DirectionBubblesManagerUi& manager,
                                                                               int32_t sceneGroupDescId,
                                                                               ValidityCheck showBubble)
    : showBubble(std::move(showBubble)) {
    // Reads the member through this->, since the parameter of the same name has been moved from.
    // If the condition fails here no marker is ever made, as ExtUpdate only removes.
    if (!Holds(this->showBubble)) return;
    MapExitArea* exit = MapExitArea::Find(sceneGroupDescId);
    if (exit == nullptr) return;
    FrontEnd* frontEnd = FrontEnd::Instance();
    const auto group = frontEnd != nullptr ? frontEnd->DesignDB().GetById<SceneGroupDesc>(sceneGroupDescId) : nullptr;
    if (DirectionBubbleUi* bubble = manager.SpawnDirectionBubble(group ? group->EnterLocationIcon : engine::SpriteRef(),
                                                                 exit->transform(), false))
        activeDirectionBubbles.emplace_back(bubble);
}

void DirectionBubbleBehaviourTrackExitPoint::ExtUpdate() {
    if (!activeDirectionBubbles.empty() && !Holds(showBubble)) ExtOnDestroy();
}

}  // namespace tolvan
