#pragma once

// A button that looks switched off while it takes no taps: its icon and background turn
// grey, and take back the colours they were made with when it is enabled again.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class DeactivatableButtonUi : public engine::Component {
public:
    static constexpr engine::Color DisabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Handle<TolvanButton> Button;
    engine::Handle<engine::Image> buttonIcon;
    engine::Handle<engine::Image> buttonBg;

    // Registers "Tolvan.DeactivatableButtonUi" (once).
    static void RegisterType();

    void Awake() override;
    void Enable(bool enable);

private:
    engine::Color iconColor = engine::Color::white;
    engine::Color bgColor = engine::Color::white;
};

}  // namespace tolvan
