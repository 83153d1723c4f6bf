#pragma once

// The medal on the daily quests' bar: the medal of today's progress, set when the badge's
// animation asks for it.

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class DailyQuestsBarBadgeUi : public BaseUi {
public:
    engine::Handle<engine::Image> badgeImage;

    // Registers "Tolvan.DailyQuestsBarBadgeUi" (once).
    static void RegisterType();

    void UpdateImage();
};

}  // namespace tolvan
