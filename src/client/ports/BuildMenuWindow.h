#pragma once

// The build menu window of the buildings' windows.

#include "ui/hud/IBuildMenuWindow.h"

namespace tolvan {

class BuildMenuWindow final : public IBuildMenuWindow {
public:
    void OpenBuildMenu() override;
};

}  // namespace tolvan
