#pragma once

// The credentials that travel with the WebSocket connection request.

#include <string>

#include "net/login/AuthProvider.h"

namespace tolvan {

struct GameserverLoginData {
    AuthProvider TokenType = AuthProvider::guest;
    std::string Token;
    std::string SessionId;
    std::string Language;

    // A bearer token: TokenType sas, the other fields empty.
    static GameserverLoginData CreateBearerData(std::string token);

    // "TokenType: sas - SessionId: ... - Language: ..."; never holds the token.
    std::string ToString() const;
};

}  // namespace tolvan
