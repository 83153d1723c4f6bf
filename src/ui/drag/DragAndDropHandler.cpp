/*
 * Carries one drag from pick-up to end: it remembers the dragged record, shows its icon and count,
 * and keeps the overlay under the pointer. StartObjDragging fills the overlay, switches it on and
 * posts OnDragStart; LateUpdate then moves it each frame until StopObjDragging clears the state
 * and posts OnDragEnd. Drop targets report use through Consume or ConsumeItemAmount, which refresh
 * the labels without ending the drag.
 */
#include "ui/drag/DragAndDropHandler.h"

#include <string>

#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "production/Fertilize.h"
#include "production/Storage.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/records/FertilizeConfigDesc.h"
#include "world/desc/IconDesc.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"

namespace tolvan {

void DragAndDropHandler::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<DragAndDropHandler>("Tolvan.DragAndDropHandler")
            .Base<engine::Component>()
            .Field("draggedIconRect", &DragAndDropHandler::draggedIconRect)
            .Field("draggedIconOffset", &DragAndDropHandler::draggedIconOffset)
            .Field("icon", &DragAndDropHandler::icon)
            .Field("text", &DragAndDropHandler::text)
            .Field("amountText", &DragAndDropHandler::amountText)
            .Field("animator", &DragAndDropHandler::animator);
        return true;
    }();
    (void)registered;
}

DragAndDropHandler* DragAndDropHandler::Instance() {
    // A handler that has already woken is returned without asking the window manager; only before
    // that does the catalogue supply one.
    if (current_) return current_.Get();
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().DragAndDropHandler.Instance().Get() : nullptr;
}

void DragAndDropHandler::Awake() {
    current_ = this;
    // A template made inactive wakes at the first pick-up, which must not switch it off.
    if (!IsDraggingObject) gameObject()->SetActive(false);
}

void DragAndDropHandler::LateUpdate() {
    if (IsDraggingObject) FollowPointer();
}

void DragAndDropHandler::StartObjDragging(const IDraggable& draggable) {
    // The record and labels are set before the overlay appears, and the event comes last, so
    // listeners find the drag fully set up.
    Draggable = &draggable;
    ShowPickedUp(draggable);
    Activate(true);
    OnDragStart.Post();
}

void DragAndDropHandler::ShowPickedUp(const IDraggable& draggable) {
    // Tested apart from the kinds below because a record can be, say, an item and also carry an
    // icon. The sprite is set at the end for the kinds that do not return early.
    const auto* withIcon = dynamic_cast<const IconDesc*>(&draggable);
    if (const auto* item = dynamic_cast<const ItemDesc*>(&draggable)) {
        // The stack is the stored amount at pick-up. From here on it is a count of its own,
        // lowered by ConsumeItemAmount.
        StackSize = Game::Items().GetItemAmount(item->id);
        SetCount(std::to_string(StackSize));
        ShowAmount(false);
    } else if (const auto* recipe = dynamic_cast<const RecipeDesc*>(&draggable)) {
        // A result without an icon leaves the overlay as it was.
        const engine::SpriteRef resultIcon = recipe->GetResultIcon();
        if (resultIcon == nullptr) return;
        SetCount("");
        if (icon) icon->SetSprite(resultIcon);
        const int32_t amount = recipe->result.amount;
        // The amount label appears only from 2 upwards: a recipe yielding 3 shows it, one yielding
        // 1 does not.
        if (amount >= 2)
            ShowAmount(true,
                       LocalizableString::Get("production.amount",
                                              ResolverData({StringPair("amount", std::to_string(amount), false)})));
        else ShowAmount(false);
        return;
    } else if (dynamic_cast<const FertilizeConfigDesc*>(&draggable) != nullptr) {
        SetCount("");
        ShowAmount(true, std::to_string(Game::Fertilize().AvailableFertilizers));
    } else if (withIcon != nullptr) {
        SetCount("");
        ShowAmount(false);
    } else {
        // A record of no known kind and without an icon leaves labels and sprite untouched, yet
        // the drag itself still starts.
        return;
    }
    if (withIcon != nullptr && icon) icon->SetSprite(withIcon->Icon);
}

