/*
 * Shows the news button and sets its badge from the news state and the player's level. Awake wires
 * the tap and both events and hides the object; Refresh then reads everything again at each event,
 * so the class keeps no state of its own. The listeners last from Awake to OnDestroy, independent
 * of whether the button is shown.
 */
#include "ui/hud/NewsUi.h"

#include "core/Game.h"
#include "core/OptionalHook.h"
#include "core/events/EventBus.h"
#include "economy/PlayerExp.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "social/WhatsNew.h"
#include "ui/widgets/NotificationBadge.h"

namespace tolvan {

void NewsUi::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<NewsUi>("Tolvan.NewsUi")
            .Base<BaseUi>()
            .Field("newsButton", &NewsUi::newsButton)
            .Field("notification", &NewsUi::notification);
        return true;
    }();
    (void)registered;
}

// News arrives without an event of its own: the button waits hidden for the next scene sync.
void NewsUi::Awake() {
    if (TolvanButton* button = newsButton.Get()) button->AddListener(Delegate<>(this, &NewsUi::OnNewsButton));
    gameObject()->SetActive(false);
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &NewsUi::Refresh);
    Game::EventBus().Listen<TolvanEvent::OnNewsPopupClosed>(this, &NewsUi::Refresh);
}

void NewsUi::OnDestroy() {
    // One call drops both event listeners of this object. The tap listener sits on the button
    // itself and is removed by an equal delegate.
    Game::EventBus().UnsubscribeTarget(this);
    if (TolvanButton* button = newsButton.Get()) button->RemoveListener(Delegate<>(this, &NewsUi::OnNewsButton));
}

void NewsUi::OnNewsButton() { CallHook(PopupOpener, "NewsUi", "the news popup"); }

int NewsUi::BadgeValue() {
    const WhatsNew& news = Game::WhatsNew();
    const bool experienced = Game::PlayerExp().Level() >= WhatsNew::MinimumPlayerLevelForNotificationAndAutoShow;
    // A player below the minimum level gets 0 even with unread news, although Refresh still shows
    // the button.
    return news.HasAnyNews() && experienced && news.HasUnreadNews() ? 1 : 0;
}

void NewsUi::Refresh() {
    gameObject()->SetActive(Game::WhatsNew().HasAnyNews());
    // A badge without an explicit value is left untouched.
    if (NotificationBadge* badge = notification.Get(); badge != nullptr && badge->HasExplicitValue())
        badge->SetValue(BadgeValue());
}

}  // namespace tolvan
