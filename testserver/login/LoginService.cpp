/*
 * Turns the query of a login target into a LoginQuery and answers it, and publishes a JSON status
 * body over HTTP. A target is split at '?', '&' and '=', its values are percent-decoded, and the
 * token type then decides which fields must be filled. AnswerLogin builds on that parse and either
 * closes the connection or sends the login response. No state is kept between calls.
 */
#include "testserver/login/LoginService.h"

#include <algorithm>
#include <chrono>
#include <map>

#include <nlohmann/json.hpp>

#include "protocol/LoginResponseModule.h"

namespace tolvan::testserver {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only %XX is decoded, a '+' stays a '+': "%41" gives 4 * 16 + 1 = 65, 'A'. One cut-off or non-hex
// escape makes the whole text nullopt.
std::optional<std::string> PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = HexValue(text[i + 1]);
        const int low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace

std::string LoginService::StatusBody(const StatusSettings& settings) {
    return nlohmann::json{{"build_name", settings.BuildName},
                          {"protocol_hash", settings.ProtocolHash},
                          {"version_code", settings.VersionCode}}
        .dump();
}

void LoginService::ServeStatus(HttpEndpoint& endpoint, const StatusSettings& settings) {
    // The body is built once, here, so later changes to the settings do not reach the route.
    endpoint.SetRoute("/status", {200, "", "application/json", StatusBody(settings)});
}

std::optional<LoginQuery> LoginService::ParseLoginQuery(const std::string& target) {
    const auto mark = target.find('?');
    if (mark == std::string::npos) return std::nullopt;
    std::map<std::string, std::string> values;
    std::string query = target.substr(mark + 1);
    std::size_t start = 0;
    while (start <= query.size()) {
        // After the last pair find gives npos, min turns that into the query's end, and start then
        // steps past the size and ends the loop. An empty query or a trailing '&' yields an empty
        // pair, refused for want of '='.
        const auto end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const auto eq = pair.find('=');
        if (eq == std::string::npos) return std::nullopt;
        auto value = PercentDecode(pair.substr(eq + 1));
        if (!value) return std::nullopt;
        values[pair.substr(0, eq)] = *value;
        start = end + 1;
    }
    LoginQuery login;
    // operator[] gives an empty string for a missing key, so the checks below treat it like an
    // empty value. Of a repeated key the last one counts.
    login.TokenType = values["token_type"];
    login.Token = values["token"];
    login.SessionId = values["sessionId"];
    login.Language = values["lang"];
    static const char* known[] = {"guest", "sas", "facebook", "gamecenter", "googleplaygames"};
    bool knownType = false;
    for (const char* type : known) knownType = knownType || login.TokenType == type;
    if (!knownType || login.Token.empty()) return std::nullopt;
    if (login.TokenType != "sas" && (login.SessionId.empty() || login.Language.empty())) return std::nullopt;
    return login;
}

std::optional<LoginQuery> LoginService::AnswerLogin(GameConnection& connection, protocol::LoginState state,
                                                    std::int64_t playerId) {
    auto login = ParseLoginQuery(connection.Target());
    if (!login) {
        connection.Close(4001, "malformed login");
        return std::nullopt;
    }
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    connection.Send(protocol::LoginResponseModule(playerId, state, "DE", "default", now, 0));
    return login;
}

}  // namespace tolvan::testserver
