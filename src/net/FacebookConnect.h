#pragma once

namespace tolvan {

// The social sign-in connector; one instance on the registry.
class FacebookConnect {
public:
    FacebookConnect() = default;
};

}  // namespace tolvan
