#pragma once

// The tutorial's one-button gift windows: the world map and the quest log handed to the
// player. Collecting closes the window.

#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseWindow.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class TutorialGiftingUi : public BaseWindow {
public:
    engine::Handle<TolvanButton> collectButton;

protected:
    void OnCreate() override;

private:
    void OnCollect() { Close(); }
};

class TutorialWorldMapGiftingUi : public TutorialGiftingUi {
public:
    static void RegisterType();
    engine::SpriteRef worldMapIcon;
};

class TutorialQuestLogGiftingUi : public TutorialGiftingUi {
public:
    static void RegisterType();
    engine::SpriteRef questLogIcon;
};

}  // namespace tolvan
