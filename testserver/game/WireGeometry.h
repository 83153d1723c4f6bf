#pragma once

// Points between the server's state and the wire, and as the server's log writes them.

#include <string>
#include <vector>

#include "protocol/PathModule.h"
#include "protocol/Vector3fModule.h"
#include "testserver/game/ActorWalk.h"

namespace tolvan::testserver {

protocol::Vector3fModule ToWire(const Point& point);
Point FromWire(const protocol::Vector3fModule& point);
protocol::PathModule ToWirePath(const std::vector<Point>& corners);
// No corners for a path the message left out.
std::vector<Point> FromWirePath(const protocol::PathModule* path);
// "(x, z)" with one decimal, as the client's presenter writes ground positions.
std::string Where(const Point& point);

}  // namespace tolvan::testserver
