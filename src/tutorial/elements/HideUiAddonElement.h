#pragma once

// A tutorial step that hides chosen head-up display buttons while it is active, again every
// frame, so that nothing else shows them in between.

#include <cstdint>
#include <vector>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class HideUiAddonElement : public TutorialAddonElement {
public:
    enum class UiElements : int32_t {
        FriendlistButton = 0,
        EmoteButton = 1,
        WorldMapButton = 2,
        QuestLogButton = 3,
        StorageButton = 4,
        CargoboardButton = 5,
    };

    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;
    void Update() override;

    // Buttons the window manager has not created yet are left alone; the quest log has no
    // button of its own to hide.
    static void ToggleUiElement(UiElements uiElement, bool show);

    std::vector<UiElements> uiElements;

private:
    void ToggleAll(bool show) const;
};

}  // namespace tolvan
