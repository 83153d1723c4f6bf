#pragma once

// The claims of a signed web-login token (a JSON Web Token). The client reads them as
// login data only; the server checks the signature.

#include <cstdint>
#include <optional>
#include <string>

namespace tolvan {

class WebGLLoginToken {
public:
    std::string iss;
    std::string aud;
    std::string sub;
    std::int32_t iat = 0;
    std::int32_t exp = 0;
    std::string username;
    std::string sessionId;
    std::string locale;
    std::string geoCountry;

    // The middle of three '.'-separated parts, padded with '=' to a multiple of 4, with
    // '-' → '+', '_' → '/', ',' → '=', as standard Base64 of a UTF-8 JSON object; missing
    // members stay empty or 0. Anything else is nullopt.
    static std::optional<WebGLLoginToken> Parse(const std::string& token);
};

}  // namespace tolvan
