// Parses arbitrary bytes as a web-login token. The first byte picks the form: odd, the
// rest is the claims' text, wrapped as the middle of a token the way the web page sends
// it (URL-safe Base64 without padding), so the JSON behind the Base64 gets explored too;
// even, the rest is the token as it stands. Claims that parse must survive being written
// back into a token.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/Base64.h"
#include "net/login/WebGLLoginToken.h"

using tolvan::WebGLLoginToken;

namespace {

std::string Wrap(std::string_view claims) {
    std::string middle = tolvan::engine::Base64::Encode(claims);
    std::replace(middle.begin(), middle.end(), '+', '-');
    std::replace(middle.begin(), middle.end(), '/', '_');
    middle.erase(std::remove(middle.begin(), middle.end(), '='), middle.end());
    return "eyJhbGciOiJSUzI1NiJ9." + middle + ".c2lnbmF0dXJl";
}

nlohmann::json Claims(const WebGLLoginToken& token) {
    return {{"iss", token.iss},
            {"aud", token.aud},
            {"sub", token.sub},
            {"iat", token.iat},
            {"exp", token.exp},
            {"username", token.username},
            {"sessionId", token.sessionId},
            {"locale", token.locale},
            {"geoCountry", token.geoCountry}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto token = WebGLLoginToken::Parse((data[0] & 1) != 0 ? Wrap(rest) : std::string(rest));
    if (!token) return 0;

    const nlohmann::json claims = Claims(*token);
    const auto again = WebGLLoginToken::Parse(Wrap(claims.dump()));
    if (!again || Claims(*again) != claims) std::abort();
    return 0;
}
