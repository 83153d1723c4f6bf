/*
 * Builds a looping path from one draggable UI element across a numbered row of slots. Activation
 * makes the icon and calls Search, which waits for the draggable; StartSwipeAnimation then looks
 * that element up again, gathers the slot positions and hands the path to Run. Search, start and
 * cleanup all rebuild the same identifier from the prefix and harvestableDescId, so neither may
 * change while the step is active.
 */
#include "tutorial/elements/SwipeAlongUiPathAddonElement.h"

#include <utility>
#include <vector>

#include "core/Game.h"
#include "engine/math/Transform.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/ui/CraftingUiSlot.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/elements/SwipeIcons.h"
#include "tutorial/ui/TutorialSwipeIconUi.h"

namespace tolvan {

using namespace tutorial_elements;

void SwipeAlongUiPathAddonElement::RegisterType() {
    static const bool registered = [] {
        // The base type goes first because .Base names it below; the static makes the lambda run
        // on the first call only.
        TutorialAddonElement::RegisterType();
        using E = SwipeAlongUiPathAddonElement;
        engine::TypeRegistry::Register<E>("Tolvan.SwipeAlongUiPathAddonElement")
            .Base<TutorialAddonElement>()
            .Field("slotItemUiElementPrefix", &E::slotItemUiElementPrefix)
            .Field("draggableItemUiElementPrefix", &E::draggableItemUiElementPrefix)
            .Field("harvestableDescId", &E::harvestableDescId)
            .Field("totalTargets", &E::totalTargets)
            .Field<float>("swipeAnimationDuration", &E::swipeAnimationDuration);
        return true;
    }();
    (void)registered;
}

void SwipeAlongUiPathAddonElement::OnElementActivated(TutorialAddon& addon) {
    TutorialAddonElement::OnElementActivated(addon);
    if (TutorialSwipeIconUi* icon = CreateSwipeIcon()) icon->SetIcon(IconOfDesc(harvestableDescId));
    Search();
}

void SwipeAlongUiPathAddonElement::Search() {
    if (IsActive()) AwaitStartElement(Identifier());
}

void SwipeAlongUiPathAddonElement::StartSwipeAnimation() {
    if (!IsActive()) return;
    engine::GameObject* draggable = StartElementForRun(Identifier());
    if (draggable == nullptr) return;
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    std::vector<engine::Vector3> path{draggable->transform()->position()};
    for (int32_t i = 0; i < totalTargets; ++i) {
        // Slots are numbered from 0: with the prefix "Slot." and totalTargets 3 the lookups are
        // "Slot.0", "Slot.1" and "Slot.2". An index with no element is skipped, so the path can
        // hold fewer than totalTargets + 1 points.
        const engine::GameObject* slot = registry.GetElementByIdentifier(slotItemUiElementPrefix + std::to_string(i));
        if (slot == nullptr) continue;
        // A slot still cooling down is left out of the path. An element without a CraftingUiSlot
        // has no cooldown to ask about and stays in.
        if (const auto* crafting = slot->GetComponent<CraftingUiSlot>(); crafting != nullptr && crafting->IsInCooldown())
            continue;
        path.push_back(slot->transform()->position());
    }
    Run(std::move(path), PathSpace::World, true);
}

void SwipeAlongUiPathAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        ClearLocks();
        // The pending wait is cleared under the identifier Search used, so a draggable that
        // appears later does not start a step that has ended.
        Game::TutorialManager().UiRegistry.ClearExecuteOnElement(Identifier());
        StopSwipe();
        StopDragging();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
