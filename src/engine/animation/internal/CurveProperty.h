#pragma once

// A transform value a clip's curve may drive, parsed from its property name.

#include <optional>
#include <string_view>

namespace tolvan::engine {

class Transform;

struct CurveProperty {
    enum class Target { LocalPosition, LocalScale, LocalEulerAngles };
    Target target = Target::LocalPosition;
    int axis = 0;

    static std::optional<CurveProperty> Parse(std::string_view name);
    void Apply(Transform& transform, float value) const;
};

}  // namespace tolvan::engine
