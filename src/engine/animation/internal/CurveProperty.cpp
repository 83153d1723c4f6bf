/*
 * Maps a curve's property name to a transform value and one axis, then writes single floats to it.
 * Parse runs once per name and yields nothing for names it can't drive; Apply uses the parsed
 * target and axis without checking them again.
 */
#include "engine/animation/internal/CurveProperty.h"

#include <array>
#include <utility>

#include "engine/math/Transform.h"

namespace tolvan::engine {

std::optional<CurveProperty> CurveProperty::Parse(std::string_view name) {
    if (name.starts_with("m_")) {
        name.remove_prefix(2);
        // "m_LocalPosition" is "localPosition".
        if (name.empty()) return std::nullopt;
    }
    const std::size_t dot = name.rfind('.');
    // Exactly one character must follow the last dot, which also makes the read of name[dot + 1]
    // valid. "m_LocalPosition.x" is now "LocalPosition.x": dot 13, size 15, axis 'x' - 'x' = 0.
    if (dot == std::string_view::npos || dot + 2 != name.size()) return std::nullopt;
    const char axisName = name[dot + 1];
    if (axisName < 'x' || axisName > 'z') return std::nullopt;
    const std::string_view value = name.substr(0, dot);
    static constexpr std::array<std::pair<std::string_view, Target>, 6> names = {{
        {"localPosition", Target::LocalPosition},
        {"LocalPosition", Target::LocalPosition},
        {"localScale", Target::LocalScale},
        {"LocalScale", Target::LocalScale},
        {"localEulerAngles", Target::LocalEulerAngles},
        {"LocalEulerAngles", Target::LocalEulerAngles},
    }};
    for (const auto& [text, target] : names) {
        if (text == value) return CurveProperty{target, axisName - 'x'};
    }
    return std::nullopt;
}

void CurveProperty::Apply(Transform& transform, float value) const {
    switch (target) {
        case Target::LocalPosition: {
            // The setters take a whole vector, so the other two axes are read back and written
            // unchanged.
            Vector3 v = transform.localPosition();
            v[axis] = value;
            transform.SetLocalPosition(v);
            break;
        }
        case Target::LocalScale: {
            Vector3 v = transform.localScale();
            v[axis] = value;
            transform.SetLocalScale(v);
            break;
        }
        case Target::LocalEulerAngles: {
            Vector3 v = transform.localEulerAngles();
            v[axis] = value;
            transform.SetLocalEulerAngles(v);
            break;
        }
    }
}

}  // namespace tolvan::engine
