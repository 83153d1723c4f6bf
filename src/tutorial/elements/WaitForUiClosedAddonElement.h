#pragma once

// A tutorial step that waits until the windows that would cover the next step are closed
// and the window stack is empty.

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class WaitForUiClosedAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return uiIsClosed; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Reset() override;
    void Update() override;

    bool LockAllWhileWaiting = false;

private:
    void Check();

    bool uiIsClosed = false;
};

}  // namespace tolvan
