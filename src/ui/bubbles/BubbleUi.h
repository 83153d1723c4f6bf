#pragma once

// A small badge over one world object's view: a text, an icon, an emote or a warning. It
// lives in the head-up display's fade layer; the behaviour attached to it places it each
// frame after the regular updates, and it destroys itself once its object is gone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseUi.h"
#include "ui/bubbles/BubbleTypes.h"

namespace tolvan {

class BubbleBehaviourBase;
class ObjView;

class BubbleUi : public BaseUi {
public:
    engine::Handle<engine::Transform> RotatorGroup;
    engine::Handle<engine::RectTransform> ContentRect;
    engine::Handle<engine::GameObject> bubbleBackerRound;
    engine::Handle<engine::GameObject> bubbleBackerRectangular;
    engine::Handle<engine::GameObject> bubbleBackerRectangularBordered;
    engine::Handle<engine::GameObject> bubbleBackerDanger;
    engine::Handle<engine::Transform> codeScaler;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> overlayIcon;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::GameObject> squareContainer;
    engine::Handle<engine::Image> squareContainerImage;
    engine::Handle<engine::Image> squareContainerErrorImage;
    engine::Handle<engine::GameObject> squareLockContainer;
    engine::Handle<engine::Image> squareLockContainerImage;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::EventTrigger> clickTrigger;
    std::string tintedShapeMaterial;
    engine::Handle<engine::Text> levelRequirementText;
    // The bubble's two state machines: the standard look and the danger look (without a
    // danger controller the standard one stays).
    struct BubbleControllers {
        std::shared_ptr<engine::RuntimeAnimatorController> StandardController;
        std::shared_ptr<engine::RuntimeAnimatorController> DangerController;
    };
    BubbleControllers controllers;

    // Fired at most once, when the manager destroys the bubble.
    std::vector<std::function<void()>> OnDestroyEvent;

    // Registers "Tolvan.BubbleUi" (once).
    static void RegisterType();

    void Awake() override;
    void LateUpdate() override;

    void SetMode(BubbleContent content, BubbleBackground background);
    // Takes the behaviour, which then drives this bubble over `view`.
    virtual void Init(std::shared_ptr<BubbleBehaviourBase> behaviour, ObjView* view);
    void SetContent(const std::string& value);
    void SetContent(const std::string& value, const engine::Color& color);
    void SetContent(const engine::SpriteRef& sprite);
    void SetContent(const engine::SpriteRef& sprite, const engine::Color& tint);
    void SetContent(const engine::SpriteRef& sprite, const engine::SpriteRef& overlaySprite);
    void SetContent(const engine::Template& prefab);
    void SetSquareContent(const engine::SpriteRef& sprite, bool showErrorImage);
    void SetSquareLockContent(const engine::SpriteRef& sprite, bool showErrorImage);
    void SetSpriteColor(const engine::Color& color);
    void SetLevelRequirmentText(int level);
    void SetSize(float size);
    void SwitchToDangerController();
    void SetDisplayMode(BubbleDisplayMode mode);
    void Show();
    void Hide();
    void Show(bool show) { show ? Show() : Hide(); }
    void FireOnDestroy();

    bool IsShown() const { return isShown; }
    ObjView* OwnerObjView() const;
    engine::Image* Icon() const { return icon.Get(); }
    BubbleBehaviourBase* Behaviour() const { return bubbleBehaviour.get(); }
    // What the bubble shows, for the headless display: its text, or its icon's name.
    std::string Describe() const;

protected:
    engine::Handle<ObjView> objView;
    std::shared_ptr<BubbleBehaviourBase> bubbleBehaviour;

private:
    bool isShown = false;
};

}  // namespace tolvan
