#pragma once

// The tutorial step that opens a window for the player: the character creation, a gifting
// window of the world map or the quest log, or the popup of the first companion; the
// game-loop overview is queued when the tutorial ends. The windows belong to other features,
// which install their openers here.

#include <functional>

#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class OpenUiAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    // Each opener is installed by the feature that owns the window; a step asking for a
    // window nobody installed logs it and goes on.
    using Opener = std::function<void()>;
    static Opener& CharacterCreationOpener();
    static Opener& WorldMapGiftingOpener();
    static Opener& QuestLogGiftingOpener();
    static Opener& DogReceivedPopupOpener();
    static Opener& GameLoopOverviewOpener();

    void OnElementActivated(TutorialAddon& parent) override;
    void OnElementDeactivated(TutorialAddon& parent) override;

    bool openCharacterCreation = false;
    bool openWorldMapGifting = false;
    bool openQuestLogGifting = false;
    bool openGameLoopOverview = false;
    bool openDogReceivedPopup = false;
};

}  // namespace tolvan
