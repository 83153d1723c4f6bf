#pragma once

// Room changes behind the window manager's quick transition screen.

#include "world/scene/IRoomChangeTransition.h"

namespace tolvan {

class QuickRoomChangeTransition final : public IRoomChangeTransition {
public:
    void RunBehindTransition(std::function<void()> action) override;
};

}  // namespace tolvan
