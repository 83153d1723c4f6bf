#pragma once

// The world map: the screen from which the player travels between scene groups. Opening
// marks where the player is, updates every location (lock, new, quest, finished
// productions) and selects the current one; a selected location shows its information
// panel, whose travel button asks Game::TravelTo for the scene group.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/worldmap/WorldMapUiEntry.h"

namespace tolvan {

class WorldMapLevelInfoPanel;

class WorldMapUi : public BaseUi {
public:
    // The daily map quest of a scene group, none without one. Unset, the map quests of the
    // server's last list answer; a test may stand in for them.
    using QuestLookup = std::function<std::optional<WorldMapQuestState>(std::int32_t sceneGroupDescId)>;
    static QuestLookup& MapQuestLookup();
    static std::optional<WorldMapQuestState> QuestOf(std::int32_t sceneGroupDescId);

    static void RegisterType();

    engine::Handle<engine::GameObject> myLocationMarker;
    engine::Handle<engine::GameObject> levelInfoContainer;

    bool Visible() const;
    bool InitialSelectionRunning() const { return initialSelectionRunning; }
    bool IsSubscribed() const { return subscribed; }
    const std::vector<engine::Handle<WorldMapUiEntry>>& Locations() const { return locations; }
    WorldMapUiEntry* SelectedLocation() const { return selectedLocation.Get(); }

    // Opens on the current scene and shows the farmer looking at a map to the others.
    void Open();
    void OpenAndSelectLocation(std::int32_t sceneDescId);
    void Close();
    void SelectLocation(WorldMapUiEntry* selected);
    void MarkMyLocation(std::int32_t sceneDescId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLocationSelected(const engine::Handle<WorldMapUiEntry>* entry);
    void ShowProductionBadges(WorldMapUiEntry& entry) const;
    WorldMapLevelInfoPanel* Panel() const;

    std::vector<engine::Handle<WorldMapUiEntry>> locations;
    engine::Handle<WorldMapUiEntry> selectedLocation;
    bool initialSelectionRunning = false;
    bool subscribed = false;
};

}  // namespace tolvan
