/*
 * Joins a behaviour, an owner view and a buy button into one bubble. Init stores the first two,
 * LateUpdate and OnDestroy pass the engine's calls on to the behaviour, and a click on the bubble
 * goes to the owner view. The buy button is made on demand by CreateBuyButton; until then the
 * price and visibility calls for it do nothing and its price reads as 0.
 */
#include "ui/bubbles/ConstructionBubbleUi.h"

#include "core/Game.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/bubbles/ConstructionBubbleBuyUi.h"
#include "ui/bubbles/ConstructionBubbleProgressBar.h"
#include "ui/bubbles/ConstructionBubbleResourceUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/views/ObjView.h"

namespace tolvan {

void ConstructionBubbleUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        ConstructionBubbleBuyUi::RegisterType();
        ConstructionBubbleProgressBar::RegisterType();
        ConstructionBubbleResourceUi::RegisterType();
        engine::TypeRegistry::Register<ConstructionBubbleUi>("Tolvan.ConstructionBubbleUi")
            .Base<BaseUi>()
            .Field("Icon", &ConstructionBubbleUi::Icon)
            .Field("DoneIcon", &ConstructionBubbleUi::DoneIcon);
        return true;
    }();
    (void)registered;
}

void ConstructionBubbleUi::Init(std::shared_ptr<ConstructionBubbleBehaviourBase> behaviour, ObjView* objView) {
    ownerObjView = engine::Handle<ObjView>(objView);
    behaviour_ = std::move(behaviour);
    // Called once the owner and the behaviour are stored, so the behaviour can already reach both
    // through the bubble it is given.
    if (behaviour_) behaviour_->Init(this);
    // Drawn under the bubbles made later.
    transform()->SetAsFirstSibling();
    animator = engine::Handle<engine::Animator>(GetComponent<engine::Animator>());
}

void ConstructionBubbleUi::LateUpdate() {
    if (behaviour_) behaviour_->ExternalUpdate();
}

void ConstructionBubbleUi::OnDestroy() {
    if (behaviour_) behaviour_->OnDestroy();
}

void ConstructionBubbleUi::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (ObjView* owner = ownerObjView.Get()) owner->OnClickWithoutPointerData();
}

void ConstructionBubbleUi::Show() {
    // Only a change from hidden sends the trigger, so repeated calls to Show do not replay the
    // animation.
    if (!isShown)
        if (engine::Animator* a = animator.Get()) a->SetTrigger("Start");
    // Without an animation to bring it in, the bubble comes back at once.
    if (!animator) gameObject()->SetActive(true);
    isShown = true;
}

void ConstructionBubbleUi::Hide() {
    // A bubble starts with isShown false, so a Hide before the first Show sends no trigger.
    if (isShown)
        if (engine::Animator* a = animator.Get()) a->SetTrigger("End");
    // Without an animation to take it out, a hidden bubble would stay on screen and keep
    // taking the taps meant for what lies under it.
    if (!animator) gameObject()->SetActive(false);
    isShown = false;
}

void ConstructionBubbleUi::SetIsDone(bool state) {
    if (engine::GameObject* done = DoneIcon.Get()) done->SetActive(state);
}

void ConstructionBubbleUi::ActivatePreviewIcon(const engine::SpriteRef& sprite) {
    engine::Image* image = Icon.Get();
    if (image == nullptr) return;
    image->gameObject()->SetActive(true);
    image->SetEnabled(true);
    image->SetSprite(sprite);
}

// While a button exists, later calls keep it with its first callback, ignore the new one and only
// change visibility. A failed creation leaves buyUi empty, so the next call tries again.
void ConstructionBubbleUi::CreateBuyButton(std::function<void(int32_t)> onBuyPressed, bool startVisible) {
    if (!buyUi) {
        UiManager* ui = Game::UI().Get();
        const engine::Template prototype = TOLVAN_UI_PREFAB(Bubbles, ConstructionBubbleBuyUi);
        if (ui != nullptr && !prototype.empty()) {
            if (ConstructionBubbleBuyUi* created = ui->CreateChild<ConstructionBubbleBuyUi>(prototype, transform())) {
                created->OnBuyPressed = std::move(onBuyPressed);
                buyUi = engine::Handle<ConstructionBubbleBuyUi>(created);
            }
        }
    }
    EnableBuyUi(startVisible);
}

void ConstructionBubbleUi::EnableBuyUi(bool visible) {
    if (ConstructionBubbleBuyUi* buy = buyUi.Get()) visible ? buy->Show() : buy->Hide();
}

void ConstructionBubbleUi::SetBuyPrice(const Price& price) { SetBuyPriceInHc(Wallet::GetValueInHardCurrency(price)); }

void ConstructionBubbleUi::SetBuyPriceInHc(int32_t hcPrice) {
    if (ConstructionBubbleBuyUi* buy = buyUi.Get()) buy->SetPrice(hcPrice);
}

int32_t ConstructionBubbleUi::GetBuyPriceInHc() const {
    const ConstructionBubbleBuyUi* buy = buyUi.Get();
    // Zero also stands for having no button; a caller that must tell the two apart checks BuyUi.
    return buy != nullptr ? buy->GetPrice() : 0;
}

ObjView* ConstructionBubbleUi::OwnerObjView() const { return ownerObjView.Get(); }

ConstructionBubbleBuyUi* ConstructionBubbleUi::BuyUi() const { return buyUi.Get(); }

}  // namespace tolvan
