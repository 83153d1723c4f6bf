/*
 * Controls the look and lifetime of one bubble. SetMode returns the backers, images and text to a
 * known state and then switches on what the content kind and background need, so it has to run
 * before the SetContent and SetSquare calls, whose parts it would switch off again. Init attaches
 * the view and the behaviour; from then on LateUpdate hands control to the behaviour, or has the
 * bubble destroyed once the view's handle no longer resolves. Part handles are checked before use,
 * so a bubble may lack some of its parts.
 */
#include "ui/bubbles/BubbleUi.h"

#include <string_view>

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "ui/bubbles/BubbleBehaviourBase.h"
#include "ui/bubbles/BubbleManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/kernel/UiUtils.h"
#include "world/views/ObjView.h"

namespace tolvan {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void EnablePart(const engine::Handle<engine::Image>& image, bool enabled) {
    if (engine::Image* i = image.Get()) i->SetEnabled(enabled);
}

void EnablePart(const engine::Handle<engine::Text>& label, bool enabled) {
    if (engine::Text* t = label.Get()) t->SetEnabled(enabled);
}

}  // namespace

void BubbleUi::RegisterType() {
    // The initialiser of the static runs once however often this is called, and it registers the
    // base type before the derived registration refers to it.
    static const bool registered = [] {
        BaseUi::RegisterType();
        engine::TypeRegistry::Register<BubbleUi>("Tolvan.BubbleUi")
            .Base<BaseUi>()
            .Field("RotatorGroup", &BubbleUi::RotatorGroup)
            .Field("ContentRect", &BubbleUi::ContentRect)
            .Field("bubbleBackerRound", &BubbleUi::bubbleBackerRound)
            .Field("bubbleBackerRectangular", &BubbleUi::bubbleBackerRectangular)
            .Field("bubbleBackerRectangularBordered", &BubbleUi::bubbleBackerRectangularBordered)
            .Field("bubbleBackerDanger", &BubbleUi::bubbleBackerDanger)
            .Field("codeScaler", &BubbleUi::codeScaler)
            .Field("icon", &BubbleUi::icon)
            .Field("overlayIcon", &BubbleUi::overlayIcon)
            .Field("text", &BubbleUi::text)
            .Field("squareContainer", &BubbleUi::squareContainer)
            .Field("squareContainerImage", &BubbleUi::squareContainerImage)
            .Field("squareContainerErrorImage", &BubbleUi::squareContainerErrorImage)
            .Field("squareLockContainer", &BubbleUi::squareLockContainer)
            .Field("squareLockContainerImage", &BubbleUi::squareLockContainerImage)
            .Field("animator", &BubbleUi::animator)
            .Field("clickTrigger", &BubbleUi::clickTrigger)
            .Field("tintedShapeMaterial", &BubbleUi::tintedShapeMaterial)
            .Field("levelRequirementText", &BubbleUi::levelRequirementText);
        return true;
    }();
    (void)registered;
}

void BubbleUi::Awake() {
    engine::EventTrigger* trigger = clickTrigger.Get();
    if (trigger == nullptr) return;
    // The view is looked up at click time, not captured here, so Awake may run before Init and a
    // click after the object is gone does nothing.
    trigger->triggers.push_back(UiUtils::SimplePointerClickEvent([this] {
        if (ObjView* view = objView.Get()) view->OnClickWithoutPointerData();
    }));
}

void BubbleUi::LateUpdate() {
    // A bubble that was never given a view counts as orphaned too, so Init has to come before the
    // first LateUpdate.
    if (objView.Get() == nullptr) {
        if (UiManager* ui = Game::UI().Get()) {
            // Goes through the manager while there is one, since it keeps a registry of live
            // bubbles; direct destruction is the fallback when the UI is already gone.
            ui->BubbleManager().DestroyBubble(this);
        } else {
            engine::Object::Destroy(gameObject());
        }
        return;
    }
    if (bubbleBehaviour) bubbleBehaviour->ExternalUpdate();
}

