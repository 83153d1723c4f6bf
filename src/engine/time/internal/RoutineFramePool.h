#pragma once

// Storage for routine frames (engine-internal). The frame loop resumes routines in start
// order, so frames are handed out front to back: a routine started after another gets a
// later address in its size class even after many frames were freed in another order, and
// a frame walks its routines through memory the way the cache likes.

#include "engine/scene/internal/BlockPool.h"

namespace tolvan::engine {

class RoutineFramePool : public BlockPool {
public:
    static RoutineFramePool& Get();

private:
    RoutineFramePool() : BlockPool(32, 1024) {}
};

}  // namespace tolvan::engine
