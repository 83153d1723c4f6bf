#pragma once

namespace tolvan {

// The active ordinary quests.
class Quests {
public:
    Quests() = default;
};

}  // namespace tolvan
