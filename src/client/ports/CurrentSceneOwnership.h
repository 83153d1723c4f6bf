#pragma once

// Whether the current scene view is the player's own.

#include "ui/widgets/ICurrentSceneOwnership.h"

namespace tolvan {

class CurrentSceneOwnership final : public ICurrentSceneOwnership {
public:
    bool IsMyScene() const override;
};

}  // namespace tolvan
