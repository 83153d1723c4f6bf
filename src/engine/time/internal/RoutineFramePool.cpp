#include "engine/time/internal/RoutineFramePool.h"

namespace tolvan::engine {

RoutineFramePool& RoutineFramePool::Get() {
    // Frames of routines held in statics may be freed after every static is gone.
    static RoutineFramePool* pool = new RoutineFramePool();
    return *pool;
}

}  // namespace tolvan::engine
