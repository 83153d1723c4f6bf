#pragma once

#include <cstdint>

namespace tolvan {

// One step of an experience curve.
class IExperienceLevel {
public:
    virtual ~IExperienceLevel() = default;
    // The experience needed from the level before to this one.
    virtual int32_t RelativeExperience() const = 0;
};

}  // namespace tolvan
