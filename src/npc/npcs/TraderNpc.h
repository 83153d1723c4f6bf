#pragma once

// The trader figure at an orderboard stand. It is not tappable until it belongs to a stand:
// its click collider starts disabled in the template, and binding it enables the first one.
// On a friend's farm the figure is scenery. A figure placed under its stand binds itself to
// that stand when it starts.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "orders/visuals/OrderboardVisualBehaviour.h"

namespace tolvan {


class TraderNpc : public engine::Component {
public:
    bool IsTapValid() const;
    void Start() override;
    void Spawn(OrderboardVisualBehaviour* stand);
    OrderboardVisualBehaviour* TraderStand() const { return traderStand.Get(); }

private:
    engine::Handle<OrderboardVisualBehaviour> traderStand;
};

}  // namespace tolvan
