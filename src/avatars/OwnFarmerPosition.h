#pragma once

// Where the own farmer stands, on the farmer's view.

#include "render/IOwnFarmerPosition.h"

namespace tolvan {

class OwnFarmerPosition : public IOwnFarmerPosition {
public:
    std::optional<engine::Vector3> Position() const override;
};

}  // namespace tolvan
