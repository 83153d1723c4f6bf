#pragma once

// The standard easing curves over t in [0, 1], each 0 at 0 and 1 at 1 (t outside is clamped).

#include <string_view>

namespace tolvan::engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InSine,
    OutSine,
    InOutSine,
    OutBounce,
};

class Easing {
public:
    static float Evaluate(Ease ease, float t);
    static std::string_view Name(Ease ease);
};

}  // namespace tolvan::engine
