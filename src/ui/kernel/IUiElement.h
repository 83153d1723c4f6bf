#pragma once

// What the popup queue and the window stack need of anything they show: that it opens,
// closes, and tells once per close when the next element may come up.

#include "core/events/LocalEvent.h"

namespace tolvan {

class IUiElement {
public:
    virtual ~IUiElement() = default;

    virtual void Open() = 0;
    virtual void Close() = 0;
    // Raised once per close at the point where the next window may open; a holder adds to
    // it and may replace what it holds.
    virtual LocalEvent<>& GetOnTriggerNextWindowAction() = 0;
    virtual void SetOnTriggerNextWindowAction(LocalEvent<> action) = 0;
};

}  // namespace tolvan
