#pragma once

namespace tolvan {

// The fertilizers available to the player.
class Fertilize {
public:
    Fertilize() = default;
};

}  // namespace tolvan
