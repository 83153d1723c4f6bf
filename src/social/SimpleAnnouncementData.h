#pragma once

#include <string>

namespace tolvan {

// Payload of `SimpleAnnouncement`: a header and a message, both shown as they are.
struct SimpleAnnouncementData {
    std::string Header;
    std::string Message;
};

}  // namespace tolvan
