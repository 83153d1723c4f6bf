#pragma once

#include <string>

namespace tolvan {

// The animals of the farm's animal buildings in words: how many each building keeps, and how
// many of them eat at its feeder (their slot is busy) or roam around it.
class AnimalPresenter {
public:
    static std::string Summary();
    static void Install();
};

}  // namespace tolvan
