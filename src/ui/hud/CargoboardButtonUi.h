#pragma once

// The head-up display's cargo-board button. It shows from the level of the cargo building on,
// with a checkmark while something waits at the pier: a crate the player can fill from
// storage, or a returned boat's rewards. The corner menus sort it and the HUD fades it; its
// tap runs the hook that the feature owning the window connects.

#include <cstdint>
#include <functional>

#include "core/events/EventSubscription.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/hud/TapHudButton.h"

namespace tolvan {

class CargoboardButtonUi : public TapHudButton {
public:
    // The cargo building whose level requirement the button follows.
    static constexpr int32_t CargoboardUiBuildingDescId = 430212;
    // What a tap posts as `MenuButtonPressed`.
    static constexpr const char* MenuButtonName = "CargoboardButton";

    // Opens the cargo window of the player's own board.
    static inline std::function<void()> OpenCargoboard;

    engine::Handle<engine::GameObject> checkmark;
    // The cargo building's level requirement; 0 until the button is created.
    int32_t requiredLevel = 0;

    // Registers "Tolvan.CargoboardButtonUi" (once).
    static void RegisterType();

    // Shown exactly from `requiredLevel` on.
    void ShouldShowButton();
    void UpdateCheckmark();

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnTap() override;

private:
    EventSubscription sceneSynced;
    EventSubscription levelUp;
    EventSubscription storageChanged;
    EventSubscription boardChanged;
};

}  // namespace tolvan
