#pragma once

// A tutorial step that lays a copy over a production's skip button: the copy shows no cost
// and asks the server to skip the production of the quest's building at the tutorial's
// price of 1.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ObjView;

class CloneSkipGemsAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    // The skip-timers currency; the server decides what the tutorial's skip costs.
    static constexpr int32_t SkipCurrencyDescId = 50025;
    static constexpr int32_t TutorialSkipCost = 1;

    std::string registeredUiElement;
    std::string cloneIdentifier;
    int32_t buildingDescId = -1;
    std::vector<engine::Vector3> closestViewOrigin;
    bool ignroreLockAllTemporaryWhileUiElementIsNotAvailable = false;

private:
    void MakeClone(engine::GameObject& original);

    engine::Handle<engine::GameObject> clonedUiElement;
};

}  // namespace tolvan
