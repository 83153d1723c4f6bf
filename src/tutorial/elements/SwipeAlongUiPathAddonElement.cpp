#include "tutorial/elements/SwipeAlongUiPathAddonElement.h"

#include <utility>
#include <vector>

#include "core/Game.h"
#include "engine/app/Log.h"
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
    if (!IsActive()) return;
    LockAllWhileSearching();
    Game::TutorialManager().UiRegistry.ExecuteOnElementByIdentifier(
        Identifier(), [self = engine::Handle<SwipeAlongUiPathAddonElement>(this)](engine::GameObject& found) {
            if (!self || !self->IsActive()) return;
            LockToStart(found);
            self->draggable = engine::Handle<engine::GameObject>(&found);
            self->StartAfterDelay();
        });
}

void SwipeAlongUiPathAddonElement::StartSwipeAnimation() {
    if (!IsActive()) return;
    if (SwipeIcon() == nullptr) {
        engine::Debug::Log("StartSwipeAnimation aborted! swipeIconUi is null");
        return;
    }
    ActionRegistry& registry = Game::TutorialManager().UiRegistry;
    if (!draggable) draggable = engine::Handle<engine::GameObject>(registry.GetElementByIdentifier(Identifier()));
    if (!draggable) {
        engine::Debug::Log("StartSwipeAnimation aborted! uiElementGameObject is null");
        return;
    }
    std::vector<engine::Vector3> path{draggable->transform()->position()};
    for (int32_t i = 0; i < totalTargets; ++i) {
        const engine::GameObject* slot = registry.GetElementByIdentifier(slotItemUiElementPrefix + std::to_string(i));
        if (slot == nullptr) continue;
        if (const auto* crafting = slot->GetComponent<CraftingUiSlot>(); crafting != nullptr && crafting->IsInCooldown())
            continue;
        path.push_back(slot->transform()->position());
    }
    Run(std::move(path), PathSpace::World, true);
}

void SwipeAlongUiPathAddonElement::OnElementDeactivated(TutorialAddon& addon) {
    if (IsActive()) {
        ClearLocks();
        Game::TutorialManager().UiRegistry.ClearExecuteOnElement(Identifier());
        StopSwipe();
        StopDragging();
    }
    TutorialAddonElement::OnElementDeactivated(addon);
}

}  // namespace tolvan
