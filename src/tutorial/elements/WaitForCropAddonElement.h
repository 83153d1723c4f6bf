#pragma once

// A tutorial step that holds everything locked until every planted plot of the scene has
// grown to one crop stage (or nothing is planted).

#include <cstdint>

#include "core/events/EventSubscription.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class WaitForCropAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return isFinished; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    int32_t cropCycleDescId = -1;

private:
    void Check();

    bool isFinished = false;
    EventSubscription plotUpdated;
};

}  // namespace tolvan
