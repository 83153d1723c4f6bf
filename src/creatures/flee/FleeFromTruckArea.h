#pragma once

#include "creatures/flee/AbstractFleeArea.h"

namespace tolvan {

// The ground where the order truck stops, cleared when an order is completed.
class FleeFromTruckArea : public AbstractFleeArea {
public:
    TolvanEvent EventToReactTo() const override { return TolvanEvent::OnOrderCompleted; }
};

}  // namespace tolvan
