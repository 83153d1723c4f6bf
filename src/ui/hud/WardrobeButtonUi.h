#pragma once

// The head-up display's wardrobe button in the own house: it taps the house's wardrobe
// building when there is one, else opens the character customization scene. The corner
// menus sort it and the HUD fades it.

#include <array>
#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/hud/TapHudButton.h"

namespace tolvan {

namespace engine {
class Animator;
}
class ObjView;

class WardrobeButtonUi : public TapHudButton {
public:
    // The wardrobe building's variants, in the order they are looked for.
    static constexpr std::array<int32_t, 4> WARDROBE_BUILDING_DESC_IDS = {430236, 430237, 430238, 430239};
    static constexpr const char* CharacterSceneName = "CharacterUi";

    // The template's; no code drives it.
    engine::Handle<engine::Animator> buttonAnimator;

    static void RegisterType();

    void OpenWardrobe();
    // The first wardrobe building of the first variant in the scene; none without one.
    static ObjView* FindWardrobeObject();

protected:
    void OnTap() override { OpenWardrobe(); }
};

}  // namespace tolvan
