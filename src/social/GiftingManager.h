#pragma once

namespace tolvan {

// Gifts left today and today's recipients.
class GiftingManager {
public:
    GiftingManager() = default;
};

}  // namespace tolvan
