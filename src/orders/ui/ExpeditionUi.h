#pragma once

// The expedition window of the own farm's expedition building: the crates to fill before
// the trip, in order (only the first unfilled one can be filled), the island's info panel,
// and the travel button, which is active once every crate is filled. The first opening
// explains expeditions once; the help button explains them again.

#include <cstdint>
#include <vector>

#include "buildings/ui/UiBuildingWindow.h"
#include "core/events/EventSubscription.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "protocol/ExpeditionCargoEntryModule.h"

namespace tolvan {

class CrateEntryUi;
class CrateTooltip;
class ExpeditionRequirementsGroupUi;
class TolvanButton;
class WorldMapLevelInfoPanel;

class ExpeditionUi : public UiBuildingWindow {
public:
    static constexpr int32_t ExpeditionDescId = 600001;
    static constexpr int32_t IslandSceneGroupDescId = 210017;
    // The context tutorial that explains expeditions.
    static constexpr int32_t ExpeditionTutorialDataDescId = 370018;

    engine::Handle<TolvanButton> helpButton;
    // The whole window: a tap beside everything else closes the crate panel.
    engine::Handle<TolvanButton> background;
    engine::Handle<TolvanButton> islandIconButton;
    engine::Template crateTooltipPrefab;
    engine::Handle<engine::Transform> levelInfoContainer;
    engine::Handle<engine::Transform> requirementsGroupsParent;
    // One layout per number of crates, each an ExpeditionRequirementsGroupUi.
    std::vector<engine::Template> requirementsGroupTemplates;

    // The layout in use and its crates.
    engine::Handle<ExpeditionRequirementsGroupUi> requirementsGroupUi;
    std::vector<engine::Handle<CrateEntryUi>> requirementsGroup;
    bool travelPossible = false;
    // The copy of crateTooltipPrefab the crates share.
    engine::Handle<CrateTooltip> crateTooltip;

    // Registers "Tolvan.ExpeditionUi" and its crate (once).
    static void RegisterType();

    // Not on a friend's farm.
    bool CanOpen() override;
    void Open() override;
    void Close() override;
    void UpdateContent(const std::vector<protocol::ExpeditionCargoEntryModule>& entries);
    // Asks before going to the island alone; the confirm button travels and closes the window.
    void ShowTravelWarning();

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    // The friends to take along, opened over this window for the island.
    void Travel();
    // A copy of the first layout with that many crates under requirementsGroupsParent; false
    // (logged, the old layout kept) when no template has that many.
    bool BuildLayout(std::size_t crates);
    void CloseCrateTooltip();
    // The travel button's tooltip says why it waits; a ready button has none.
    void SetupTravelButton();
    // The window manager's one info panel, moved under the manager's dynamic parent; null
    // (logged by the manager) without its template.
    static WorldMapLevelInfoPanel* InfoPanel();
    // The info panel where it stands, if it was ever made.
    static WorldMapLevelInfoPanel* ShownInfoPanel();

    EventSubscription expeditionsChanged;
};

}  // namespace tolvan
