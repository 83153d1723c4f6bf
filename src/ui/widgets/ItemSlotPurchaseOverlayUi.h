#pragma once

// The overlay of a slot that can be bought: its buy button, the price and the animator of
// the overlay. The highlight and the buy animation are left to the template's animator.

#include "economy/records/Price.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class ItemSlotPurchaseOverlayUi : public engine::Component {
public:
    // Registers "Tolvan.ItemSlotPurchaseOverlayUi" (once).
    static void RegisterType();

    engine::Handle<TolvanButton> Button;
    engine::Handle<engine::Animator> animator;
    Price price;

    void TriggerHighlighting() {}
    void PlayBuyAnimation() {}
};

}  // namespace tolvan
