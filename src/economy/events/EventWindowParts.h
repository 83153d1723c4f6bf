#pragma once

// What the event windows share: the upper-right menu they hide, the rows they rebuild and the
// time left they count down.

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvan {

namespace engine {
class Transform;
}

class EventWindowParts {
public:
    static void ShowUpperRightMenu(bool shown);
    // Destroys the children past the first `keep`, last first, at once.
    static void DestroyChildrenFrom(engine::Transform* parent, int keep);
    // The text of `key` with its "timeLeft" filled from the seconds left, or empty when the
    // whole seconds left equal `lastSeconds` (which then stays).
    static std::string TimeLeft(std::string_view key, int64_t endTime, int64_t& lastSeconds);
};

}  // namespace tolvan
