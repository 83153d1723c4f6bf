#pragma once

// The line under the cooking window's slots: what the player can do next, or how long the
// station still cooks or waits for new attempts. Its four texts come from the template.

#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class StatusMessage : public BaseUi {
public:
    static constexpr const char* TimeLeftPlaceholder = "timeleft";

    std::string statusClickStartLocaKey;
    std::string statusDragIngredientsLocaKey;
    std::string statusAttemptsCooldownLocaKey;
    std::string statusComboCooldownLocaKey;
    engine::Handle<TolvanText> tolvanText;

    // Registers "Tolvan.StatusMessage" (once).
    static void RegisterType();

    void ShowActiveStatus(bool canStartCombo);
    void ShowCooldown(bool isOnComboCooldown, int64_t remainingMilliseconds);
};

}  // namespace tolvan
