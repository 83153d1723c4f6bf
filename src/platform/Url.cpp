/*
 * Splits a URL into scheme, host, port and request target, and formats or escapes text that goes
 * into a request. ParseUrl narrows views of its input step by step and returns nothing at the
 * first part it cannot accept, so a caller gets a complete Url or none. DefaultPort ties parsing
 * to HostHeader: the port filled in when the URL names none is the one the header leaves out. No
 * function keeps state between calls.
 */
#include "platform/Url.h"

#include <algorithm>

#include <boost/asio/ip/address.hpp>

namespace tolvan::platform {

namespace {

bool IsControlOrSpace(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the <= 0x20 test
    // without this cast.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

// ASCII only: the C library's classification follows the locale.
bool IsAsciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSchemeChar(char c) { return IsAsciiAlnum(c) || c == '+' || c == '-' || c == '.'; }

}  // namespace

std::uint16_t DefaultPort(std::string_view scheme) {
    if (scheme == "http" || scheme == "ws") return 80;
    if (scheme == "https" || scheme == "wss") return 443;
    return 0;
}

bool IsIpAddress(std::string_view host) {
    boost::system::error_code ec;
    boost::asio::ip::make_address(std::string(host), ec);
    return !ec;
}

std::string Url::HostHeader() const {
    // A colon in Host means IPv6, stored without its brackets: "::1" with port 8080 and scheme
    // "http" gives "[::1]:8080".
    std::string host = Host.find(':') != std::string::npos ? "[" + Host + "]" : Host;
    if (Port != DefaultPort(Scheme)) host += ":" + std::to_string(Port);
    return host;
}

std::optional<Url> ParseUrl(std::string_view text) {
    if (std::any_of(text.begin(), text.end(), IsControlOrSpace)) return std::nullopt;

    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
    Url url;
    for (char c : text.substr(0, schemeEnd)) {
        if (!IsSchemeChar(c)) return std::nullopt;
        url.Scheme += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::uint16_t defaultPort = DefaultPort(url.Scheme);
    if (defaultPort == 0) return std::nullopt;

    std::string_view rest = text.substr(schemeEnd + 3);
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const auto authorityEnd = rest.find_first_of("/?");
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target = authorityEnd == std::string_view::npos ? std::string_view{} : rest.substr(authorityEnd);
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        url.Host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            portText = after.substr(1);
            if (portText.empty()) return std::nullopt;
        }
        if (!IsIpAddress(url.Host)) return std::nullopt;
    } else {
        // An IPv6 address without brackets fails from here: "fe80::1" splits into host "fe80" and
        // port text ":1", which is not all digits.
        const auto colon = authority.find(':');
        url.Host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = authority.substr(colon + 1);
            if (portText.empty()) return std::nullopt;
        }
        for (char c : url.Host) {
            if (!IsAsciiAlnum(c) && c != '-' && c != '.' && c != '_') return std::nullopt;
        }
    }
    if (url.Host.empty()) return std::nullopt;

    url.Port = defaultPort;
    if (!portText.empty()) {
        // Five digits keep value at 99999 or less, so the sum cannot overflow before the range
        // check; "00080" is accepted as 80.
        if (portText.size() > 5) return std::nullopt;
        unsigned value = 0;
        for (char c : portText) {
            if (!IsAsciiDigit(c)) return std::nullopt;
            value = value * 10 + static_cast<unsigned>(c - '0');
        }
        if (value == 0 || value > 65535) return std::nullopt;
        url.Port = static_cast<std::uint16_t>(value);
    }

    if (target.empty()) {
        url.Target = "/";
    } else if (target.front() == '?') {
        url.Target = "/" + std::string(target);
    } else {
        url.Target = std::string(target);
    }
    return url;
}

std::string UrlEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if (IsAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            // The high four bits come first: a space, 0x20, becomes "%20".
            out += kHex[u >> 4];
            out += kHex[u & 0x0f];
        }
    }
    return out;
}

}  // namespace tolvan::platform
