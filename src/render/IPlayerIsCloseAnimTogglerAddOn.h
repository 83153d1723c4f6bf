#pragma once

namespace tolvan {

// A component beside a PlayerIsCloseAnimToggler that hears each switch between near and far
// (a floor tile's sound).
class IPlayerIsCloseAnimTogglerAddOn {
public:
    virtual ~IPlayerIsCloseAnimTogglerAddOn() = default;
    virtual void OnAnimToggled(bool isEnabled) = 0;
};

}  // namespace tolvan
