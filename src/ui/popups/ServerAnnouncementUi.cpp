#include "ui/popups/ServerAnnouncementUi.h"

#include "core/loca/Loca.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "net/time/ServerTime.h"
#include "net/time/TimeFormatter.h"

namespace tolvan {

void ServerAnnouncementUi::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<ServerAnnouncementUi>("Tolvan.ServerAnnouncementUi")
            .Base<BaseUi>()
            .Field("messageText", &ServerAnnouncementUi::messageText)
            .Field("timerText", &ServerAnnouncementUi::timerText);
        return true;
    }();
    (void)registered;
}

void ServerAnnouncementUi::SetAnnouncement(const std::string& message, int64_t timeout) {
    if (engine::Text* text = messageText.Get()) text->SetText(Loca::GetExternal(message));
    timeout_ = timeout;
    ShowRemaining();
    gameObject()->SetActive(true);
}

void ServerAnnouncementUi::ClearAnnouncement() {
    timeout_ = -1;
    gameObject()->SetActive(false);
}

void ServerAnnouncementUi::Update() {
    if (timeout_ - ServerTime::GetCurrentServerTime() <= 0) {
        ClearAnnouncement();
        return;
    }
    ShowRemaining();
}

void ServerAnnouncementUi::ShowRemaining() {
    if (engine::Text* text = timerText.Get())
        text->SetText(TimeFormatter::FormatTimeString(timeout_ - ServerTime::GetCurrentServerTime(), false));
}

}  // namespace tolvan
