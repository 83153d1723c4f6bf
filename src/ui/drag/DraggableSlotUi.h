#pragma once

// A slot of the drag menu: its icon fades while its item is dragged, and its state decides
// whether the item can be dragged at all.

#include <memory>

#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/drag/DragAndDropObject.h"

namespace tolvan {

enum class SlotState { Locked = 0, Unlocked = 1 };

template <typename T>
class DraggableSlotUi : public DragAndDropObject<T> {
public:
    static constexpr float DraggedIconAlpha = 0.33f;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::CanvasGroup> iconCanvasGroup;
    SlotState slotState = SlotState::Unlocked;

    void Awake() override {
        DragAndDropObject<T>::Awake();
        this->OnDragStart.Subscribe([this] { SetIconAlpha(DraggedIconAlpha); });
        this->OnDragEnd.Subscribe([this] { SetIconAlpha(1.0f); });
    }

protected:
    void SetIconAlpha(float alpha) {
        if (iconCanvasGroup) iconCanvasGroup->SetAlpha(alpha);
    }
    void ShowIcon(bool shown) {
        if (icon) icon->SetEnabled(shown);
    }
    // A locked slot shows its icon but refuses drags.
    void SetState(SlotState state, const engine::SpriteRef& sprite) {
        ShowIcon(false);
        this->DraggingDisabled = state != SlotState::Unlocked;
        if (icon) icon->SetSprite(sprite);
        ShowIcon(state == SlotState::Unlocked || state == SlotState::Locked);
        slotState = state;
    }
};

}  // namespace tolvan
