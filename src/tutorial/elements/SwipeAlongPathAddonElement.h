#pragma once

// A tutorial step that shows a seed (or the tool of a harvest) gliding from its drag-menu
// slot over the plots still to sow (or harvest), over and over while the tutorial goes on;
// it can open the menu again when the player closes it too early.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventSubscription.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "tutorial/elements/SwipeAddonElement.h"

namespace tolvan {

class DragMenuUi;
class PlotBuildingView;
class QuestDesc;

class SwipeAlongPathAddonElement : public SwipeAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Update() override;

    int32_t StillRequiredAmount() const { return stillRequiredAmount; }
    const std::vector<engine::Handle<PlotBuildingView>>& TargetViews() const { return targetViews; }

    std::vector<engine::Vector3> closestViewOrigins;
    std::string uiIdentifier;
    bool reOpenPlantingUiUntilFinished = false;
    bool reOpenHarvestUiUntilFinished = false;
    int32_t overrideCropCycleDescId = -1;
    bool hideAnimation = false;

private:
    void CountPlots();
    void PickPlots();
    void Search() override;
    void StartSwipeAnimation() override;
    void WatchDragMenu();
    engine::Vector3 OriginFor(std::size_t k) const;
    // The closest plot to the origin that fits the demonstration and is not excluded.
    PlotBuildingView* ClosestPlot(const engine::Vector3& origin,
                                  const std::vector<engine::Handle<PlotBuildingView>>& excluded) const;

    std::vector<engine::Handle<PlotBuildingView>> targetViews;
    std::shared_ptr<const QuestDesc> questDesc;
    int32_t cropCycleDescId = -1;
    int32_t secondCropCycleDescId = -1;
    int32_t toolDescId = -1;
    int32_t totalCropAmount = 0;
    int32_t stillRequiredAmount = 0;
    engine::Handle<DragMenuUi> dragMenuUi;
    bool checkDragMenuOpen = false;
    bool isHarvestQuest = false;
    std::string uiIdentifierWithDesc;
    EventSubscription cropPlanted, plotUpdated, cropHarvested;
};

}  // namespace tolvan
