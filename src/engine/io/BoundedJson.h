#pragma once

// JSON from outside the app (a server's answer, a login token, a file on disk that may be
// damaged) parsed with bounds on its size and nesting, so that a hostile or broken text
// cannot take memory and time out of all proportion to what it is meant to hold. Within
// the bounds the result is exactly what nlohmann::json::parse gives.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace tolvan::engine {

class BoundedJson {
public:
    struct Limits {
        std::size_t MaxBytes = 0;
        // Open objects and arrays at once: "[[1]]" is 2 deep, a bare value 0.
        int MaxDepth = 0;
    };
    // A short answer from a server or a token's claims: a few hundred bytes, a few levels.
    static constexpr Limits SmallAnswer{16 * 1024, 32};
    // A file the app writes for itself (preferences, credentials), with ample room to grow.
    static constexpr Limits LocalFile{8 * 1024 * 1024, 32};

    struct Result {
        // Discarded when the text was refused.
        nlohmann::json Value = nlohmann::json(nlohmann::json::value_t::discarded);
        // Why it was refused, for a log line; never quotes the text, which may be a secret.
        std::string Error;

        bool Ok() const { return Error.empty(); }
    };

    static Result Parse(std::string_view text, Limits limits);
};

}  // namespace tolvan::engine
