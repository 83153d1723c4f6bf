#pragma once

// Ends a running drag of a world object from parts of the interface that sit below the drag
// and drop (the head-up display's sidebars). The client implements it on the drag handler
// and installs it at start-up (client/InstallPorts).

#include "core/Port.h"

namespace tolvan {

class IObjectDragging : public Port<IObjectDragging> {
public:
    static constexpr const char* PortName = "IObjectDragging";

    virtual ~IObjectDragging() = default;

    // Nothing happens while nothing is dragged.
    virtual void StopObjDragging() = 0;
};

}  // namespace tolvan
