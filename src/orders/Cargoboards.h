#pragma once

namespace tolvan {

// The cargo board and its boats.
class Cargoboards {
public:
    Cargoboards() = default;
};

}  // namespace tolvan
