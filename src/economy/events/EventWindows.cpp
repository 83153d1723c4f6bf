/*
 * Puts event windows on screen through the UI manager, either at once with OpenElement or in turn
 * with EnqueueUiElement, and sorts the current scene into a kind for the event model. A window is
 * filled by a callback handed over with the request. Queued callbacks own copies of their content,
 * because they can run long after the caller has returned. Without a UI manager a request is
 * dropped silently.
 */
#include "economy/events/EventWindows.h"

#include "core/Game.h"
#include "economy/events/EventClaimUi.h"
#include "economy/events/EventCompensationPopup.h"
#include "economy/events/EventEndedPopup.h"
#include "economy/events/EventStartedPopup.h"
#include "economy/events/PrivateOfferUi.h"
#include "quests/DescProgression.h"
#include "services/analytics/Tracking.h"
#include "ui/kernel/UiManager.h"
#include "world/views/SceneView.h"

namespace tolvan {

namespace {

// Shared by the opened and the queued popup. The event is assigned after Setup so that the content
// has the last word; a null event leaves runningEvent as Setup left it.
void SetUpStarted(EventStartedPopup& popup, const EventStartedPopupContent& content) {
    popup.Setup(content.image, content.background, content.header, content.body, content.subText,
                content.isAboutToEnd);
    // The announced event's time left, not the first listed event's.
    if (content.event != nullptr) popup.runningEvent = content.event;
}

}  // namespace

EventSceneKind EventWindows::CurrentScene() const {
    const SceneView* scene = Game::GameLevel().Get();
    if (scene == nullptr) return EventSceneKind::None;
    // Asked before IsAnyFarm, so the player's own farm counts as Own and never as OthersFarm.
    if (scene->IsMyScene()) return EventSceneKind::Own;
    return scene->IsAnyFarm() ? EventSceneKind::OthersFarm : EventSceneKind::Elsewhere;
}

void EventWindows::OpenStartedPopup(const EventStartedPopupContent& content) {
    // The reference to content is good only while the callback runs inside OpenElement; a queued
    // popup must copy instead.
    if (UiManager* ui = Game::UI().Get())
        ui->OpenElement<EventStartedPopup>([&content](EventStartedPopup& popup) { SetUpStarted(popup, content); });
}

void EventWindows::QueueStartedPopup(const EventStartedPopupContent& content) {
    if (UiManager* ui = Game::UI().Get())
        ui->EnqueueUiElement<EventStartedPopup>([content](EventStartedPopup& popup) { SetUpStarted(popup, content); });
}

void EventWindows::QueueEndedPopup(const EventEndedPopupContent& content) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    ui->EnqueueUiElement<EventEndedPopup>([content](EventEndedPopup& popup) {
        popup.Setup(content.header, content.headline, content.body);
        popup.SetupProgressVisuals(content.bronzeText, content.silverText, content.goldText, content.progressBarText);
        if (content.hasRewardVisuals)
            popup.SetupRewardVisuals(content.bronzeReward, content.silverReward, content.goldReward, content.reward,
                                     content.rewardName, content.rewardType);
        // The value drops to 0 before the maximum changes, and the target comes last. In another
        // order, a slider that clamps to its range would cut a target of 70 down to an old maximum
        // of 10.
        if (engine::Slider* slider = popup.tierProgressSlider.Get()) {
            slider->SetValue(0.0f);
            slider->SetMaxValue(content.sliderMax);
            slider->SetValue(content.sliderValue);
        }
    });
}

void EventWindows::QueueCompensationPopup(const protocol::EventEndedResponseModule& notice) {
    if (UiManager* ui = Game::UI().Get())
        ui->EnqueueUiElement<EventCompensationPopup>([notice](EventCompensationPopup& popup) { popup.Setup(notice); });
}

void EventWindows::OpenClaimWindow(const std::shared_ptr<RunningEvent>& event,
                                   const std::vector<EventPassItemReward>& rewards, bool isPremium,
                                   bool premiumJustBought, int32_t level) {
    if (UiManager* ui = Game::UI().Get())
        ui->OpenElement<EventClaimUi>([&](EventClaimUi& popup) {
            popup.Setup(event, rewards, isPremium, premiumJustBought, level);
        });
}

void EventWindows::QueuePrivateOffer(const protocol::PrivateOfferModule& offer, std::function<void()> shown) {
    UiManager* ui = Game::UI().Get();
    // Returns null without a UI manager too, so the single check below covers both cases.
    PrivateOfferUi* window = PrivateOfferUi::CreatePrivateOffer(offer);
    if (ui == nullptr || window == nullptr) return;
    // Unlike the other queued popups, the window exists before it joins the queue, since its
    // template depends on the offer.
    ui->EnqueueUiElement(window, [offer, shown = std::move(shown)](BaseUiElement& element) {
        if (auto* popup = dynamic_cast<PrivateOfferUi*>(&element)) popup->Setup(offer);
        Game::DescProgression().MarkAsSeen(offer.descId);
        // Reported when the player sees it, not when it joins the queue.
        Tracking::TrackPrivateOfferShown(offer.descId, false);
        // The callback is optional, and calling an empty std::function would throw.
        if (shown) shown();
    });
}

}  // namespace tolvan
