#pragma once

// URL parsing and query escaping for the network transports. Only what the
// transports accept is parsed: scheme, host (name, IPv4 or bracketed IPv6),
// optional port and the request target (path and query); a fragment is dropped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tolvan::platform {

struct Url {
    std::string Scheme;      // lower case: "http", "https", "ws", "wss"
    std::string Host;        // without brackets for IPv6
    std::uint16_t Port = 0;  // the scheme's default when the URL names none
    std::string Target;      // path and query, at least "/"

    bool IsSecure() const { return Scheme == "https" || Scheme == "wss"; }
    // The Host header value: the host, plus ":port" unless it is the scheme's default.
    std::string HostHeader() const;
};

// Parses an absolute URL. Returns nothing for an unknown scheme, an empty or
// malformed host, a bad port, user info, or any space or control character:
// such a URL would otherwise end up inside a request line or a header.
std::optional<Url> ParseUrl(std::string_view text);

// The default port of "http"/"ws" (80) and "https"/"wss" (443); 0 for others.
std::uint16_t DefaultPort(std::string_view scheme);

// Percent-encodes a query value: the unreserved characters of RFC 3986
// (A-Z a-z 0-9 - . _ ~) stay, every other byte becomes %XX (upper-case hex),
// so '&', '#', '%', '+', '=' and spaces in a value cannot change the query.
std::string UrlEncode(std::string_view value);

// True when the host is an IPv4 or IPv6 address literal rather than a name.
bool IsIpAddress(std::string_view host);

}  // namespace tolvan::platform
