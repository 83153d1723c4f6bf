#pragma once

#include <stdexcept>
#include <string>

namespace tolvan::protocol {

// A module cannot be encoded because a value exceeds what the format carries
// (a string over 32,767 bytes, a collection over its count's range). Nothing of
// the module is handed out when this is thrown.
class EncodeError : public std::runtime_error {
public:
    EncodeError(std::string className, std::string fieldName, std::string reason);

    const std::string& className() const noexcept { return className_; }
    const std::string& fieldName() const noexcept { return fieldName_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string className_;
    std::string fieldName_;
    std::string reason_;
};

}  // namespace tolvan::protocol
