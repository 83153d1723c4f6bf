#pragma once

// The toast of a reached achievement: its icon, name and description, with the jingle; a
// tap opens the achievements window.

#include "core/events/IAnnouncementData.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/popups/AnnouncementUiBase.h"

namespace tolvan {

class AchievementAnnouncementUi : public AnnouncementUiBase {
public:
    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> bodyText;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<TolvanButton> notificationButton;

    static void RegisterType();

    // Takes a simple announcement; any other record is logged and changes nothing.
    void SetContent(const IAnnouncementData& data);
};

}  // namespace tolvan
