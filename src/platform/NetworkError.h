#pragma once

// The error a blocking transport call (TCP connect, read, write) raises to its
// caller when it cannot complete.

#include <stdexcept>
#include <string>

namespace tolvan::platform {

class NetworkError : public std::runtime_error {
public:
    enum class Kind { Failed, TimedOut, Closed };

    NetworkError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind GetKind() const { return kind; }
    bool IsTimeout() const { return kind == Kind::TimedOut; }

private:
    Kind kind;
};

}  // namespace tolvan::platform
