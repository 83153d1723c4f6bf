#pragma once

// One crate of the expedition window: locked until the crates before it are filled, then
// fillable with its goods, then filled. Its controller runs only for the unlock and fill
// transitions, so a redraw never replays them.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class CrateTooltip;
class IconTextUi;
class TolvanButton;
class TolvanText;

enum class CrateEntryUiState : int32_t { Undefined = 0, Locked = 1, Empty = 2, Filled = 3 };

class CrateEntryUi : public BaseUi {
public:
    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Animator> animator;
    engine::Handle<IconTextUi> iconText;
    engine::Handle<TolvanText> amountText;
    engine::Handle<engine::GameObject> lockedIconImage;
    engine::Handle<engine::GameObject> checkmark;
    engine::Handle<engine::GameObject> crateTopLid;
    std::string missingAmountTextMaterial;
    std::string availableAmountTextMaterial;

    // Runs with whether the missing goods are paid in premium currency.
    std::function<void(bool)> onFillSlot;
    CrateEntryUiState currentState = CrateEntryUiState::Undefined;

    // Registers "Tolvan.CrateEntryUi" (once).
    static void RegisterType();

    // Without a crate panel a tap on an empty crate goes straight to filling it.
    void Setup(const DescAmount& cargoEntry, CrateEntryUiState state, std::function<void(bool)> fill,
               engine::Handle<CrateTooltip> tooltip = {});
    void OnFillSlotClick(const DescAmount& descAmount);

private:
    void OnTap();

    DescAmount goods{0, 0};
    engine::Handle<CrateTooltip> crateTooltip;
};

}  // namespace tolvan
