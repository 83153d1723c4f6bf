#pragma once

// A tutorial step that waits until the world map and/or the cargo window is open.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class WaitForUiOpenAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return uiIsOpen; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Reset() override;
    void Update() override;

    bool LockAllWhileWaiting = false;
    bool waitForWorldMap = false;
    bool waitForCargoboard = false;

private:
    void Check();

    bool uiIsOpen = false;
};

}  // namespace tolvan
