#pragma once

// The social network's SDK as the client uses it: initialisation at start and the login
// with the read permissions. One instance on the registry.

#include <functional>
#include <string>
#include <vector>

namespace tolvan {

class FacebookConnect {
public:
    FacebookConnect() = default;

    const std::vector<std::string> permissions{"public_profile", "email"};

    // Initialises the SDK (or, when it already is, reports the app's activation).
    void Init();
    // Asks the SDK to log in; the callback learns whether a user is logged in now.
    void Login(std::function<void(bool loggedIn)> callback);
};

}  // namespace tolvan
