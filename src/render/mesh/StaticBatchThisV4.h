#pragma once

// The fourth batching component: hands its whole subtree to the mesh bakery when asked; the
// combined objects and filter nodes stay under it beside the sources.

#include "engine/scene/Component.h"

namespace tolvan {

class StaticBatchThisV4 : public engine::Component {
public:
    static void RegisterType();
    void DoIt();
};

}  // namespace tolvan
