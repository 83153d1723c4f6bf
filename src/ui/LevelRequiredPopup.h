#pragma once

// Tells that a building needs a higher player level; the texts come finished.

#include <string>

#include "engine/scene/Handle.h"
#include "ui/BasePopup.h"
#include "ui/TolvanButton.h"
#include "ui/TolvanText.h"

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
    bool HasBlurredBackground() const override { return false; }

protected:
    void OnCreate() override;
};

}  // namespace tolvan