void DragAndDropHandler::StopObjDragging() {
    // Record and stack are cleared before OnDragEnd is posted, so a listener that needs them must
    // have read them earlier.
    Draggable = nullptr;
    StackSize = 0;
    Activate(false);
    OnDragEnd.Post();
}

void DragAndDropHandler::Consume() {
    // Only a dragged fertilizer refreshes the label; for other records, or with no drag on, the
    // call does nothing.
    if (Draggable != nullptr && dynamic_cast<const FertilizeConfigDesc*>(Draggable) != nullptr)
        ShowAmount(true, std::to_string(Game::Fertilize().AvailableFertilizers));
}

void DragAndDropHandler::ConsumeItemAmount(int32_t amount) {
    // Only the shown stack is lowered here; nothing is taken out of storage.
    StackSize -= amount;
    SetCount(std::to_string(StackSize));
}

void DragAndDropHandler::OnDrop() { PerformDropAnimation(); }

void DragAndDropHandler::PerformDropAnimation() {
    if (animator) animator->SetTrigger("Drop");
}

void DragAndDropHandler::Activate(bool activate) {
    // The flag has to be set before the object is switched on: that call can run Awake, which
    // switches the object off again when no drag is on.
    IsDraggingObject = activate;
    // Icon and text return to their resting places on both start and end, so no shift from an
    // earlier drag remains.
    if (icon) {
        if (auto* iconRect = dynamic_cast<engine::RectTransform*>(icon->transform()))
            iconRect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    if (text) {
        if (auto* textRect = dynamic_cast<engine::RectTransform*>(text->transform()))
            textRect->SetAnchoredPosition(DefaultTextAnchoredPosition);
    }
    gameObject()->SetActive(activate);
    if (!activate) return;
    UseUpLastDraggedItem = false;
    // As last sibling the overlay is drawn over the other elements of its parent.
    transform()->SetAsLastSibling();
    // Placed at once, without waiting for LateUpdate, so the overlay does not first appear at its
    // old position.
    FollowPointer();
}

engine::Vector2 DragAndDropHandler::CanvasPositionOf(engine::Vector2 pointer) const {
    const float screenWidth = static_cast<float>(engine::Screen::Width());
    const float screenHeight = static_cast<float>(engine::Screen::Height());
    const engine::CanvasScaler* scaler = GetComponentInParent<engine::CanvasScaler>(true);
    if (scaler == nullptr) return pointer;
    if (scaler->screenMatchMode == engine::CanvasScaler::ScreenMatchMode::Expand) {
        const auto* canvasRect = dynamic_cast<const engine::RectTransform*>(scaler->transform());
        const engine::Vector2 canvasSize =
            canvasRect != nullptr ? canvasRect->rect().size() : engine::Vector2(screenWidth, screenHeight);
        // In Expand mode the pointer's share of the screen is applied to the real canvas size: the
        // middle of the screen, (400, 300) on 800 by 600, becomes (800, 600) on a canvas of 1600
        // by 1200.
        return {pointer.x / screenWidth * canvasSize.x, pointer.y / screenHeight * canvasSize.y};
    }
    const engine::Vector2 reference = scaler->referenceResolution;
    // Both axes end up scaled by reference width over screen width, as the aspect ratios cancel
    // the heights. With a reference of 1920 by 1080 on a 960 by 640 screen the factor is 2, so
    // (480, 320) becomes (960, 640).
    return {pointer.x * reference.x / screenWidth,
            (reference.x / reference.y) / (screenWidth / screenHeight) * (pointer.y * reference.y / screenHeight)};
}

void DragAndDropHandler::FollowPointer() {
    if (!draggedIconRect) return;
    draggedIconRect->SetAnchoredPosition(CanvasPositionOf(engine::Input::mousePosition()) + draggedIconOffset);
}

void DragAndDropHandler::SetCount(const std::string& value) {
    if (text) text->SetText(value);
}

void DragAndDropHandler::ShowAmount(bool shown, const std::string& value) {
    if (!amountText) return;
    amountText->gameObject()->SetActive(shown);
    // The text is written only when shown; a hidden label keeps its old value until it is next
    // shown.
    if (shown) amountText->SetText(value);
}

}  // namespace tolvan
