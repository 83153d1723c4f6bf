#pragma once

// One crate of a cargo boat: the goods and amount it asks for, filled or empty, or its
// reward once the boat has returned. Tapping an empty crate fills it; a returned crate is
// collected, once, until the server answers.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "protocol/CargoEntryModule.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanButton;
class TolvanText;

class CargoEntryUi : public BaseUi {
public:
    engine::Handle<TolvanButton> button;
    engine::Handle<TolvanText> requirementAmount;
    engine::Handle<engine::GameObject> emptyState;
    engine::Handle<engine::GameObject> filledState;
    engine::Handle<engine::GameObject> rewardReadyIcon;

    std::optional<protocol::CargoEntryModule> currentState;
    int32_t cargoIndex = 0;
    int32_t entryIndex = 0;
    bool collected = false;

    // Registers "Tolvan.CargoEntryUi" (once).
    static void RegisterType();
    // The crates' tutorial names.
    std::string UiIdentifier() const;
    // The board on show is the player's own.
    static bool IsMine();

    void SetCargoIndexAndEntryIndex(int32_t cargo, int32_t entry);
    void UpdateEntry(const protocol::CargoEntryModule& newState);
    void UpdateState(protocol::CargoEntryModule::CargoState newState);
    void OnFillSlot(bool substituteWithGems);
    void OnCollect();

private:
    void OnTap();
};

}  // namespace tolvan
