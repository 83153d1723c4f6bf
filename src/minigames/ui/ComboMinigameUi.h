#pragma once

// The cooking station's window: ingredients go into its slots and the server decides what
// dish comes out. Shown here: whether the station is cooking (or out of attempts) or free to
// take a new combination, following every state the server sends for this station.

#include <cstdint>
#include <optional>

#include "buildings/ui/UiBuildingWindow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/ComboMinigameResponseModule.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class ComboMinigameUi : public UiBuildingWindow {
public:
    engine::Handle<TolvanButton> startComboButton;
    engine::Handle<engine::GameObject> cooldownState;
    engine::Handle<engine::GameObject> availableState;
    engine::Handle<engine::GameObject> contentWindow;

    // The station's state shown, when the server sent one.
    std::optional<protocol::ComboMinigameResponseModule> currentState;
    bool isOnCooldown = false;
    bool initialized = false;

    // Registers "Tolvan.ComboMinigameUi" (once).
    static void RegisterType();

    void Open() override;
    // Shows the state the server last sent for this station.
    void RefreshUi();
    // Cooking, or with no attempt left until the attempts' cool-down ends.
    static bool IsOnCooldown(const protocol::ComboMinigameResponseModule& state, int64_t serverNowMillis);

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void HandleComboMinigamesUpdate(int32_t descId);
};

}  // namespace tolvan
