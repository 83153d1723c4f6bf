#pragma once

namespace tolvan {

// The running timed events by unique id.
class Events {
public:
    Events() = default;
};

}  // namespace tolvan
