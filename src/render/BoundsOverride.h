#pragma once

#include <string>

#include "core/util/MeasureOverrides.h"
#include "engine/scene/Component.h"

namespace tolvan {

// Marks an object whose renderers are left out of the bounds measures.
class BoundsOverride : public engine::Component, public IBoundsOverride {
public:
    std::string comment;  // a note for the scene's author
};

}  // namespace tolvan
