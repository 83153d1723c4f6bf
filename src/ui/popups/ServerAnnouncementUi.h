#pragma once

// The window with the announcement the server pushes (maintenance, say): its text and a
// countdown to its end; it closes itself when the countdown runs out.

#include <cstdint>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class ServerAnnouncementUi : public BaseUi {
public:
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> timerText;

    static void RegisterType();

    void Update() override;

    // `timeout` in server milliseconds.
    void SetAnnouncement(const std::string& message, int64_t timeout);
    void ClearAnnouncement();
    int64_t Timeout() const { return timeout_; }

private:
    void ShowRemaining();

    int64_t timeout_ = -1;
};

}  // namespace tolvan
