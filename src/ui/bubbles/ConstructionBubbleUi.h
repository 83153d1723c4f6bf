#pragma once

// The bubble over a building site, a growing plot or a producing building: what is being
// made, a progress bar with the time left, a done mark and the button that finishes the
// timer for premium currency. Its owner creates it, drives its timer, price and done state,
// and destroys it; its behaviour keeps it over the object.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/kernel/BaseUi.h"
#include "ui/bubbles/ConstructionBubbleBehaviourBase.h"

namespace tolvan {

class ConstructionBubbleBuyUi;
class ObjView;
class Price;

class ConstructionBubbleUi : public BaseUi, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::GameObject> DoneIcon;

    // Registers "Tolvan.ConstructionBubbleUi" and the bubble's parts (once).
    static void RegisterType();

    void Init(std::shared_ptr<ConstructionBubbleBehaviourBase> behaviour, ObjView* objView);
    void LateUpdate() override;
    void OnDestroy() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Show();
    void Hide();
    void SetIsDone(bool state);
    void ActivatePreviewIcon(const engine::SpriteRef& sprite);
    void CreateBuyButton(std::function<void(int32_t)> onBuyPressed, bool startVisible);
    void EnableBuyUi(bool visible);
    // The premium-currency value of the price.
    void SetBuyPrice(const Price& price);
    void SetBuyPriceInHc(int32_t hcPrice);
    int32_t GetBuyPriceInHc() const;

    bool IsShown() const { return isShown; }
    ObjView* OwnerObjView() const;
    ConstructionBubbleBuyUi* BuyUi() const;
    ConstructionBubbleBehaviourBase* Behaviour() const { return behaviour_.get(); }

private:
    engine::Handle<engine::Animator> animator;
    engine::Handle<ConstructionBubbleBuyUi> buyUi;
    engine::Handle<ObjView> ownerObjView;
    std::shared_ptr<ConstructionBubbleBehaviourBase> behaviour_;
    bool isShown = false;
};

}  // namespace tolvan
