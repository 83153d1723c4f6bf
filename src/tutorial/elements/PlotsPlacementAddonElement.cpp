/*
 * Gives the placement handler a ground position chosen by the number of plot views that already
 * exist. If the handler is shown, activation starts at once; otherwise it waits for the handler's
 * open callback. StartPlacing then sets one position immediately and another after each
 * building-placed response. The count found last is kept in currentPositionIndex, which IsFinished
 * compares with the length of the list.
 */
#include "tutorial/elements/PlotsPlacementAddonElement.h"

#include "buildings/placement/PlacementHandler.h"
#include "buildings/plots/PlotBuildingView.h"
#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

void PlotsPlacementAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<PlotsPlacementAddonElement>("Tolvan.PlotsPlacementAddonElement")
            .Base<TutorialAddonElement>()
            .Field("positions", &PlotsPlacementAddonElement::positions)
            .Field("blockUntilAllPlotsPlaced", &PlotsPlacementAddonElement::blockUntilAllPlotsPlaced);
        return true;
    }();
    (void)registered;
}

// With three positions, a blocking step finishes when the last count was 3. An empty list is
// finished from the start, as the index begins at 0.
bool PlotsPlacementAddonElement::IsFinished() const {
    return !blockUntilAllPlotsPlaced || currentPositionIndex == static_cast<int>(positions.size());
}

void PlotsPlacementAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    PlacementHandler* handler = PlacementHandler::Existing();
    if (handler != nullptr && handler->IsShown) {
        StartPlacing();
        return;
    }
    PlacementHandler& placement = PlacementHandler::Instance();
    // Marks the callback as still pending, so that deactivation knows whether it has one to
    // withdraw.
    waitingForOpen = true;
    placement.OnPlacementHandlerOpen = [self = engine::Handle<PlotsPlacementAddonElement>(this)] {
        if (!self || !self->waitingForOpen) return;
        self->waitingForOpen = false;
        if (PlacementHandler* open = PlacementHandler::Existing()) open->OnPlacementHandlerOpen = nullptr;
        self->StartPlacing();
    };
}

// The first Place() serves the plot being offered now, for which no response has arrived yet. The
// listener captures this, so the subscription must not outlive the step; deactivation resets it.
void PlotsPlacementAddonElement::StartPlacing() {
    Place();
    buildingPlaced =
        EventSubscription::Listen<TolvanEvent::BuildingPlacedResponse>(Game::EventBus(), [this] { Place(); });
}

// The count of plots is also the index of the next position: with two plots standing and five
// positions, positions[2] is used. Plots placed before the step began count too, so their
// positions are skipped.
void PlotsPlacementAddonElement::Place() {
    const int count = static_cast<int>(ObjViewRegistry::Instance().GetViews<PlotBuildingView>().size());
    const int available = static_cast<int>(positions.size());
    // Stored ahead of the early returns, so that IsFinished also sees the count that uses up the
    // list.
    currentPositionIndex = count;
    if (count > available) {
        engine::Debug::LogErrorFormat(
            "PlotsPlacementAddonElement: Could not set the position for the next Plot, there are already {0} placed "
            "plots and only {1} positions specified",
            count, available);
        return;
    }
    // Each position is taken; positions[count] would lie one past the end.
    if (count == available) return;
    if (PlacementHandler* handler = PlacementHandler::Existing())
        handler->UpdatePlacementFromGroundPosition(positions[count]);
}

void PlotsPlacementAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    buildingPlaced.Reset();
    if (waitingForOpen) {
        waitingForOpen = false;
        if (PlacementHandler* handler = PlacementHandler::Existing()) handler->OnPlacementHandlerOpen = nullptr;
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