void BubbleUi::SetMode(BubbleContent content, BubbleBackground background) {
    // Everything goes off before anything goes on, so a bubble can change kind: going from
    // RectangularBordered to Round leaves just the round backer active, with the square containers
    // closed.
    for (const auto* backer : {&bubbleBackerRound, &bubbleBackerRectangular, &bubbleBackerRectangularBordered,
                               &bubbleBackerDanger, &squareContainer, &squareLockContainer})
        SetActive(*backer, false);
    for (const auto* image : {&squareContainerImage, &squareLockContainerImage, &squareContainerErrorImage, &icon})
        EnablePart(*image, false);
    EnablePart(text, false);
    // The overlay is switched by its object and not by its image component, matching the
    // SetContent overload that turns it back on.
    if (engine::Image* overlay = overlayIcon.Get()) overlay->gameObject()->SetActive(false);
    // The scale returns to 1 here, so a SetSize call has to follow SetMode to last.
    SetSize(1.0f);
    switch (content) {
        case BubbleContent::Text: EnablePart(text, true); break;
        case BubbleContent::Sprite:
        case BubbleContent::SpriteShape:
            if (engine::Image* image = icon.Get()) {
                image->SetEnabled(true);
                // Assigned for both sprite kinds, so an icon that goes from SpriteShape to Sprite
                // does not keep the tinted material.
                image->material = content == BubbleContent::SpriteShape ? tintedShapeMaterial : std::string();
            }
            break;
        // No built-in part is switched on; the template overload of SetContent adds its own object
        // under the bubble.
        case BubbleContent::Prefab: break;
        // An unknown content value is logged and leaves the text and icon off, but the background
        // below is still applied.
        default:
            engine::Debug::LogError("BubbleUi.SetMode: Unhandled content: " +
                                    std::to_string(static_cast<int>(content)));
    }
    switch (background) {
        case BubbleBackground::Round: SetActive(bubbleBackerRound, true); break;
        case BubbleBackground::Rectangular: SetActive(bubbleBackerRectangular, true); break;
        case BubbleBackground::RectangularBordered: SetActive(bubbleBackerRectangularBordered, true); break;
        case BubbleBackground::Danger: SetActive(bubbleBackerDanger, true); break;
        default:
            engine::Debug::LogError("BubbleUi.SetMode: Unhandled background: " +
                                    std::to_string(static_cast<int>(background)));
    }
}

void BubbleUi::Init(std::shared_ptr<BubbleBehaviourBase> behaviour, ObjView* view) {
    objView = engine::Handle<ObjView>(view);
    // The view is stored before the behaviour's Init runs, so a behaviour that asks for
    // OwnerObjView there already finds it.
    bubbleBehaviour = std::move(behaviour);
    if (bubbleBehaviour) bubbleBehaviour->Init(this);
}

void BubbleUi::SetContent(const std::string& value) {
    if (engine::Text* label = text.Get()) label->SetText(value);
}

void BubbleUi::SetContent(const std::string& value, const engine::Color& color) {
    SetContent(value);
    if (engine::Text* label = text.Get()) label->SetColor(color);
}

void BubbleUi::SetContent(const engine::SpriteRef& sprite) {
    engine::Image* image = icon.Get();
    // A sprite that is already showing is not set again, which makes repeated calls with the same
    // icon cheap.
    if (image != nullptr && image->sprite() != sprite) image->SetSprite(sprite);
}

void BubbleUi::SetContent(const engine::SpriteRef& sprite, const engine::Color& tint) {
    SetContent(sprite);
    SetSpriteColor(tint);
}

void BubbleUi::SetContent(const engine::SpriteRef& sprite, const engine::SpriteRef& overlaySprite) {
    SetContent(sprite);
    engine::Image* overlay = overlayIcon.Get();
    if (overlay == nullptr) return;
    // A null overlay sprite hides the overlay object and leaves its old sprite in place, unseen.
    overlay->gameObject()->SetActive(overlaySprite != nullptr);
    if (overlaySprite) overlay->SetSprite(overlaySprite);
}

