#pragma once

namespace tolvan {

// The active tutorial quests.
class Tutorials {
public:
    Tutorials() = default;
};

}  // namespace tolvan
