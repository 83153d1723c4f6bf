#pragma once

namespace tolvan {

// Progression values by desc id (seen, new, claimed).
class DescProgression {
public:
    DescProgression() = default;
};

}  // namespace tolvan
