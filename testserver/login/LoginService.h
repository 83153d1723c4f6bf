#pragma once

// The login side of the test server: the "/status" answer (build name, protocol hash and
// version code, all settable) and the check of a WebSocket login, whose query must name a
// known token type and carry a token (session id and language too, except for "sas").

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/LoginState.h"
#include "testserver/game/GameConnection.h"
#include "testserver/net/HttpEndpoint.h"

namespace tolvan::testserver {

struct StatusSettings {
    std::string BuildName = "tolvan-testserver";
    std::string ProtocolHash;
    int VersionCode = 0;
};

struct LoginQuery {
    std::string TokenType;
    std::string Token;
    std::string SessionId;
    std::string Language;
};

class LoginService {
public:
    // The JSON body of the status answer.
    static std::string StatusBody(const StatusSettings& settings);
    static void ServeStatus(HttpEndpoint& endpoint, const StatusSettings& settings);

    // The login query of an upgrade target ("/game?token_type=...&token=..."), values
    // percent-decoded; nullopt when it is not a well-formed login.
    static std::optional<LoginQuery> ParseLoginQuery(const std::string& target);

    // Checks the connection's login and answers it with LoginResponseModule(state), or,
    // for a malformed login, closes the connection (4001). Returns the login when accepted.
    static std::optional<LoginQuery> AnswerLogin(GameConnection& connection, protocol::LoginState state,
                                                 std::int64_t playerId);
};

}  // namespace tolvan::testserver
