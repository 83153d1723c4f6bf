#pragma once

namespace tolvan {

// The friend, invite and recently-played lists.
class Friendlist {
public:
    Friendlist() = default;
};

}  // namespace tolvan
