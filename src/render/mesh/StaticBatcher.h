#pragma once

// A one-shot starter: at its first start it batches its object's subtree through a
// StaticBatchThisV4, which it leaves on the object, and removes itself.

#include "engine/scene/Component.h"

namespace tolvan {

class StaticBatcher : public engine::Component {
public:
    static void RegisterType();
    void Start() override;
};

}  // namespace tolvan
