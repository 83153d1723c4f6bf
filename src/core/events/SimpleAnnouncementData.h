#pragma once

#include <functional>
#include <string>
#include <utility>

#include "core/events/IAnnouncementData.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

// Payload of `SimpleAnnouncement`: a header and a message, both shown as they are, and an
// optional icon. The poster decides whether the toast is dropped while another one shows.
struct SimpleAnnouncementData : IAnnouncementData {
    SimpleAnnouncementData() = default;
    SimpleAnnouncementData(std::string header, std::string message, engine::SpriteRef icon = {})
        : Header(std::move(header)), Message(std::move(message)), Icon(std::move(icon)) {}

    bool OnlyShowIfNoOtherAnnouncementShown() const override { return onlyShowIfNoOtherAnnouncementShown; }
    const char* TypeName() const override { return "SimpleAnnouncementData"; }

    std::string Header;
    std::string Message;
    engine::SpriteRef Icon = {};
    bool onlyShowIfNoOtherAnnouncementShown = false;
    // Runs when the player taps the toast; none for most.
    std::function<void()> OnTap;
};

}  // namespace tolvan
