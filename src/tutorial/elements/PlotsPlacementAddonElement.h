#pragma once

// A tutorial step that offers each new plot at the next of a list of ground positions while
// the player places plots one after another.

#include <vector>

#include "core/events/EventSubscription.h"
#include "engine/math/Math.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class PlotsPlacementAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override;
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    std::vector<engine::Vector2> positions;
    bool blockUntilAllPlotsPlaced = false;

private:
    void StartPlacing();
    void Place();

    int currentPositionIndex = 0;
    bool waitingForOpen = false;
    EventSubscription buildingPlaced;
};

}  // namespace tolvan
