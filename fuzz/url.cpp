// Parses arbitrary bytes as a URL and escapes them as a query value. Nothing the URL
// helpers give the transports (scheme, host, port, request target, Host header) may hold
// a byte that would split or end a request line or header: CR, LF, space or NUL. A URL
// that parses is rebuilt from its parts to the same URL, and an escaped value keeps a
// query the way it was written.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Url.h"

using namespace tolvan::platform;

namespace {

void RequireSafe(std::string_view text) {
    if (text.find_first_of(std::string_view("\r\n \0", 4)) != std::string_view::npos) std::abort();
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool IsUpperHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

void RequireEscaped(std::string_view value, std::string_view escaped) {
    std::size_t at = 0;
    for (char c : value) {
        if (IsUnreserved(c)) {
            if (at >= escaped.size() || escaped[at] != c) std::abort();
            at += 1;
        } else {
            if (at + 3 > escaped.size() || escaped[at] != '%' || !IsUpperHex(escaped[at + 1]) ||
                !IsUpperHex(escaped[at + 2])) {
                std::abort();
            }
            at += 3;
        }
    }
    if (at != escaped.size()) std::abort();
}

void CheckParsed(const Url& url) {
    RequireSafe(url.Scheme);
    RequireSafe(url.Host);
    RequireSafe(url.Target);
    RequireSafe(url.HostHeader());
    if (url.Port == 0 || url.Target.empty() || url.Target.front() != '/') std::abort();
    if (url.Target.find('#') != std::string::npos) std::abort();

    const auto again = ParseUrl(url.Scheme + "://" + url.HostHeader() + url.Target);
    if (!again || again->Scheme != url.Scheme || again->Host != url.Host || again->Port != url.Port ||
        again->Target != url.Target) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const auto url = ParseUrl(text)) CheckParsed(*url);
    (void)IsIpAddress(text);

    const std::string escaped = UrlEncode(text);
    RequireSafe(escaped);
    RequireEscaped(text, escaped);
    const auto withQuery = ParseUrl("wss://game.test/socket?token=" + escaped + "&lang=en");
    if (!withQuery) std::abort();
    CheckParsed(*withQuery);
    if (withQuery->Target != "/socket?token=" + escaped + "&lang=en") std::abort();
    return 0;
}