void BubbleUi::SetContent(const engine::Template& prefab) {
    if (!prefab.empty()) prefab.Instantiate(transform());
}

void BubbleUi::SetSquareContent(const engine::SpriteRef& sprite, bool showErrorImage) {
    // The container and its image were both switched off by SetMode, so both have to be switched
    // on again here.
    SetActive(squareContainer, true);
    if (engine::Image* image = squareContainerImage.Get()) {
        image->SetEnabled(true);
        image->SetSprite(sprite);
    }
    EnablePart(squareContainerErrorImage, showErrorImage);
}

void BubbleUi::SetSquareLockContent(const engine::SpriteRef& sprite, bool /*showErrorImage*/) {
    // The sprite appears in the lock container instead, so the main icon that a sprite mode
    // enabled has to go off or both would show.
    EnablePart(icon, false);
    SetActive(squareLockContainer, true);
    if (engine::Image* image = squareLockContainerImage.Get()) {
        image->SetEnabled(true);
        image->SetSprite(sprite);
    }
}

void BubbleUi::SetSpriteColor(const engine::Color& color) {
    if (engine::Image* image = icon.Get()) image->SetColor(color);
}

void BubbleUi::SetLevelRequirmentText(int level) {
    engine::Text* label = levelRequirementText.Get();
    if (label == nullptr) return;
    // Object and component are both switched on, as either one being off would keep the number
    // hidden.
    label->gameObject()->SetActive(true);
    label->SetEnabled(true);
    label->SetText(std::to_string(level));
}

void BubbleUi::SetSize(float size) {
    // Scales all three axes alike through a transform of its own: a size of 1.35 gives (1.35,
    // 1.35, 1.35).
    if (engine::Transform* scaler = codeScaler.Get()) scaler->SetLocalScale(engine::Vector3(size, size, size));
}

void BubbleUi::SwitchToDangerController() {
    engine::Animator* a = animator.Get();
    if (a != nullptr && controllers.DangerController) a->SetRuntimeAnimatorController(controllers.DangerController);
}

void BubbleUi::SetDisplayMode(BubbleDisplayMode mode) {
    // Without a behaviour the mode is dropped and not remembered, so call this after Init.
    if (bubbleBehaviour) bubbleBehaviour->SetDisplayMode(mode);
}

void BubbleUi::Show() {
    // The trigger fires only on a change from hidden to shown; a second Show in a row does
    // nothing. The flag follows the request even when there is no animator.
    if (!isShown)
        if (engine::Animator* a = animator.Get()) a->SetTrigger("Start");
    isShown = true;
}

void BubbleUi::Hide() {
    if (isShown)
        if (engine::Animator* a = animator.Get()) a->SetTrigger("End");
    isShown = false;
}

void BubbleUi::FireOnDestroy() {
    // The list is moved out before any listener runs, so a listener that leads back here finds it
    // empty and none is called twice, and one that adds a listener does not disturb the loop.
    std::vector<std::function<void()>> listeners = std::move(OnDestroyEvent);
    OnDestroyEvent.clear();
    for (const auto& listener : listeners)
        if (listener) listener();
}

ObjView* BubbleUi::OwnerObjView() const { return objView.Get(); }

std::string BubbleUi::Describe() const {
    // Text wins over the icon when it is enabled and not empty. A part that SetMode switched off
    // is skipped even if it still holds old content, and with neither part showing the result is
    // empty.
    if (const engine::Text* label = text.Get(); label != nullptr && label->enabled() && !label->text().empty())
        return label->visibleText();
    if (const engine::Image* image = icon.Get(); image != nullptr && image->enabled() && image->sprite())
        return image->sprite()->name;
    return {};
}

}  // namespace tolvan
