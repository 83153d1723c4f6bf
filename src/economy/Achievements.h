#pragma once

namespace tolvan {

// Achievement counters and the completed set.
class Achievements {
public:
    Achievements() = default;
};

}  // namespace tolvan
