#pragma once

// The bar that floats over an object while farmers work on it; it empties as the work
// advances and shows the required tool's icon when the player has that tool.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

class IHarvestable;
class InteractionProcedure;

class InteractionProgressBar : public engine::Component {
public:
    enum class InteractionMode { Solo = 0, Friend = 1 };

    // World units between the object's position and the bar's anchor.
    static constexpr float BarHeightAboveObject = 2.0f;
    static constexpr float RemoveDelaySeconds = 2.0f;

    engine::Handle<engine::GameObject> backer;
    engine::Handle<engine::Slider> progressSlider;
    engine::SpriteRef spriteFillNormal;
    engine::SpriteRef spriteFillBroken;
    engine::Handle<engine::GameObject> toolContainer;
    engine::Handle<engine::Image> toolImage;
    engine::Handle<engine::GameObject> progressBarBackground;
    int BAR_OFFSET_FROM_GROUND = 0;
    engine::Handle<engine::Animator> barAnimator;

    // Registers "Tolvan.InteractionProgressBar" (once).
    static void RegisterType();

    void Awake() override;
    void Update() override;

    void Init(InteractionProcedure* harvestProcedure, engine::Component* interactionObject, InteractionMode startMode);
    void RemoveGracefully();
    void HideProgressBar();

private:
    void SetProgress();
    IHarvestable* InteractiveObject() const;

    engine::Handle<InteractionProcedure> harvestProcedure;
    engine::Handle<engine::Component> interactiveObject;
    engine::Handle<engine::Image> progressBarImg;
    bool isShown = false;
};

}  // namespace tolvan
