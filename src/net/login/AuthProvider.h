#pragma once

// The sign-in provider that produced a game-server token. The numbers and names travel
// to the server (the names in the connection URL), so they never change.

#include <string_view>

namespace tolvan {

enum class AuthProvider : int {
    guest = 0,
    sas = 1,
    facebook = 2,
    gamecenter = 3,
    googleplaygames = 4,
};

// The member's name ("guest", "sas", ...); the number as text for any other value.
std::string_view AuthProviderName(AuthProvider provider);

}  // namespace tolvan
