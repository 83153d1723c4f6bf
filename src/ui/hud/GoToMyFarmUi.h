#pragma once

// The head-up display's button that takes the player home to the farm. Only a kind here: the
// corner menus sort it, the HUD fades it, and the feature that owns its window gives it its
// behaviour. The tutorial finds it by name for as long as it exists, shown or not.

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class GoToMyFarmUi : public BaseUi {
public:
    static constexpr const char* UiIdentifier = "HUD.ReturnToFarmButton";

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace tolvan
