#pragma once

// One crate of the expedition window: locked until the crates before it are filled, then
// fillable with its goods, then filled.

#include <cstdint>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class TolvanButton;
class TolvanText;

enum class CrateEntryUiState : int32_t { Undefined = 0, Locked = 1, Empty = 2, Filled = 3 };

class CrateEntryUi : public BaseUi {
public:
    engine::Handle<TolvanButton> button;
    engine::Handle<TolvanText> amountText;
    engine::Handle<engine::GameObject> lockedIconImage;
    engine::Handle<engine::GameObject> checkmark;

    // Runs with whether the missing goods are paid in premium currency.
    std::function<void(bool)> onFillSlot;
    CrateEntryUiState currentState = CrateEntryUiState::Undefined;

    // Registers "Tolvan.CrateEntryUi" (once).
    static void RegisterType();

    void Setup(const DescAmount& cargoEntry, CrateEntryUiState state, std::function<void(bool)> fill);

private:
    void OnTap();
};

}  // namespace tolvan
