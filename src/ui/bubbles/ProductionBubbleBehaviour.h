#pragma once

// Over a producing building: a new player action hides it.

#include "ui/bubbles/ConstructionBubbleBehaviourBase.h"

namespace tolvan {

class ProductionBubbleBehaviour : public ConstructionBubbleBehaviourBase {
public:
    explicit ProductionBubbleBehaviour(bool hideOnClick);
    void Init(ConstructionBubbleUi* bubble) override;
    void OnDestroy() override;

private:
    void OnNewPlayerAction();

    bool hideOnClick;
    bool subscribedToLevel = false;
};

}  // namespace tolvan
