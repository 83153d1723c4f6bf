#pragma once

// The head-up display's news button: shown while the server sent news, re-read at every
// scene sync and when the news popup closes; its badge says that news waits unread, once
// the player is experienced enough to be told. The news popup belongs to the social
// feature, which connects PopupOpener.

#include <functional>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"

namespace tolvan {

class NotificationBadge;

class NewsUi : public BaseUi {
public:
    static inline std::function<void()> PopupOpener;

    engine::Handle<TolvanButton> newsButton;
    engine::Handle<NotificationBadge> notification;

    // Registers "Tolvan.NewsUi" (once).
    static void RegisterType();

    void Refresh();
    static int BadgeValue();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnNewsButton();
};

}  // namespace tolvan
