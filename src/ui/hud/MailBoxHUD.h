#pragma once

// The head-up display's mailbox button: shown while the mailbox holds mail, the player has
// finished the tutorial and the scene is no friend's farm; its badge says that a mail is
// unread. The mailbox popup belongs to the social feature, which connects PopupOpener.

#include <functional>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class NotificationBadge;

class MailBoxHUD : public BaseUi {
public:
    static inline std::function<void()> PopupOpener;

    engine::Handle<TolvanButton> mailButton;
    engine::Handle<NotificationBadge> newMailNotification;

    // Registers "Tolvan.MailBoxHUD" (once).
    static void RegisterType();

    // Shown exactly when IsVisible; the badge is 1 while shown with unread mail, else 0.
    void UpdateVisibility();
    static bool IsVisible();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMailButton();
    void SetBadge(int value);
};

}  // namespace tolvan
