/*
 * Binds the event-ended popup to its template and writes the values a caller hands in; it computes
 * none of them. The three setup methods write to separate widgets, so they can run in whatever
 * order and be repeated. They go through the two Show helpers, which let a layout leave widgets
 * out. Both closing buttons share one handler, added once in OnCreate.
 */
#include "economy/events/EventEndedPopup.h"

#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace tolvan {

namespace {

// An unbound handle is skipped, so callers need no null checks of their own. An empty string is
// still written and clears the label.
void Show(const engine::Handle<TolvanText>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Takes the sprite by value so that callers can move theirs in. The handle is tested but the
// sprite is not: an empty one is passed on to the image as it is.
void Show(const engine::Handle<engine::Image>& image, engine::SpriteRef sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

}  // namespace

void EventEndedPopup::RegisterType() {
    static const bool registered = [] {
        BasePopup::RegisterType();
        PopupHeader::RegisterType();
        engine::TypeRegistry::Register<EventEndedPopup>("Tolvan.EventEndedPopup")
            .Base<BasePopup>()
            .Field("header", &EventEndedPopup::header)
            .Field("headlineText", &EventEndedPopup::headlineText)
            .Field("bodyText", &EventEndedPopup::bodyText)
            .Field("bronzeText", &EventEndedPopup::bronzeText)
            .Field("silverText", &EventEndedPopup::silverText)
            .Field("goldText", &EventEndedPopup::goldText)
            .Field("progressBarText", &EventEndedPopup::progressBarText)
            .Field("tierProgressSlider", &EventEndedPopup::tierProgressSlider)
            .Field("rewardNameText", &EventEndedPopup::rewardNameText)
            .Field("rewardTypeText", &EventEndedPopup::rewardTypeText)
            .Field("bronzeReward", &EventEndedPopup::bronzeReward)
            .Field("silverReward", &EventEndedPopup::silverReward)
            .Field("goldReward", &EventEndedPopup::goldReward)
            .Field("rewardImage", &EventEndedPopup::rewardImage)
            .Field("collectButton", &EventEndedPopup::collectButton);
        return true;
    }();
    (void)registered;
}

void EventEndedPopup::OnCreate() {
    BasePopup::OnCreate();
    // Captures a handle instead of the bare pointer, so a click finds either the living popup or
    // null, and null does nothing.
    const auto close = [self = engine::Handle<EventEndedPopup>(this)] {
        if (EventEndedPopup* popup = self.Get()) popup->Close();
    };
    if (header && header->CloseButton) header->CloseButton->AddListener(close);
    if (collectButton) collectButton->AddListener(close);
}

void EventEndedPopup::Setup(const std::string& headerText, const std::string& headlineText_,
                            const std::string& bodyText_) {
    // HeaderText is reached through header, so header has to be tested first; Show then tests
    // HeaderText itself.
    if (header) Show(header->HeaderText, headerText);
    Show(headlineText, headlineText_);
    Show(bodyText, bodyText_);
    if (collectButton && collectButton->TextComponent)
        collectButton->TextComponent->SetLocalizedText("events.popup.eventended.button.confirm");
}

// The texts arrive ready to display; nothing here formats, localizes or compares them with the
// tier thresholds.
void EventEndedPopup::SetupProgressVisuals(const std::string& bronzeText_, const std::string& silverText_,
                                           const std::string& goldText_, const std::string& progressBarText_) {
    Show(bronzeText, bronzeText_);
    Show(silverText, silverText_);
    Show(goldText, goldText_);
    Show(progressBarText, progressBarText_);
}

void EventEndedPopup::SetupRewardVisuals(engine::SpriteRef bronzeRewardSprite, engine::SpriteRef silverRewardSprite,
                                         engine::SpriteRef goldRewardSprite, engine::SpriteRef rewardSprite,
                                         const std::string& rewardNameText_, const std::string& rewardTypeText_) {
    // Each sprite parameter is this method's own copy and is used once, so it can be moved on into
    // Show.
    Show(bronzeReward, std::move(bronzeRewardSprite));
    Show(silverReward, std::move(silverRewardSprite));
    Show(goldReward, std::move(goldRewardSprite));
    Show(rewardImage, std::move(rewardSprite));
    Show(rewardNameText, rewardNameText_);
    Show(rewardTypeText, rewardTypeText_);
}

}  // namespace tolvan
