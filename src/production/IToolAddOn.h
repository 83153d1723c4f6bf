#pragma once

// Something a tool model carries while it is used (a rod's line and float): a component on
// the tool's model that takes itself off when the farmer stops working with the tool.

namespace tolvan {

class IToolAddOn {
public:
    virtual ~IToolAddOn() = default;
    // Removes the add-on from the tool.
    virtual void Destroy() = 0;
};

}  // namespace tolvan
