#pragma once

// One tab of a tabbed window: a toggle in the window's toggle group and content that shows
// while the toggle is on.

#include "engine/scene/Handle.h"
#include "engine/ui/Toggle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanTabUi : public BaseUi {
public:
    engine::Handle<engine::Toggle> Toggle;

    // Registers "Tolvan.TolvanTabUi" (once).
    static void RegisterType();

    // Whether the tab has anything to show.
    virtual bool HasContent() = 0;
    // Follows the toggle's value changes (once, however often it is called).
    virtual void Setup();
    virtual void ShowContent() { isOpen = true; }
    virtual void HideContent() { isOpen = false; }
    // Subclasses refresh badges and the like.
    virtual void UpdateTabState() {}
    void RefreshUiProducts();

    bool IsOpen() const { return isOpen; }

protected:
    void HandleToggleOnValueChanged(bool toggleIsOn);

private:
    bool toggleWasOn = false;
    bool isOpen = false;
    int toggleListener = -1;
};

}  // namespace tolvan
