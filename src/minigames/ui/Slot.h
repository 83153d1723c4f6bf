#pragma once

// One ingredient slot of the cooking window: an ingredient dragged from the drag menu drops
// in, a tap takes it out again, and while a drag hovers over a filled slot its icon makes
// way for the new one. The window locks the slots while the station cooks.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/anim/AnimHashes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/ExchangeableDesc.h"

namespace tolvan {

class DragAndDropHandler;
struct TimeDelayedAction;

class Slot : public BaseUi {
public:
    static constexpr int32_t OnHighlightBoolNameHash = AnimHashes::Highlight;
    // The square the icon is drawn at.
    static constexpr int IconSize = 128;

    // Called whenever the slot takes another ingredient or none.
    std::function<void()> OnIngredientChange;
    engine::Handle<engine::EventTrigger> TriggerArea;
    engine::Handle<engine::Image> icon;
    // Its length is how long an emptied slot keeps its icon while it fades.
    engine::AnimationClipRef removeIngredientClip;
    engine::Handle<engine::Animator> animator;
    bool CanInteract = true;
    std::shared_ptr<TimeDelayedAction> removeIngredientDelayedAction;

    // Registers "Tolvan.ComboMinigameSlot" (once).
    static void RegisterType();

    const std::shared_ptr<const ExchangeableDesc>& Ingredient() const { return ingredient; }
    // Raises OnIngredientChange when the ingredient is another one.
    void Ingredient(std::shared_ptr<const ExchangeableDesc> value);
    void SetIngredient(std::shared_ptr<const ExchangeableDesc> objDesc) { Ingredient(std::move(objDesc)); }
    void ClearIngredient() { Ingredient(nullptr); }
    // The slot's ingredient goes into the pot: its icon leaves with the cooking animation.
    void ConfirmIngredient();
    void UpdateIcon();
    void DisableIcon();
    void Highlight();
    void Dehighlight();
    engine::SpriteRef GetSprite() const;

    void OnDropIngredient();
    void OnPointerEnter();
    void OnPointerExit();

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetTrigger(int32_t hash);
    void ResetTrigger(int32_t hash);
    void CancelIconRemoval();

    std::shared_ptr<const ExchangeableDesc> ingredient;
    DragAndDropHandler* subscribedDrag = nullptr;
};

}  // namespace tolvan
