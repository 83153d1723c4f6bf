/*
 * Shows the player how to drag from a menu slot over several plots, for sowing or harvesting,
 * until the quest's amount is reached. Activation reads the goal from the quest, counts the plots
 * already done and starts the search; each search picks the plots still to do and waits for the
 * slot, and each finished run searches again. Crop and plot events only trigger a recount, which
 * changes what the next search picks. Meanwhile Update can reopen the drag menu if it closes too
 * early. The remaining amount links these parts, so it must be counted before plots are picked.
 */
#include "tutorial/elements/SwipeAlongPathAddonElement.h"

#include <limits>
#include <utility>

#include "avatars/FarmerView.h"
#include "buildings/ToolBelt.h"
#include "buildings/plots/PlotBuildingView.h"
#include "buildings/records/CropCycleDesc.h"
#include "buildings/records/PlotBuildingDesc.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "services/notifications/NotificationTriggerData.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/SwipeIcons.h"
#include "tutorial/ui/TutorialSwipeIconUi.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/drag/DragMenuUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"
#include "world/records/ToolDesc.h"

namespace tolvan {

using namespace tutorial_elements;

namespace {

// The menu open now; never makes one.
DragMenuUi* CurrentDragMenu() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr && ui->Catalogue().DragMenuUi.IsCreated() ? DragMenuUi::GetInstance() : nullptr;
}

std::shared_ptr<const CropCycleDesc> CropCycle(int32_t descId) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? frontEnd->DesignDB().GetById<CropCycleDesc>(descId) : nullptr;
}

bool Holds(const std::vector<engine::Handle<PlotBuildingView>>& plots, const PlotBuildingView* plot) {
    for (const auto& held : plots)
        if (held.Get() == plot) return true;
    return false;
}

}  // namespace

void SwipeAlongPathAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = SwipeAlongPathAddonElement;
        // swipeAnimationDuration is inherited from the swipe base, so its member pointer has the
        // base's type; the explicit float lets it convert to a pointer into this class.
        engine::TypeRegistry::Register<E>("Tolvan.SwipeAlongPathAddonElement")
            .Base<TutorialAddonElement>()
            .Field("closestViewOrigins", &E::closestViewOrigins)
            .Field("uiIdentifier", &E::uiIdentifier)
            .Field("reOpenPlantingUiUntilFinished", &E::reOpenPlantingUiUntilFinished)
            .Field("reOpenHarvestUiUntilFinished", &E::reOpenHarvestUiUntilFinished)
            .Field("overrideCropCycleDescId", &E::overrideCropCycleDescId)
            .Field<float>("swipeAnimationDuration", &E::swipeAnimationDuration)
            .Field("hideAnimation", &E::hideAnimation);
        return true;
    }();
    (void)registered;
}

void SwipeAlongPathAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    questDesc = addon.GetQuestDesc();
    // The events carry no running total: each one that fits makes CountPlots go through all plots
    // again, so a repeated event cannot count a plot twice. Planting is filtered by crop and
    // harvesting by tool, while a server update always recounts.
    cropPlanted = EventSubscription::Listen<TolvanEvent::CropPlantedClientside>(
        Game::EventBus(), [this](const CropPlantedData& crop) {
            if (crop.CropCycleDescId == cropCycleDescId) CountPlots();
        });
    plotUpdated = EventSubscription::Listen<TolvanEvent::PlotUpdatedServerside>(Game::EventBus(),
                                                                                [this](const int32_t&) { CountPlots(); });
    cropHarvested = EventSubscription::Listen<TolvanEvent::CropHarvestedClientside>(
        Game::EventBus(), [this](const int32_t& tool) {
            if (tool == toolDescId) CountPlots();
        });
    // Only the quest's first condition decides: an item pickup there means harvesting, anything
    // else means sowing.
    isHarvestQuest = questDesc != nullptr && !questDesc->conditions.empty() &&
                     dynamic_cast<const ConditionItemPickup*>(questDesc->conditions.front().get()) != nullptr;
    // An override of 0 or more wins over the quest, so 0 counts as a real id. Without an override
    // or a quest the id is -1.
    cropCycleDescId = overrideCropCycleDescId >= 0 ? overrideCropCycleDescId
                      : questDesc != nullptr     ? QuestDescUtils::GetConditionDescId(*questDesc, 0)
                                                 : -1;
    const std::shared_ptr<const CropCycleDesc> crop = CropCycle(cropCycleDescId);
    // A sown crop may already have moved on to its next step, and CountPlots accepts that id too.
    secondCropCycleDescId = crop != nullptr ? crop->nextStepDescId : -1;
    totalCropAmount = questDesc != nullptr ? QuestDescUtils::GetQuestAmount(*questDesc, 0) : 0;
    if (TutorialSwipeIconUi* icon = CreateSwipeIcon()) {
        if (isHarvestQuest) {
            const std::shared_ptr<ToolDesc> tool = crop != nullptr ? Game::ToolBelt().GetTool(crop->neededTool) : nullptr;
            toolDescId = tool != nullptr ? tool->id : -1;
            if (tool != nullptr) icon->SetIcon(tool->Icon);
        } else if (questDesc != nullptr) {
            icon->SetIcon(FirstObjectiveIcon(*questDesc));
        }
    }
    // The menu must be known before CountPlots, which closes it if the goal is already met, and
    // the count must be done before Search, which picks plots by the remaining amount.
    dragMenuUi = engine::Handle<DragMenuUi>(CurrentDragMenu());
    CountPlots();
    Search();
}

