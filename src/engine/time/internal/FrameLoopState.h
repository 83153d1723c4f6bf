#pragma once

// The frame-loop trees of the running Player: its default tree (made when the player
// starts), the tree its frames run and a tree waiting to take over at the next frame.

#include <memory>

#include "engine/time/FrameLoop.h"

namespace tolvan::engine {

class Player;

struct FrameLoopState {
    const Player* player = nullptr;
    FrameLoopNode defaultLoop;
    FrameLoopNode loop;
    std::unique_ptr<FrameLoopNode> pending;

    static FrameLoopState& Get();
};

}  // namespace tolvan::engine
