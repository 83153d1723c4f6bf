#pragma once

// The overlay played at the day change. It is made for each day change and takes itself
// away when its animation ends.

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class NewDayUi : public BaseUi {
public:
    static inline bool IsShown = false;

    engine::Handle<TolvanText> energyText;

    // Registers "Tolvan.NewDayUi" (once), with its animation event.
    static void RegisterType();

    void Awake() override;
    void Start() override;
    // Animation event at the end of the overlay.
    void OnTransitionFinished();
};

}  // namespace tolvan
