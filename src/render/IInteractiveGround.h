#pragma once

namespace tolvan {

// Ground objects that react when the own farmer arrives after a tap on them.
class IInteractiveGround {
public:
    virtual ~IInteractiveGround() = default;
    virtual void OnReached() = 0;
};

}  // namespace tolvan