// For a harvest, every plot without a crop counts as done; for sowing, every plot with the wanted
// crop or its next step does. With 6 asked and 2 counted, 4 remain. The remainder turns negative
// when more plots count than were asked.
void SwipeAlongPathAddonElement::CountPlots() {
    int32_t count = 0;
    for (const auto& plot : ObjViewRegistry::Instance().GetViews<PlotBuildingView>()) {
        if (!plot) continue;
        const CropCycleDesc* crop = plot->CurrentCropCycle();
        if (isHarvestQuest) count += crop == nullptr ? 1 : 0;
        else count += crop != nullptr && (crop->id == cropCycleDescId || crop->id == secondCropCycleDescId) ? 1 : 0;
    }
    stillRequiredAmount = totalCropAmount - count;
    // Only an exact match closes the menu: more crops than asked leave the player be.
    if (count == totalCropAmount) {
        StopDragging();
        if (DragMenuUi* menu = dragMenuUi.Get()) engine::Object::Destroy(menu->gameObject());
    }
    engine::Debug::Log("SwipeAlongPathAddonElement: StillRequiredCropAmount: " + std::to_string(stillRequiredAmount));
}

// The k-th plot has its own origin to search from. Beyond the end of the list the last origin is
// reused: with 3 origins, k = 5 gives the third. With no origins the player's position is used, or
// the zero point if there is no player.
engine::Vector3 SwipeAlongPathAddonElement::OriginFor(std::size_t k) const {
    if (k < closestViewOrigins.size()) return closestViewOrigins[k];
    if (!closestViewOrigins.empty()) return closestViewOrigins.back();
    const FarmerView* me = Game::Me().Get();
    return me != nullptr ? me->Position() : engine::Vector3();
}

// Returns null if no plot qualifies. A harvest accepts plots that hold exactly the wanted crop and
// ignores the excluded list; sowing accepts empty plots whose record lists the crop and that are
// not excluded.
PlotBuildingView* SwipeAlongPathAddonElement::ClosestPlot(
    const engine::Vector3& origin, const std::vector<engine::Handle<PlotBuildingView>>& excluded) const {
    PlotBuildingView* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& handle : ObjViewRegistry::Instance().GetViews<PlotBuildingView>()) {
        PlotBuildingView* plot = handle.Get();
        if (plot == nullptr) continue;
        const CropCycleDesc* crop = plot->CurrentCropCycle();
        if (isHarvestQuest) {
            if (crop == nullptr || crop->id != cropCycleDescId) continue;
        } else {
            const PlotBuildingDesc* plotDesc = plot->ObjDescAsPlot();
            if (crop != nullptr || plotDesc == nullptr || Holds(excluded, plot)) continue;
            bool grows = false;
            for (int32_t listed : plotDesc->crops) grows = grows || listed == cropCycleDescId;
            if (!grows) continue;
        }
        // Squared distances order the plots just as real ones do, without a square root. On a tie
        // the plot found first stays.
        const float distance = engine::Vector3(plot->Position() - origin).sqrMagnitude();
        if (closest == nullptr || distance < best) {
            closest = plot;
            best = distance;
        }
    }
    return closest;
}

