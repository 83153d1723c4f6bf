#pragma once

// The sockets of an NPC model that hold tools and work items, and one item with its socket.

#include <cstdint>

#include "engine/scene/Template.h"

namespace tolvan {

enum class NpcItemSocket : int32_t { AxeJoint = 0, AddToolJoint = 1, AddTool2Joint = 2 };

class NpcTool {
public:
    engine::Template Item;
    NpcItemSocket ItemSocket = NpcItemSocket::AxeJoint;
};

}  // namespace tolvan
