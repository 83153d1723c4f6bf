#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/events/IAnnouncementData.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Sprite.h"

namespace tolvan {

class FarmerView;
class ObjDesc;

// Payload of `SimpleAnnouncement`: a header and a message, both shown as they are, and an
// optional picture: an icon, else the icon of a design record, else the portrait of a
// farmer. The poster decides whether the toast is dropped while another one shows.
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
    engine::Handle<::tolvan::FarmerView> FarmerView;
    std::shared_ptr<const ObjDesc> ObjectDesc;
    // Runs when the player taps the toast; none for most.
    std::function<void()> OnTapNotification;
    // A cooperative harvest's toast, which makes way sooner.
    bool isCoopAnnouncement = false;
};

}  // namespace tolvan
