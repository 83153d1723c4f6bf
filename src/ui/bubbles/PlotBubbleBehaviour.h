#pragma once

// Over a growing plot: at the plot's root; only one plot's bubble shows at a time, and a
// new player action hides it.

#include "ui/bubbles/ConstructionBubbleBehaviourBase.h"

namespace tolvan {

class EventPayload;

class PlotBubbleBehaviour : public ConstructionBubbleBehaviourBase {
public:
    explicit PlotBubbleBehaviour(bool hideOnClick);
    void Init(ConstructionBubbleUi* bubble) override;
    void OnDestroy() override;

private:
    void OnNewPlayerAction();
    void OnPlotBubbleShow(const EventPayload& data);

    bool hideOnClick;
    bool subscribedToLevel = false;
};

}  // namespace tolvan
