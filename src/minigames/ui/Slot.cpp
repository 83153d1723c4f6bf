/*
 * Holds one ingredient and keeps its icon in line with it under taps and drags. Awake routes the
 * trigger area's events to the On... handlers; those change the ingredient through its setter,
 * which notifies the listener, and then call UpdateIcon. Hiding the icon can be delayed so that it
 * fades, and at most one such hide is pending, because UpdateIcon and DisableIcon both cancel the
 * earlier one first. Drag start and end reach the slot through a separate subscription that only
 * switches the highlight.
 */
#include "minigames/ui/Slot.h"

#include "core/Game.h"
#include "engine/animation/ClipReader.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/drag/DragAndDropHandler.h"
#include "ui/kernel/DelayedActions.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/desc/IDraggable.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

namespace {

// Null both when there is no drag handler and when it is not dragging, so callers need a single
// test.
const DragAndDropHandler* RunningDrag() {
    const DragAndDropHandler* drag = DragAndDropHandler::Current();
    return drag != nullptr && drag->IsDraggingObject ? drag : nullptr;
}

// The dragged thing as an ingredient; none for anything that is not exchangeable.
std::shared_ptr<const ExchangeableDesc> DraggedIngredient(const DragAndDropHandler& drag) {
    // The cast also fails for a null Draggable. The record is then fetched by id from the design
    // data, because the slot keeps a shared pointer and the handler offers a plain one.
    if (dynamic_cast<const ExchangeableDesc*>(drag.Draggable) == nullptr || !FrontEnd::IsInstantiated()) return nullptr;
    return FrontEnd::Instance()->DesignDB().GetById<ExchangeableDesc>(drag.Draggable->GetDescId());
}

}  // namespace

void Slot::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<Slot>("Tolvan.ComboMinigameSlot")
            .Base<BaseUi>()
            .Field("TriggerArea", &Slot::TriggerArea)
            .Field("icon", &Slot::icon)
            .FieldWith("removeIngredientClip",
                       [](Slot& owner, const nlohmann::json& json, engine::ReadContext&) {
                           owner.removeIngredientClip = engine::ReadClip(json, "Slot");
                       })
            .Field("animator", &Slot::animator)
            .Field("CanInteract", &Slot::CanInteract);
        return true;
    }();
    (void)registered;
}

void Slot::Awake() {
    BaseUi::Awake();
    // A new slot is empty, so its image stays off until UpdateIcon has an ingredient to show.
    if (engine::Image* shown = icon.Get()) shown->SetEnabled(false);
    engine::EventTrigger* area = TriggerArea.Get();
    if (area == nullptr) return;
    // The listeners capture a handle instead of `this`: an event that arrives after the slot is
    // gone finds null and does nothing.
    const engine::Handle<Slot> self(this);
    area->Add(engine::EventTriggerType::Drop).AddListener([self](engine::BaseEventData&) {
        if (Slot* slot = self.Get()) slot->OnDropIngredient();
    });
    // A tap may raise both events. The first one empties the slot, and the second finds no
    // ingredient and returns.
    for (const auto type : {engine::EventTriggerType::PointerEnter, engine::EventTriggerType::PointerDown}) {
        area->Add(type).AddListener([self](engine::BaseEventData&) {
            if (Slot* slot = self.Get()) slot->OnPointerEnter();
        });
    }
    area->Add(engine::EventTriggerType::PointerExit).AddListener([self](engine::BaseEventData&) {
        if (Slot* slot = self.Get()) slot->OnPointerExit();
    });
}

void Slot::OnSubscribe() {
    // Remembered so that OnUnsubscribe detaches from this same handler, without asking for the
    // instance again.
    subscribedDrag = DragAndDropHandler::Instance();
    if (subscribedDrag == nullptr) return;
    subscribedDrag->OnDragStart.Subscribe(LocalEvent<>::Handler(this, &Slot::Highlight));
    subscribedDrag->OnDragEnd.Subscribe(LocalEvent<>::Handler(this, &Slot::Dehighlight));
}

void Slot::OnUnsubscribe() {
    if (subscribedDrag != nullptr) {
        subscribedDrag->OnDragStart.Unsubscribe(LocalEvent<>::Handler(this, &Slot::Highlight));
        subscribedDrag->OnDragEnd.Unsubscribe(LocalEvent<>::Handler(this, &Slot::Dehighlight));
    }
    subscribedDrag = nullptr;
}

void Slot::OnDestroy() {
    // A pending hide would otherwise stay queued with the UI manager after the slot is gone.
    CancelIconRemoval();
    BaseUi::OnDestroy();
}