void SwipeAlongPathAddonElement::PickPlots() {
    targetViews.clear();
    // k counts from the plots already done, so that each remaining plot keeps its own origin: with
    // 6 asked and 4 remaining, k runs from 2 to 5. If the remainder is zero or negative, the loop
    // does not run and no warning follows.
    for (int32_t k = totalCropAmount - stillRequiredAmount; k < totalCropAmount; ++k) {
        // A harvest may show the same plot twice; a sowing never does.
        if (PlotBuildingView* plot = ClosestPlot(OriginFor(static_cast<std::size_t>(k)), targetViews))
            targetViews.emplace_back(plot);
    }
    if (static_cast<int32_t>(targetViews.size()) < stillRequiredAmount)
        engine::Debug::LogWarning("SwipeAlongPathAddonElement: Did not find required amount of plots(" +
                                  std::to_string(targetViews.size()) + "/" + std::to_string(stillRequiredAmount) +
                                  ") for: " + std::to_string(cropCycleDescId));
}

void SwipeAlongPathAddonElement::Search() {
    if (!IsActive()) return;
    PickPlots();
    // The slot's identifier ends in the id of what is dragged, the tool for a harvest or the crop
    // for sowing: a prefix "slot" and id 12 give "slot12". It is kept in a field because the start
    // of a run and the cleanup need the same string.
    uiIdentifierWithDesc = uiIdentifier + std::to_string(isHarvestQuest ? toolDescId : cropCycleDescId);
    AwaitStartElement(uiIdentifierWithDesc);
}

void SwipeAlongPathAddonElement::StartSwipeAnimation() {
    if (!IsActive()) return;
    engine::GameObject* menuSlot = StartElementForRun(uiIdentifierWithDesc);
    // Ends this cycle when the icon or the slot is missing; no run starts, so none ends to call
    // Search.
    if (menuSlot == nullptr) return;
    if (reOpenPlantingUiUntilFinished || reOpenHarvestUiUntilFinished) checkDragMenuOpen = true;
    // The path begins at the slot and then visits the plots in the order picked, so two plots give
    // three points. A plot may have gone during the delay, hence the check of each handle.
    std::vector<engine::Vector3> path{CanvasPointOf(*menuSlot)};
    for (const auto& plot : targetViews)
        if (plot) path.push_back(CanvasPointOf(plot->Position()));
    Run(std::move(path), PathSpace::Canvas, !hideAnimation);
}

void SwipeAlongPathAddonElement::Update() {
    if (IsActive() && checkDragMenuOpen) WatchDragMenu();
}

// Does nothing while something is being dragged, while the menu is not closing, when no menu is
// held, or once nothing remains to be done. Otherwise it opens a menu on the plot nearest to the
// first origin.
void SwipeAlongPathAddonElement::WatchDragMenu() {
    const DragAndDropHandler* drag = DragAndDropHandler::Current();
    const DragMenuUi* menu = dragMenuUi.Get();
    if ((drag != nullptr && drag->IsDraggingObject) || menu == nullptr || !menu->IsClosing ||
        stillRequiredAmount <= 0)
        return;
    PlotBuildingView* plot = ClosestPlot(OriginFor(0), {});
    if (plot == nullptr) {
        engine::Debug::LogError(
            "SwipeAlongPathAddonElement: Could not find PlotBuildingView to re-open PlantingUi on! For CropDescId: " +
            std::to_string(cropCycleDescId));
        return;
    }
    // If both flags are set, the planting menu is the one opened.
    if (reOpenPlantingUiUntilFinished) {
        engine::Debug::Log("Re-Open Planting UI!");
        plot->ShowPlantingMenu();
    } else if (reOpenHarvestUiUntilFinished) {
        engine::Debug::Log("Re-Open Tool UI!");
        plot->ShowToolMenu();
    }
    // The menu opened again is the one to watch from now on.
    dragMenuUi = engine::Handle<DragMenuUi>(CurrentDragMenu());
}

// Only an active step cleans up, since the locks and the drag handler are shared with the rest of
// the UI. Dropping the subscriptions stops further recounts, and clearing the registered callback
// keeps a slot that appears later from locking the UI to itself. The base call comes last because
// the cleanup depends on IsActive.
void SwipeAlongPathAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        ClearLocks();
        cropPlanted.Reset();
        plotUpdated.Reset();
        cropHarvested.Reset();
        Game::TutorialManager().UiRegistry.ClearExecuteOnElement(uiIdentifierWithDesc);
        StopSwipe();
        StopDragging();
        checkDragMenuOpen = false;
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
