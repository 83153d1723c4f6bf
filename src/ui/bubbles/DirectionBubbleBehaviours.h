#pragma once

// Trackers that keep direction markers over what they follow: the closest objects of some
// kinds, the exit towards a scene group, a quest giver. A tracker asks its condition
// (`showBubble`) on every update and takes its markers away once it fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "ui/bubbles/DirectionBubblesManagerUi.h"

namespace tolvan {

class DirectionBubbleUi;
class ObjView;

// True while markers are wanted.
using ValidityCheck = std::function<bool()>;

struct ObjectViewDistance {
    engine::Handle<::tolvan::ObjView> ObjView;
    float SqrDistance = 0.0f;
};

// Markers over the `maxBubbleShown` views of the given desc ids nearest to the own farmer,
// re-chosen on every update; markers that are no longer needed are reused for new views.
class DirectionBubbleBehaviourTrackClosestObjects : public DirectionBubbleBehaviourBase {
public:
    DirectionBubbleBehaviourTrackClosestObjects(DirectionBubblesManagerUi& manager, std::vector<int32_t> objDescIds,
                                                int maxBubblesShown, ValidityCheck showBubble);
    void ExtUpdate() override;

    // The candidates of this update, nearest first.
    std::vector<ObjectViewDistance> closestHarvestableObjViews;

private:
    void CollectCandidates();

    engine::Handle<DirectionBubblesManagerUi> manager;
    std::vector<int32_t> objDescIds;
    int maxBubbleShown;
    ValidityCheck showBubble;
    std::vector<engine::Handle<ObjView>> currentlyTrackedViews;
    std::vector<engine::Handle<ObjView>> shouldBeTrackedViews;
    std::vector<engine::Handle<DirectionBubbleUi>> pooledBubbles;
};

// One marker with the scene group's icon over the first exit towards it, made at once when
// the condition holds; gone for good once the condition fails.
class DirectionBubbleBehaviourTrackExitPoint : public DirectionBubbleBehaviourBase {
public:
    DirectionBubbleBehaviourTrackExitPoint(DirectionBubblesManagerUi& manager, int32_t sceneGroupDescId,
                                           ValidityCheck showBubble);
    void ExtUpdate() override;

private:
    ValidityCheck showBubble;
};

// Keeps its condition for the quest giver's marker; it places none itself.
class DirectionBubbleBehaviourTrackQuestgiver : public DirectionBubbleBehaviourBase {
public:
    DirectionBubbleBehaviourTrackQuestgiver(int32_t questDescId, ValidityCheck showBubble)
        : questDescId(questDescId), showBubble(std::move(showBubble)) {}

    int32_t questDescId;
    ValidityCheck showBubble;
    engine::Handle<ObjView> npcView;
    engine::Handle<DirectionBubbleUi> npcBubble;
};

}  // namespace tolvan
