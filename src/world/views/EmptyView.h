#pragma once

// The view of a spawnable object without behaviour.

#include "world/views/SpawnableObjectView.h"

namespace tolvan {

class ActorView;

class EmptyView : public SpawnableObjectView {
public:
    using BaseView = SpawnableObjectView;
    static constexpr const char* ViewClassName = "EmptyView";
    void Interact(ActorView* /*interactor*/) override {}
};

}  // namespace tolvan
