#pragma once

// The head-up display's storage button: a tap opens or closes the storage window; goods
// that fly in make it pulse and its capacity bubble count. The window belongs to the
// production feature, which connects StorageWindow when it registers.

#include <cstdint>
#include <functional>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

namespace engine {
class Animator;
}

class StorageCapacityBubbleUi;
class TolvanButton;

class StorageButtonUi : public BaseUi {
public:
    static constexpr const char* UiIdentifier = "HUD.StorageButton";

    // Opens the storage window when it is not shown and closes it when it is.
    static inline std::function<void()> StorageWindowToggle;

    engine::Handle<TolvanButton> button;
    engine::Handle<engine::Animator> buttonAnimator;
    engine::Handle<StorageCapacityBubbleUi> bubble;

    // Registers "Tolvan.StorageButtonUi" (once).
    static void RegisterType();

    void ToggleStorageUi();
    void PlayAnimation(int32_t triggerHash);
    void ShowBubble();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};

}  // namespace tolvan
