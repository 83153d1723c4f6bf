#pragma once

namespace tolvan {

// Renders head portraits of appearances on request.
class FarmerPortraitGenerator {
public:
    FarmerPortraitGenerator() = default;
};

}  // namespace tolvan
