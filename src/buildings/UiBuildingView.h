#pragma once

// The view of a building that opens a window or a full-screen UI; its opening joins with
// the buildings' interactions.

#include "world/views/InteractiveObjectView.h"

namespace tolvan {

class UiBuildingView : public InteractiveObjectView {
public:
    using BaseView = InteractiveObjectView;
    static constexpr const char* ViewClassName = "UiBuildingView";

    // A building's full-screen UI is showing; no such UI outlives its scene.
    static inline bool IsFullscreenUiShown = false;
};

}  // namespace tolvan
