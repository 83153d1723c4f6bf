#pragma once

// The toast with the name and icon of the zone just entered, or a text a tutorial step
// shows in its place.

#include <string>

#include "core/events/SimpleAnnouncementData.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/popups/AnnouncementUiBase.h"

namespace tolvan {

class ZoneNameGrabberUi : public AnnouncementUiBase {
public:
    // Shown instead of zone names while not empty.
    static inline std::string CustomOverrideText;

    engine::Handle<engine::Text> zoneNameText;
    engine::Handle<engine::Image> zoneIconImage;

    static void RegisterType();

    void SetContent(const SimpleAnnouncementData& data);
};

}  // namespace tolvan
