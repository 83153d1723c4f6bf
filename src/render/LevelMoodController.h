#pragma once

// The scene's mood (time of day and weather looks), created on first use and destroyed with
// the scene's state on every scene change. The mood itself joins with the day cycle.

#include "engine/scene/Component.h"

namespace tolvan {

class LevelMoodController : public engine::Component {
public:
    // The scene's controller, created on its own object when there is none.
    static LevelMoodController* Instance();
    static bool Exists();
    // Destroys the scene's controller at once, if there is one.
    static void DestroyInstance();
};

}  // namespace tolvan
