#pragma once

#include <string>

namespace tolvan {

// The companions on the player's screen in words: which one walks with the farmer, which
// roam, and what each is doing.
class CompanionPresenter {
public:
    static std::string Summary();
    static void Install();
};

}  // namespace tolvan
