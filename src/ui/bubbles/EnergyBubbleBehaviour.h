#pragma once

// The energy-cost widget over a harvestable object; the spawn shows it.

#include "ui/bubbles/BubbleBehaviourBase.h"

namespace tolvan {

class EnergyBubbleBehaviour : public BubbleBehaviourBase {
public:
    void ExternalOnEnable() override;
    void ExternalUpdate() override;
};

}  // namespace tolvan
