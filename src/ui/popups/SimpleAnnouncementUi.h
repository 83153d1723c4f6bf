#pragma once

// The toast with a header, a message and an optional icon.

#include "core/events/SimpleAnnouncementData.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/AnnouncementUiBase.h"

namespace tolvan {

class SimpleAnnouncementUi : public AnnouncementUiBase {
public:
    engine::Handle<engine::Text> headerText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Image> iconImage;

    static void RegisterType();

    void SetContent(const SimpleAnnouncementData& data);
};

}  // namespace tolvan
