#pragma once

// A head-up-display button whose tap opens a window of a feature above the HUD: the feature
// connects the kind's hook when it registers, so that the HUD names no window class.

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanButton;

class TapHudButton : public BaseUi {
public:
    engine::Handle<TolvanButton> button;

    // Registers "Tolvan.TapHudButton" with its button (once).
    static void RegisterType();

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void OnTap() = 0;

private:
    void OnClick() { OnTap(); }
};

}  // namespace tolvan
