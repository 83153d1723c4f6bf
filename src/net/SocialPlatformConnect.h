#pragma once

namespace tolvan {

// The game-services sign-in connector; one instance on the registry.
class SocialPlatformConnect {
public:
    SocialPlatformConnect() = default;
};

}  // namespace tolvan
