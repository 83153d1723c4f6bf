#pragma once

// The cargo window: the pier's three boat positions, each a boat row with its crates or the
// lock of a boat not yet unlocked, and the two small panels for a crate and for a boat's
// travel time. On the player's own pier he fills, collects, skips and buys; on a friend's
// farm he can open it only while the friend asks for help, and fills only those crates.

#include <cstdint>
#include <memory>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/IRewardPositionWindow.h"

namespace tolvan {

class CargoTimeTooltip;
class CargoUi;
class CargoboardDesc;
class CrateTooltip;
class TolvanButton;

class CargoboardUi : public UiBuildingWindow, public IRewardPositionWindow {
public:
    static constexpr int32_t CargoboardDescId = 560001;
    static constexpr int32_t BoatRows = 3;
    static constexpr int32_t HelpContextTutorialDescId = 370014;

    engine::Handle<TolvanButton> popupBacker;
    engine::Handle<TolvanButton> helpButton;
    // A CargoUi boat row.
    engine::Template cargoUiPrefab;
    engine::Handle<engine::Transform> cargosParent;
    // A CrateTooltip and a CargoTimeTooltip.
    engine::Template crateTooltipPrefab;
    engine::Template cargoTimeTooltipPrefab;

    std::shared_ptr<CargoboardDesc> cargoboardDesc;
    std::vector<engine::Handle<CargoUi>> cargoUis;
    engine::Handle<CrateTooltip> crateTooltip;
    engine::Handle<CargoTimeTooltip> cargoTimeTooltip;
    bool IsOpen = false;

    // Registers "Tolvan.CargoboardUi" and its rows and panels (once).
    static void RegisterType();

    bool CanOpen() override;
    bool IsAllowedToShow();
    void Open() override;
    void Close() override;
    void UpdateData();
    void CreateBoard();
    void CreateTooltips();
    void OnCargoEntryUpdate(int32_t cargoIndex);

    engine::Transform* GetRewardStartAnchor(int index) override;
    bool IsRewardSourceActive(int index) override;
    void OnRewardSpawn() override {}

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void CloseTooltips();
    void ShowWorldText(const std::string& text) const;
    void SendHelpSeenForFilledBoats() const;
    // The crate widget of a reward index, logged when the index falls outside the rows.
    class CargoEntryUi* CrateOfRewardIndex(int index);

    EventSubscription boardChanged;
    EventSubscription entryChanged;
};

}  // namespace tolvan
