#pragma once

// The head-up display's journal button. The corner menus sort it and the HUD fades it; its tap
// runs the hook that the feature owning the window connects.

#include <functional>

#include "ui/hud/TapHudButton.h"

namespace tolvan {

class JournalButtonUi : public TapHudButton {
public:
    // Opens the journal window directly, not queued.
    static inline std::function<void()> OpenJournal;

protected:
    void OnTap() override;
};

}  // namespace tolvan
