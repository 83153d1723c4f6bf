#include "core/util/ExtensionMethods.h"

#include <cmath>

namespace tolvan {

protocol::PathModule ExtensionMethods::ToPathModule(std::span<const engine::Vector3> waypoints) {
    protocol::PathModule path;
    path.points.reserve(waypoints.size());
    for (const engine::Vector3& waypoint : waypoints) {
        path.points.push_back(ToV3Module(waypoint));
    }
    return path;
}

engine::Vector3 ExtensionMethods::RadianToVector3(float radians, float magnitude) {
    return engine::Vector3(std::cos(radians), 0.0f, std::sin(radians)) * magnitude;
}

std::string ExtensionMethods::AsString(std::span<const std::string> texts) {
    if (texts.empty()) {
        return "{ }";
    }
    std::string result = "{ '" + texts.front() + "'";
    for (std::size_t i = 1; i < texts.size(); ++i) {
        result += ", '" + texts[i] + "'";
    }
    result += " }";
    return result;
}

}  // namespace tolvan
