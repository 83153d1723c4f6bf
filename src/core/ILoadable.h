#pragma once

// Something that becomes ready at some point and says so through a flag.

namespace tolvan {

class Flag;

class ILoadable {
public:
    virtual ~ILoadable() = default;
    virtual Flag& IsLoaded() = 0;
};

}  // namespace tolvan
