#pragma once

// A bubble that stays until its owner destroys it or its object goes.

#include "ui/bubbles/BubbleBehaviourBase.h"

namespace tolvan {

class SimpleBubbleBehaviour : public BubbleBehaviourBase {
public:
    void ExternalOnEnable() override;
};

}  // namespace tolvan
