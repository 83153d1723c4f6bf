/*
 * Locks all interaction and rescans the plots in the scene on each server-side plot update, until
 * no planted plot has a crop cycle other than the wanted one. Activation takes the lock and the
 * subscription; finishing or deactivation gives both back. Check does the deciding for the first
 * look and for later events alike.
 */
#include "tutorial/elements/WaitForCropAddonElement.h"

#include "buildings/plots/PlotBuildingView.h"
#include "buildings/records/CropCycleDesc.h"
#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "tutorial/elements/ElementHelpers.h"
#include "ui/kernel/LockManager.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {

using namespace tutorial_elements;

void WaitForCropAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        engine::TypeRegistry::Register<WaitForCropAddonElement>("Tolvan.WaitForCropAddonElement")
            .Base<TutorialAddonElement>()
            .Field("cropCycleDescId", &WaitForCropAddonElement::cropCycleDescId);
        return true;
    }();
    (void)registered;
}

void WaitForCropAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    Locks().LockAll = true;
    isFinished = false;
    // Listens before the first Check, because that Check may finish at once and drop the
    // subscription; one made afterwards would outlive the wait. The event's argument is ignored,
    // as all plots are looked at anyway.
    plotUpdated = EventSubscription::Listen<TolvanEvent::PlotUpdatedServerside>(Game::EventBus(),
                                                                                [this](const int32_t&) { Check(); });
    // Plots that already match may send no further update, so the state is checked right away.
    Check();
}

void WaitForCropAddonElement::Check() {
    if (isFinished) return;
    for (const auto& plot : ObjViewRegistry::Instance().GetViews<PlotBuildingView>()) {
        const CropCycleDesc* crop = plot->CurrentCropCycle();
        // Empty plots do not count. With id 12 wanted, plots at 12, empty and 12 finish the step,
        // while a single plot at 11 keeps it waiting.
        if (crop != nullptr && crop->id != cropCycleDescId) return;
    }
    // Done once: a later plot update must not lift the lock of the steps after this one or
    // advance the tutorial past them.
    plotUpdated.Reset();
    isFinished = true;
    Locks().LockAll = false;
    Advance(*this);
}

void WaitForCropAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    // A step that is not active leaves the lock alone, since another step may be holding it.
    if (IsActive()) {
        plotUpdated.Reset();
        Locks().LockAll = false;
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
