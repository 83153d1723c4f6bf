#pragma once

// What the server takes as a name, a companion's or a character's: 2 to 16 bytes, no
// control characters and none of the markup brackets.

#include <optional>
#include <string>

#include "protocol/SetNameFailedResponseModule.h"

namespace tolvan::testserver {

class NameRules {
public:
    using Reason = protocol::SetNameFailedResponseModule::Reason;
    static constexpr std::size_t MinNameLength = 2;
    static constexpr std::size_t MaxNameLength = 16;

    // Why the name is refused; none when it is accepted.
    static std::optional<Reason> NameProblem(const std::string& name);
};

}  // namespace tolvan::testserver
