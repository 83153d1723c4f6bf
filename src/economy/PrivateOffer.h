#pragma once

namespace tolvan {

// The active private offers and their display queue.
class PrivateOffer {
public:
    PrivateOffer() = default;
};

}  // namespace tolvan
