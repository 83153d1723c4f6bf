/*
 * Tracks pointer and selection state for pressable widgets from event callbacks. A left press asks
 * the EventSystem to select the object, whereas selected_ changes only when OnSelect or OnDeselect
 * arrives.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/internal/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace tolvan::engine {

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Does nothing while a selection change is already under way, so a handler calling Select
    // cannot nest another.
    if (system == nullptr || system->alreadySelecting()) return;
    system->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; derived widgets must check IsInteractable themselves
    // before acting.
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a left press.
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { selected_ = true; }
void Selectable::OnDeselect(BaseEventData&) { selected_ = false; }

void Selectable::OnDisable() {
    pointerInside_ = false;
    pointerDown_ = false;
}

// Searches active components only. The returned pointers are not owned, so they should not outlive
// the components.
std::vector<Selectable*> Selectable::AllSelectablesInScene() {
    std::vector<Selectable*> found;
    for (const Handle<Component>& h : World::Get().ActiveComponents())
        if (auto* s = dynamic_cast<Selectable*>(h.Get())) found.push_back(s);
    return found;
}

}  // namespace tolvan::engine
