#pragma once

namespace tolvan {

// The known expeditions.
class Expeditions {
public:
    Expeditions() = default;
};

}  // namespace tolvan
