#pragma once

// Tells that a building needs a higher player level; the texts come finished.

#include <functional>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class LevelRequiredPopup : public BasePopup {
public:
    engine::Handle<TolvanText> buildingNameText;
    engine::Handle<TolvanText> requiredLevelText;
    engine::Handle<TolvanText> mainText;
    engine::Handle<TolvanButton> closeButton;

    // Registers "Tolvan.LevelRequiredPopup" (once).
    static void RegisterType();

    void Setup(const std::string& buildingName, const std::string& requiredLevel, const std::string& mainMessage);
    // Opens the popup through the window manager, set up with the texts; `closed` runs once it
    // has fully closed. False when it could not open (no window manager or no template).
    static bool Show(const std::string& buildingName, const std::string& requiredLevel, const std::string& mainMessage,
                     std::function<void()> closed);
    bool HasBlurredBackground() const override { return false; }

protected:
    void OnCreate() override;
};

}  // namespace tolvan
