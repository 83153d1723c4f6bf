#pragma once

// The build menu as the head-up display's build button reaches it: the menu belongs to the
// buildings' windows above the HUD; the client implements this on it and installs it.

#include "core/Port.h"

namespace tolvan {

class IBuildMenuWindow : public Port<IBuildMenuWindow> {
public:
    static constexpr const char* PortName = "IBuildMenuWindow";

    virtual ~IBuildMenuWindow() = default;

    virtual void OpenBuildMenu() = 0;
};

}  // namespace tolvan
