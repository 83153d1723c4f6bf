#pragma once

namespace tolvan {

// A head-up-display element of which several instances can sit in one corner menu; the
// menu's order table names each instance by its kind and this id.
class IHudMenuItemWithUniqueId {
public:
    virtual ~IHudMenuItemWithUniqueId() = default;
    virtual int UniqueId() const = 0;
};

}  // namespace tolvan
