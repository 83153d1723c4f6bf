#pragma once

// The quest list on the head-up display. Only a kind here: the corner menus sort it, the HUD
// fades it, and the feature that owns its window gives it its behaviour.

#include "ui/kernel/BaseUi.h"

namespace tolvan {

class OnScreenQuests : public BaseUi {
public:
    // The tutorial's names for the list, a quest's portrait (+ quest desc id) and an
    // objective's help button in a popout (+ quest desc id + "." + objective index).
    static constexpr const char* UiIdentifier = "HUD.QuestLogButton";
    static constexpr const char* QuestIdentifierPrefix = "QuestLogUi.Quest.";
    static constexpr const char* QuickHelpIdentifierPrefix = "QuestLogUi.QuickHelp.";
};

}  // namespace tolvan
