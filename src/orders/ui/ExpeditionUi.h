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
class TolvanButton;

class ExpeditionUi : public UiBuildingWindow {
public:
    static constexpr int32_t ExpeditionDescId = 600001;
    static constexpr int32_t IslandSceneGroupDescId = 210017;

    engine::Handle<TolvanButton> islandIconButton;
    engine::Handle<engine::Transform> requirementsGroupsParent;
    // A CrateEntryUi.
    engine::Template crateTemplate;

    std::vector<engine::Handle<CrateEntryUi>> requirementsGroup;
    bool travelPossible = false;

    // Registers "Tolvan.ExpeditionUi" and its crate (once).
    static void RegisterType();

    // Not on a friend's farm.
    bool CanOpen() override;
    void Open() override;
    void UpdateContent(const std::vector<protocol::ExpeditionCargoEntryModule>& entries);

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    EventSubscription expeditionsChanged;
};

}  // namespace tolvan
