#pragma once

// The server's announcement on the popups' announcement window.

#include "net/IServerAnnouncementWindow.h"

namespace tolvan {

class ServerAnnouncementWindow final : public IServerAnnouncementWindow {
public:
    void Show(const std::string& text, int64_t timeout) override;
    void Clear() override;
};

}  // namespace tolvan
