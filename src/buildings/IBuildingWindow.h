#pragma once

// What a UI building needs of the window it opens: to be told which building opened it and
// whether it can open now. The building windows implement it; the view knows no window class.

#include <cstdint>

#include "engine/scene/Handle.h"

namespace tolvan {

class ObjView;

class IBuildingWindow {
public:
    virtual ~IBuildingWindow() = default;
    virtual void SetOpeningBuilding(int32_t descId, engine::Handle<ObjView> building) = 0;
    virtual bool CanOpen() = 0;
};

}  // namespace tolvan
