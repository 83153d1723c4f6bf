#include "core/util/ExtensionMethods.h"

#include <cmath>

namespace tolvan {

protocol::PathModule ExtensionMethods::ToPathModule(std::span<const glm::vec3> waypoints) {
    protocol::PathModule path;
    path.points.reserve(waypoints.size());
    for (const glm::vec3& waypoint : waypoints) {
        path.points.push_back(ToV3Module(waypoint));
    }
    return path;
}

glm::vec3 ExtensionMethods::RadianToVector3(float radians, float magnitude) {
    return glm::vec3(std::cos(radians), 0.0f, std::sin(radians)) * magnitude;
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
