/*
 * Places construction bubbles over their objects and decides when plot and production bubbles
 * hide. The base turns the owner's world position and a height into a local position under the
 * parent rectangle. The plot and production behaviours subscribe in their constructors with
 * delegates bound to this, so OnDestroy has to run before they are freed.
 */
#include "ui/bubbles/ConstructionBubbleBehaviourBase.h"

#include "core/EventBus.h"
#include "core/Game.h"
#include "core/util/GameObjectUtils.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "ui/bubbles/BubbleBehaviourBase.h"
#include "ui/bubbles/ConstructionBubbleUi.h"
#include "ui/kernel/UiUtils.h"
#include "world/scene/LevelController.h"
#include "world/views/ObjView.h"

namespace tolvan {

ConstructionBubbleUi* ConstructionBubbleBehaviourBase::Bubble() const { return constructionBubbleUi.Get(); }

void ConstructionBubbleBehaviourBase::Init(ConstructionBubbleUi* bubble) {
    constructionBubbleUi = engine::Handle<ConstructionBubbleUi>(bubble);
    // The height is measured once, here, so later changes in the object's size are not followed.
    // The bubble needs its owner view before this call, or the height is not measured.
    if (ObjView* owner = bubble != nullptr ? bubble->OwnerObjView() : nullptr)
        objectHeight = GameObjectUtils::CalculateObjectHeight(owner->gameObject(), false);
}

void ConstructionBubbleBehaviourBase::ExternalUpdate() {
    ConstructionBubbleUi* bubble = Bubble();
    const LevelController* level = Game::LevelController().Get();
    if (bubble == nullptr || level == nullptr) return;
    const ObjView* owner = bubble->OwnerObjView();
    const engine::Camera* camera = BubbleBehaviourBase::WorldCamera();
    const auto* parent = dynamic_cast<const engine::RectTransform*>(bubble->transform()->parent());
    // If any of these is absent the bubble keeps its last position; the parent has to be a
    // RectTransform because the result is expressed in its space.
    if (owner == nullptr || camera == nullptr || parent == nullptr) return;
    const engine::Vector2 local = UiUtils::GetCanvasSpaceCoordinatesFromWorldSpaceWithYOffset(
        *camera, *parent, owner->transform()->position(), objectHeight);
    bubble->transform()->SetLocalPosition(engine::Vector3(local.x, local.y, 0));
}

ConstructionBubbleBehaviour::ConstructionBubbleBehaviour(FarmerView* /*farmer*/, ObjView* site)
    : constructionObj(site) {}

void ConstructionBubbleBehaviour::ExternalUpdate() {
    ConstructionBubbleBehaviourBase::ExternalUpdate();
    ConstructionBubbleUi* bubble = Bubble();
    // Once isDead is set, the bubble waiting out its delay is neither hidden nor scheduled for
    // destruction again.
    if (isDead || bubble == nullptr) return;
    if (!isShown) {
        bubble->Show();
        isShown = true;
    }
    if (constructionObj.Get() != nullptr) return;
    bubble->Hide();
    engine::Object::Destroy(bubble->gameObject(), isShown ? DestroyDelaySeconds : 0.0f);
    isDead = true;
}

PlotBubbleBehaviour::PlotBubbleBehaviour(bool hideOnClick) : hideOnClick(hideOnClick) {
    if (LevelController* level = Game::LevelController().Get()) {
        level->OnNewPlayerActionStarted.Subscribe(Delegate<>(this, &PlotBubbleBehaviour::OnNewPlayerAction));
        // Records that a level existed to subscribe to, so OnDestroy does not remove a
        // subscription that was never made.
        subscribedToLevel = true;
    }
    Game::EventBus().Listen<TolvanEvent::PlotBubbleShow>(this, &PlotBubbleBehaviour::OnPlotBubbleShow);
}

void PlotBubbleBehaviour::Init(ConstructionBubbleUi* bubble) {
    ConstructionBubbleBehaviourBase::Init(bubble);
    // Has to follow the base call, which stores the measured height; zero puts the bubble at the
    // object's own position instead of above it.
    objectHeight = 0.0f;
}

void PlotBubbleBehaviour::OnNewPlayerAction() {
    ConstructionBubbleUi* bubble = Bubble();
    if (hideOnClick && bubble != nullptr && bubble->IsShown()) bubble->Hide();
}

void PlotBubbleBehaviour::OnPlotBubbleShow(ConstructionBubbleUi* shown) {
    ConstructionBubbleUi* bubble = Bubble();
    if (bubble == nullptr) return;
    // Keeps one plot bubble open at a time: when the event carries bubble A, the behaviour of B
    // hides B and that of A leaves A alone.
    if (shown != bubble) bubble->Hide();
}

void PlotBubbleBehaviour::OnDestroy() {
    // Needs no flag, unlike the level subscription, because the constructor always registers this
    // listener.
    Game::EventBus().Unlisten<TolvanEvent::PlotBubbleShow>(this, &PlotBubbleBehaviour::OnPlotBubbleShow);
    if (LevelController* level = Game::LevelController().Get(); level != nullptr && subscribedToLevel)
        level->OnNewPlayerActionStarted.Unsubscribe(Delegate<>(this, &PlotBubbleBehaviour::OnNewPlayerAction));
    subscribedToLevel = false;
}

// Follows player actions as the plot behaviour does but does not listen for PlotBubbleShow, so
// showing a plot bubble leaves this one open.
ProductionBubbleBehaviour::ProductionBubbleBehaviour(bool hideOnClick) : hideOnClick(hideOnClick) {
    if (LevelController* level = Game::LevelController().Get()) {
        level->OnNewPlayerActionStarted.Subscribe(Delegate<>(this, &ProductionBubbleBehaviour::OnNewPlayerAction));
        subscribedToLevel = true;
    }
}

void ProductionBubbleBehaviour::Init(ConstructionBubbleUi* bubble) { ConstructionBubbleBehaviourBase::Init(bubble); }

void ProductionBubbleBehaviour::OnNewPlayerAction() {
    ConstructionBubbleUi* bubble = Bubble();
    // With hideOnClick false the subscription still exists, but player actions leave the bubble as
    // it is.
    if (hideOnClick && bubble != nullptr && bubble->IsShown()) bubble->Hide();
}

void ProductionBubbleBehaviour::OnDestroy() {
    if (LevelController* level = Game::LevelController().Get(); level != nullptr && subscribedToLevel)
        level->OnNewPlayerActionStarted.Unsubscribe(Delegate<>(this, &ProductionBubbleBehaviour::OnNewPlayerAction));
    // Cleared so that a second OnDestroy does not unsubscribe again.
    subscribedToLevel = false;
}

}  // namespace tolvan
