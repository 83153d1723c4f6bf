#pragma once

// A bubble over a plot while a seed is chosen for it: it stands on the plot's top and goes
// away the moment the player does something else or starts dragging.

#include "core/events/Delegate.h"
#include "engine/scene/Handle.h"
#include "ui/bubbles/BubbleBehaviourBase.h"

namespace tolvan {

class DragAndDropHandler;
class LevelController;

class PlantingBubbleBehaviour : public BubbleBehaviourBase {
public:
    PlantingBubbleBehaviour();
    ~PlantingBubbleBehaviour() override;
    PlantingBubbleBehaviour(const PlantingBubbleBehaviour&) = delete;
    PlantingBubbleBehaviour& operator=(const PlantingBubbleBehaviour&) = delete;

    void ExternalOnEnable() override;
    void ExternalUpdate() override;
    void HideBubble();
    // Leaves the player-action and drag events; the bubble's destruction calls it too.
    void OnDestroy();

private:
    Delegate<> hideOnAction;
    engine::Handle<LevelController> subscribedLevel;
    engine::Handle<DragAndDropHandler> subscribedDrag;
    bool subscribedToDestroy = false;
};

}  // namespace tolvan
