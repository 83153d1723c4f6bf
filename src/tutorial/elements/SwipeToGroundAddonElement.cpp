/*
 * Glides an icon from a build-menu entry to a ground point until the placement controls are shown.
 * Activation takes the building id from the quest, which completes the identifier Search waits
 * for; the callback keeps the entry and calls StartAfterDelay, and StartSwipeAnimation turns both
 * ends into canvas points. Update polls the placement controls and advances the tutorial.
 * placementHandlerShown ties these together: once set it stays set, finishes the step and stops
 * further searches.
 */
#include "tutorial/elements/SwipeToGroundAddonElement.h"

#include "buildings/placement/PlacementHandler.h"
#include "core/Game.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/ElementHelpers.h"
#include "tutorial/elements/SwipeIcons.h"
#include "tutorial/ui/TutorialSwipeIconUi.h"

namespace tolvan {

using namespace tutorial_elements;

void SwipeToGroundAddonElement::RegisterType() {
    static const bool registered = [] {
        TutorialAddonElement::RegisterType();
        using E = SwipeToGroundAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.SwipeToGroundAddonElement")
            .Base<TutorialAddonElement>()
            .Field("groundPosition", &E::groundPosition)
            .Field("uiIdentifier", &E::uiIdentifier)
            .Field<float>("swipeAnimationDuration", &E::swipeAnimationDuration);
        return true;
    }();
    (void)registered;
}

void SwipeToGroundAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    // The controls opened before the step was reached (its own frame check may not have run
    // yet): nothing left to show, and the tutorial goes on in this advance.
    NoticePlacementShown();
    if (placementHandlerShown) return;
    questDesc = addon.GetQuestDesc();
    // Must be set before Search, since Identifier() appends it: with uiIdentifier "Build." and id
    // 12 the wait is for "Build.12". Without a quest the id is -1.
    buildingDescId = questDesc != nullptr ? QuestDescUtils::GetConditionDescId(*questDesc, 0) : -1;
    if (TutorialSwipeIconUi* icon = CreateSwipeIcon(); icon != nullptr && questDesc != nullptr)
        icon->SetIcon(FirstObjectiveIcon(*questDesc));
    Search();
}

void SwipeToGroundAddonElement::Search() {
    if (!IsActive() || placementHandlerShown) return;
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        Identifier(), [self = engine::Handle<SwipeToGroundAddonElement>(this)](engine::GameObject& entry) {
            // The entry may turn up long after the request, so the callback holds a handle instead
            // of a raw pointer and does nothing when the step is gone or no longer active.
            if (!self || !self->IsActive()) return;
            self->buildMenuEntry = engine::Handle<engine::GameObject>(&entry);
            self->StartAfterDelay();
        });
}

void SwipeToGroundAddonElement::StartSwipeAnimation() {
    if (!IsActive() || SwipeIcon() == nullptr || !buildMenuEntry) return;
    // The entry lives in the UI and groundPosition in the world; both are converted to canvas
    // points so that one path can join them.
    Run({CanvasPointOf(*buildMenuEntry), CanvasPointOf(groundPosition)}, PathSpace::Canvas, true);
}

// Reports only the change from not shown to shown, so Update cannot advance twice. A placement
// handler that does not exist yet counts as not shown.
bool SwipeToGroundAddonElement::NoticePlacementShown() {
    if (placementHandlerShown) return false;
    const PlacementHandler* placement = PlacementHandler::Existing();
    if (placement == nullptr || !placement->IsShown) return false;
    placementHandlerShown = true;
    StopSwipe();
    return true;
}

void SwipeToGroundAddonElement::Update() {
    // The check comes before IsActive() on purpose: it also sets the flag while the step is still
    // inactive, and activation then returns before making an icon. Only an active step advances
    // from here.
    if (NoticePlacementShown() && IsActive()) Advance(*this);
}

void SwipeToGroundAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        Game::TutorialManager().UiRegistry.ClearExecuteOnElement(Identifier());
        StopSwipe();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
