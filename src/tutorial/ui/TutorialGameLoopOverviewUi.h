#pragma once

// The window that shows a new player how a day on the farm goes round (plant, harvest,
// produce, deliver), shown once after the tutorial that leads up to it. Its one button
// closes it.

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class TutorialGameLoopOverviewUi : public BaseWindow {
public:
    engine::Handle<TolvanButton> confirmButton;

    // Registers "Tolvan.TutorialGameLoopOverviewUi" (once).
    static void RegisterType();

protected:
    void OnCreate() override;
};

}  // namespace tolvan
