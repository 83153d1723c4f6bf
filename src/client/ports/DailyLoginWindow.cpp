#include "client/ports/DailyLoginWindow.h"

#include "client/ports/DailyQuestsPopupQueue.h"

#include "core/Game.h"
#include "economy/PlayerExp.h"
#include "economy/ui/DailyLoginUi.h"
#include "engine/app/Log.h"
#include "social/WhatsNew.h"
#include "social/ui/NewsPopup.h"
#include "services/notifications/TolvanNotificationsManager.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

namespace {

// Day 0 is the first login: remind the player to come back; any later day needs no reminder.
void UpdateFirstLoginReminder(int16_t day) {
    TolvanNotificationsManager* notifications = Game::NativeNotifications().Get();
    if (notifications == nullptr) return;
    if (day == 0) notifications->ScheduleFirstLoginNotification();
    else notifications->CancelFirstLoginNotification();
}

}  // namespace

void DailyLoginWindow::ShowDailyLogin(int16_t day, std::function<void()> claimAction) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) {
        engine::Debug::LogError("DailyLogin: there is no window manager to show day " + std::to_string(day + 1));
        return;
    }
    // Each day of the server's gets its own window, never the cached one of another day.
    DailyLoginUi* window = ui->CreateChild<DailyLoginUi>(UiManager::ElementTemplate<DailyLoginUi>(), ui->DynamicParent());
    if (window == nullptr) return;
    window->gameObject()->SetActive(false);
    // The window runs its claim exactly once, on whichever way it closes; the daily quests
    // offer themselves after it.
    auto claimAndOffer = [claim = std::move(claimAction)] {
        if (claim) claim();
        DailyQuestsPopupQueue::QueueAfterDailyLogin();
    };
    ui->AddTimeDelayedAction(
        [held = engine::Handle<DailyLoginUi>(window), day, claim = std::move(claimAndOffer)] {
            UiManager* manager = Game::UI().Get();
            if (!held || manager == nullptr) return;
            manager->EnqueueUiElement(held.Get(), [day, claim](BaseUiElement& element) {
                if (auto* dailyLogin = dynamic_cast<DailyLoginUi*>(&element)) dailyLogin->Setup(day, claim);
                UpdateFirstLoginReminder(day);
            });
        },
        QueueDelaySeconds, true);
}

void DailyLoginWindow::ShowNewsPopup() {
    const WhatsNew& news = Game::WhatsNew();
    if (!news.HasAnyNews() || Game::PlayerExp().Level() < WhatsNew::MinimumPlayerLevelForNotificationAndAutoShow)
        return;
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (news.HasUnreadNews(true)) ui->OpenElement<NewsPopup>();
}

}  // namespace tolvan
