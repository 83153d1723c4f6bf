#pragma once

// The cargo window: the pier's boats with their crates. On the player's own board every
// empty crate can be filled and returned boats' crates collected; on a friend's farm only
// the crates the friend asked help for. The server's board messages redraw it.

#include <cstdint>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

namespace tolvan {

class CargoEntryUi;
class TolvanText;

class CargoboardUi : public UiBuildingWindow {
public:
    static constexpr int32_t CargoboardDescId = 560001;
    static constexpr int32_t BoatRows = 3;

    engine::Handle<engine::Transform> cargosParent;
    // A CargoEntryUi crate.
    engine::Template cargoEntryTemplate;
    // Shown while the pier has no boat.
    engine::Handle<TolvanText> emptyText;

    std::vector<engine::Handle<CargoEntryUi>> crates;
    bool IsOpen = false;

    // Registers "Tolvan.CargoboardUi" and its crate (once).
    static void RegisterType();

    bool CanOpen() override { return IsAllowedToShow(); }
    bool IsAllowedToShow() const;
    void Open() override;
    void UpdateData();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    EventSubscription boardChanged;
};

}  // namespace tolvan
