#pragma once

namespace tolvan {

// The running minigame quest.
class Minigame {
public:
    Minigame() = default;
};

}  // namespace tolvan
