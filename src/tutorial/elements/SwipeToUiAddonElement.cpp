/*
 * Shows an icon gliding from a start element to one or more destinations. Search locks the UI and
 * asks the registry for the start and for each destination; every answer is stored and passes
 * through StartWhenComplete, which lets the animation begin once all are there.
 * StartSwipeAnimation leaves out destinations that cannot take the item now and searches again
 * when none remains. StartIdentifier and DestinationIdentifiers serve both the search and its
 * cleanup, so the fields they read must stay unchanged in between.
 */
#include "tutorial/elements/SwipeToUiAddonElement.h"

#include <utility>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/ui/CraftingUiSlot.h"
#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "tutorial/TutorialAddon.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/SwipeIcons.h"
#include "tutorial/ui/TutorialSwipeIconUi.h"
#include "ui/kernel/BaseUi.h"
#include "world/design/DesignDB.h"

namespace tolvan {

using namespace tutorial_elements;

void SwipeToUiAddonElement::RegisterType() {
    static const bool registered = [] {
        // Registers the base type ahead of the .Base call that refers to it. Later calls of
        // RegisterType skip the lambda, as the static is already initialised.
        TutorialAddonElement::RegisterType();
        using E = SwipeToUiAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.SwipeToUiAddonElement")
            .Base<TutorialAddonElement>()
            .Field("uiIdentifierStart", &E::uiIdentifierStart)
            .Field("uiIdentifierDestination", &E::uiIdentifierDestination)
            .Field("hasToDragAnyDesc", &E::hasToDragAnyDesc)
            .Field("overrideStartDescId", &E::overrideStartDescId)
            .Field("totalTargets", &E::totalTargets)
            .Field<float>("swipeAnimationDuration", &E::swipeAnimationDuration);
        return true;
    }();
    (void)registered;
}

void SwipeToUiAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    questDesc = addon.GetQuestDesc();
    // A count below 1 ends activation before an icon, a lock or a search exists.
    // OnElementDeactivated makes the matching test before it clears pending requests.
    if (totalTargets < 1) {
        engine::Debug::LogError("TotalTargets can not be less than 1", this);
        return;
    }
    // An override of 0 or more wins over the quest. Otherwise the id is the recipe looked up from
    // the item in the quest's first condition; with no design database or no quest, startDescId
    // keeps its earlier value, -1 at first.
    if (overrideStartDescId >= 0) {
        startDescId = overrideStartDescId;
    } else if (DesignDB* design = BaseUi::GetDesignDb(); design != nullptr && questDesc != nullptr) {
        startDescId = design->GetRecipeDescIdByItemDescId(QuestDescUtils::GetConditionDescId(*questDesc, 0));
    }
    if (TutorialSwipeIconUi* icon = CreateSwipeIcon()) {
        icon->EnableDescIcon(hasToDragAnyDesc);
        if (hasToDragAnyDesc) {
            // Without an override the icon comes from the quest's first objective, while the start
            // identifier uses the recipe id looked up for it, so the two can stand for different
            // records.
            if (overrideStartDescId >= 0) icon->SetIcon(IconOfDesc(overrideStartDescId));
            else if (questDesc != nullptr) icon->SetIcon(FirstObjectiveIcon(*questDesc));
        }
    }
    Search();
}

// With uiIdentifierStart "Recipe." and startDescId 42 this gives "Recipe.42". When
// hasToDragAnyDesc is false the start is a fixed element and the id plays no part.
std::string SwipeToUiAddonElement::StartIdentifier() const {
    return hasToDragAnyDesc ? uiIdentifierStart + std::to_string(startDescId) : uiIdentifierStart;
}

// A single target is taken as a full identifier unless it ends in a dot: "Close" stays "Close",
// but "Slot." becomes "Slot.0". With several targets the index is appended in either case, so
// "Slot." and 3 targets give "Slot.0", "Slot.1" and "Slot.2".
std::vector<std::string> SwipeToUiAddonElement::DestinationIdentifiers() const {
    if (totalTargets == 1) {
        const bool prefix = !uiIdentifierDestination.empty() && uiIdentifierDestination.back() == '.';
        return {prefix ? uiIdentifierDestination + "0" : uiIdentifierDestination};
    }
    std::vector<std::string> identifiers;
    for (int32_t i = 0; i < totalTargets; ++i) identifiers.push_back(uiIdentifierDestination + std::to_string(i));
    return identifiers;
}

void SwipeToUiAddonElement::Search() {
    if (!IsActive()) return;
    // Results of an earlier search are dropped first, because StartWhenComplete compares the
    // number of stored destinations with totalTargets and leftovers would spoil that count.
    startElement = {};
    destinationElements.clear();
    LockAllWhileSearching();
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    const engine::Handle<SwipeToUiAddonElement> self(this);
    registry.ExecuteOnElementByIdentifier(StartIdentifier(), [self](engine::GameObject& start) {
        if (!self || !self->IsActive()) return;
        // Replaces the full lock set for the search with one that leaves the start element usable.
        LockToStart(start);
        self->startElement = engine::Handle<engine::GameObject>(&start);
        self->StartWhenComplete();
    });
    for (const std::string& identifier : DestinationIdentifiers())
        registry.ExecuteOnElementByIdentifier(identifier, [self](engine::GameObject& destination) {
            if (!self || !self->IsActive()) return;
            self->destinationElements.emplace_back(&destination);
            self->StartWhenComplete();
        });
}

void SwipeToUiAddonElement::StartWhenComplete() {
    // Start and destinations may arrive in any order, so each callback asks here. With 3 targets,
    // the start plus two destinations is not enough (2 against 3); the third one lets the
    // animation begin.
    if (startElement && static_cast<int32_t>(destinationElements.size()) == totalTargets) StartAfterDelay();
}

void SwipeToUiAddonElement::StartSwipeAnimation() {
    if (!IsActive() || SwipeIcon() == nullptr || !startElement || destinationElements.empty()) return;
    std::vector<engine::Vector3> path{CanvasPointOf(*startElement)};
    for (const engine::Handle<engine::GameObject>& destination : destinationElements) {
        // A destination may have been destroyed since it was stored. Slots in cooldown are skipped
        // as well, so the icon visits only the remaining ones.
        if (!destination) continue;
        const auto* slot = destination->GetComponent<CraftingUiSlot>();
        if (slot != nullptr && slot->IsInCooldown()) continue;
        path.push_back(CanvasPointOf(*destination));
    }
    // One point means only the start is left, which gives nothing to glide to. Searching again
    // collects the elements anew and leads back here once they are complete.
    if (path.size() < 2) {
        Search();
        return;
    }
    Run(std::move(path), PathSpace::Canvas, true);
}

void SwipeToUiAddonElement::ClearPending() {
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    registry.ClearExecuteOnElement(StartIdentifier());
    for (const std::string& identifier : DestinationIdentifiers()) registry.ClearExecuteOnElement(identifier);
}

void SwipeToUiAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        ClearLocks();
        if (totalTargets >= 1) ClearPending();
        StopSwipe();
        StopDragging();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
