#pragma once

// The expedition window of the own farm's expedition building: the crates to fill before
// the trip, in order (only the first unfilled one can be filled), and the travel button,
// which is active once every crate is filled.

#include <cstdint>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "protocol/ExpeditionCargoEntryModule.h"

namespace tolvan {

class CrateEntryUi;
class ExpeditionRequirementsGroupUi;
class TolvanButton;

class ExpeditionUi : public UiBuildingWindow {
public:
    static constexpr int32_t ExpeditionDescId = 600001;
    static constexpr int32_t IslandSceneGroupDescId = 210017;

    engine::Handle<TolvanButton> islandIconButton;
    engine::Handle<engine::Transform> requirementsGroupsParent;
    // One layout per number of crates, each an ExpeditionRequirementsGroupUi.
    std::vector<engine::Template> requirementsGroupTemplates;

    // The layout in use and its crates.
    engine::Handle<ExpeditionRequirementsGroupUi> requirementsGroupUi;
    std::vector<engine::Handle<CrateEntryUi>> requirementsGroup;
    bool travelPossible = false;

    // Registers "Tolvan.ExpeditionUi" and its crate (once).
    static void RegisterType();

    // Not on a friend's farm.
    bool CanOpen() override;
    void Open() override;
    void UpdateContent(const std::vector<protocol::ExpeditionCargoEntryModule>& entries);
    // Asks before going to the island alone; the confirm button travels and closes the window.
    void ShowTravelWarning();

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // The friends to take along, opened over this window for the island.
    void Travel();
    // A copy of the first layout with that many crates under requirementsGroupsParent; false
    // (logged, the old layout kept) when no template has that many.
    bool BuildLayout(std::size_t crates);

    EventSubscription expeditionsChanged;
};

}  // namespace tolvan