void Slot::Ingredient(std::shared_ptr<const ExchangeableDesc> value) {
    // Ids are compared, with 0 standing for an empty slot: going from 7 to 7 stays silent, 7 to
    // none calls OnIngredientChange once. The new value is stored before the call, so the listener
    // already reads it.
    const int32_t before = ingredient ? ingredient->id : 0;
    const int32_t after = value ? value->id : 0;
    ingredient = std::move(value);
    if (before != after && OnIngredientChange) OnIngredientChange();
}

void Slot::ConfirmIngredient() {
    // Appear and disappear triggers still waiting are withdrawn so that they cannot compete with
    // the cooking one. The ingredient itself stays in the slot.
    ResetTrigger(AnimHashes::AppearTrigger);
    ResetTrigger(AnimHashes::DisappearTrigger);
    SetTrigger(AnimHashes::Disappear);
}

void Slot::OnDropIngredient() {
    const DragAndDropHandler* drag = RunningDrag();
    if (!CanInteract || drag == nullptr) return;
    // Something that is not exchangeable comes back as null, so dropping it leaves the slot empty.
    Ingredient(DraggedIngredient(*drag));
    UpdateIcon();
}

void Slot::OnPointerEnter() {
    if (!CanInteract || !ingredient) return;
    // With no drag running this is a tap, which removes the ingredient. During a drag the
    // ingredient is kept and just its picture makes way; OnPointerExit brings it back if nothing
    // was dropped.
    if (RunningDrag() == nullptr) {
        ClearIngredient();
        UpdateIcon();
        return;
    }
    SetTrigger(AnimHashes::DisappearTrigger);
    DisableIcon();
}

void Slot::OnPointerExit() {
    if (CanInteract && RunningDrag() != nullptr) UpdateIcon();
}

void Slot::UpdateIcon() {
    // A hide scheduled earlier would otherwise fire later and blank the icon shown here.
    CancelIconRemoval();
    SetTrigger(ingredient ? AnimHashes::AppearTrigger : AnimHashes::DisappearTrigger);
    if (!ingredient) {
        DisableIcon();
        return;
    }
    if (engine::Image* shown = icon.Get()) {
        shown->SetSprite(GetSprite());
        shown->SetEnabled(true);
    }
}

void Slot::DisableIcon() {
    CancelIconRemoval();
    // A clip of length 0.5 keeps the icon up for a delay of 0.5. With no clip, a zero length or no
    // UI manager to run the delay, the icon goes at once.
    const float fade = removeIngredientClip ? removeIngredientClip->length : 0.0f;
    UiManager* ui = Game::UI().Get();
    if (fade <= 0.0f || ui == nullptr) {
        if (engine::Image* shown = icon.Get()) shown->SetEnabled(false);
        return;
    }
    // The delayed action holds its own handle to the image, so it does not depend on the slot and
    // does nothing once the image is gone.
    const engine::Handle<engine::Image> target = icon;
    removeIngredientDelayedAction = ui->AddTimeDelayedAction(
        [target] {
            if (engine::Image* shown = target.Get()) shown->SetEnabled(false);
        },
        fade, true);
}

void Slot::CancelIconRemoval() {
    if (!removeIngredientDelayedAction) return;
    if (UiManager* ui = Game::UI().Get()) ui->RemoveTimeDelayedAction(removeIngredientDelayedAction);
    removeIngredientDelayedAction.reset();
}

void Slot::Highlight() {
    // The parameter is looked up first, so an animator without a highlight state is left alone;
    // SetTrigger and ResetTrigger guard theirs in the same way.
    if (engine::Animator* machine = animator.Get(); machine != nullptr && machine->HasParameter(OnHighlightBoolNameHash))
        machine->SetBool(OnHighlightBoolNameHash, true);
}

void Slot::Dehighlight() {
    if (engine::Animator* machine = animator.Get(); machine != nullptr && machine->HasParameter(OnHighlightBoolNameHash))
        machine->SetBool(OnHighlightBoolNameHash, false);
}

engine::SpriteRef Slot::GetSprite() const {
    if (!ingredient) return nullptr;
    bool generated = false;
    return RecordExtensionMethods::GetIcon(ingredient.get(), generated, IconSize, IconSize);
}

void Slot::SetTrigger(int32_t hash) {
    if (engine::Animator* machine = animator.Get(); machine != nullptr && machine->HasParameter(hash))
        machine->SetTrigger(hash);
}

void Slot::ResetTrigger(int32_t hash) {
    if (engine::Animator* machine = animator.Get(); machine != nullptr && machine->HasParameter(hash))
        machine->ResetTrigger(hash);
}

}  // namespace tolvan
