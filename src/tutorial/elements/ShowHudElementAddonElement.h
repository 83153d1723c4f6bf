#pragma once

// A tutorial step that brings back the world-map button (with its appear animation and an
// optional effect) or the on-screen quest list, as the tutorial introduces them.

#include "engine/scene/Template.h"
#include "tutorial/TutorialAddonElement.h"

namespace tolvan {

class ShowHudElementAddonElement : public TutorialAddonElement {
public:
    static void RegisterType();

    void OnElementActivated(TutorialAddon& parent) override;

    static constexpr float FadeSeconds = 0.3f;
    static constexpr float EffectSeconds = 2.0f;

    bool showWorldMapButton = false;
    bool showQuestLogButton = false;
    engine::Template vfx;
};

}  // namespace tolvan
