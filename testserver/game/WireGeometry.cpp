/*
 * Converts points and paths field by field between server and wire types, keeping the corners'
 * order, and formats points for the log.
 */
#include "testserver/game/WireGeometry.h"

#include <cstdio>

namespace tolvan::testserver {

protocol::Vector3fModule ToWire(const Point& point) { return protocol::Vector3fModule(point.x, point.y, point.z); }

Point FromWire(const protocol::Vector3fModule& point) { return Point{point.x, point.y, point.z}; }

protocol::PathModule ToWirePath(const std::vector<Point>& corners) {
    std::vector<protocol::Vector3fModule> points;
    points.reserve(corners.size());
    for (const Point& corner : corners) points.push_back(ToWire(corner));
    return protocol::PathModule(std::move(points));
}

// A null path and a path without points both give an empty list, so callers cannot tell them
// apart.
std::vector<Point> FromWirePath(const protocol::PathModule* path) {
    std::vector<Point> corners;
    if (path == nullptr) return corners;
    corners.reserve(path->points.size());
    for (const protocol::Vector3fModule& point : path->points) corners.push_back(FromWire(point));
    return corners;
}

// Height is left out: x = 12.34, y = 5, z = -3.06 is written as (12.3, -3.1).
std::string Where(const Point& point) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(point.x), static_cast<double>(point.z));
    return text;
}

}  // namespace tolvan::testserver
