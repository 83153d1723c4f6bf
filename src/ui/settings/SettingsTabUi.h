#pragma once

// One tab of the settings window: its toggle shows and hides its content, and its animator
// follows the selection.

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "ui/settings/SettingsTabContentUi.h"
#include "ui/kernel/TolvanTabUi.h"

namespace tolvan {

class SettingsTabUi : public TolvanTabUi {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<SettingsTabContentUi> tabContent;
    bool lastState = false;

    // Registers "Tolvan.SettingsTabUi" (once).
    static void RegisterType();

    bool HasContent() override { return static_cast<bool>(tabContent); }
    void Setup() override;
    void ShowContent() override;
    void HideContent() override;

protected:
    void OnEnableUi() override;

private:
    void SetSelected(bool selected);
    bool listening = false;
};

}  // namespace tolvan
