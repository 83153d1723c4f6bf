#pragma once

// A slot of the drag menu: its icon fades while its item is dragged, and its state decides
// whether the item can be dragged at all; a locked slot shows its icon greyed.

#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "economy/records/IPlayerLevel.h"
#include "engine/ui/Text.h"
#include "render/UiShaderExposer.h"
#include "ui/drag/DragAndDropObject.h"

namespace tolvan {

enum class SlotState { Locked = 0, Unlocked = 1 };

template <typename T>
class DraggableSlotUi : public DragAndDropObject<T> {
public:
    static constexpr float DraggedIconAlpha = 0.33f;

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Text> productionAmountText;
    engine::Handle<engine::CanvasGroup> iconCanvasGroup;
    engine::Handle<UiShaderExposer> iconShader;
    SlotState slotState = SlotState::Unlocked;

    void Awake() override {
        DragAndDropObject<T>::Awake();
        this->OnDragStart.Subscribe([this] { SetIconAlpha(DraggedIconAlpha); });
        this->OnDragEnd.Subscribe([this] { SetIconAlpha(1.0f); });
    }

    // The tutorial's name of this slot: the kind's prefix and the record's id.
    std::string UiElementId() const { return this->UiElementPrefix() + this->elementIdSuffix; }
    float IconDesaturation() const { return iconShader ? iconShader->Desaturation : 0.0f; }

protected:
    void SetIconAlpha(float alpha) {
        if (iconCanvasGroup) iconCanvasGroup->SetAlpha(alpha);
    }
    void ShowIcon(bool shown) {
        if (icon) icon->SetEnabled(shown);
    }
    void SetDesaturation(float amount) {
        if (iconShader) iconShader->Desaturation = amount;
    }
    void ShowAmountText(bool shown, std::string text = {}) {
        if (!productionAmountText) return;
        productionAmountText->SetEnabled(shown);
        productionAmountText->SetText(std::move(text));
    }
    // Unlocked from the player's level on; before the level is known, only what needs none.
    static SlotState StateForLevel(int32_t requiredLevel) {
        const IPlayerLevel* level = IPlayerLevel::Installed();
        return requiredLevel <= (level != nullptr ? level->Level() : 0) ? SlotState::Unlocked : SlotState::Locked;
    }
    // A locked slot shows its icon greyed and refuses drags.
    void SetState(SlotState state, const engine::SpriteRef& sprite) {
        ShowIcon(false);
        this->DraggingDisabled = state != SlotState::Unlocked;
        if (icon) icon->SetSprite(sprite);
        SetDesaturation(state == SlotState::Unlocked ? 0.0f : 1.0f);
        ShowIcon(state == SlotState::Unlocked || state == SlotState::Locked);
        slotState = state;
    }
};

}  // namespace tolvan
