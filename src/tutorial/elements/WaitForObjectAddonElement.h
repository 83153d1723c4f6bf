#pragma once

// A tutorial step that waits, everything locked by default, until a view of a desc is in
// the scene.

#include <cstdint>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class WaitForObjectAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    bool IsFinished() const override { return isFinished; }
    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Update() override;

    int32_t objectDescId = -1;
    bool ignoreConstructionSites = false;
    bool lockInteractionsWhileWaiting = true;

private:
    void Finish();

    bool isFinished = false;
};

}  // namespace tolvan
