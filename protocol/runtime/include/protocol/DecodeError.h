#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace tolvan::protocol {

// A received module could not be decoded: the bytes end early, a length is negative,
// a nested module has an id of the wrong kind, and the like. Names the class and the
// field being read and the byte offset in the frame.
class DecodeError : public std::runtime_error {
public:
    DecodeError(std::string className, std::string fieldName, std::size_t offset, std::string reason);

    const std::string& className() const noexcept { return className_; }
    const std::string& fieldName() const noexcept { return fieldName_; }
    std::size_t offset() const noexcept { return offset_; }
    const std::string& reason() const noexcept { return reason_; }

private:
    std::string className_;
    std::string fieldName_;
    std::size_t offset_;
    std::string reason_;
};

}  // namespace tolvan::protocol
