#pragma once

#include <functional>
#include <string>

#include "engine/ui/Sprite.h"

namespace tolvan {

// Payload of `SimpleAnnouncement`: a header and a message, both shown as they are, and an
// optional icon. The poster decides whether the toast is dropped while another one shows.
struct SimpleAnnouncementData {
    std::string Header;
    std::string Message;
    engine::SpriteRef Icon = {};
    bool OnlyShowIfNoOtherAnnouncementShown = false;
    // Runs when the player taps the toast; none for most.
    std::function<void()> OnTap;
};

}  // namespace tolvan
