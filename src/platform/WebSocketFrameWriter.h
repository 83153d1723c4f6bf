#pragma once

// Builds the frames the client sends: always final, always masked (RFC 6455, 5.3), with a
// new key for every frame from a generator seeded from the system's random source.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tolvan::platform {

class WebSocketFrameWriter {
public:
    static constexpr std::uint8_t kBinary = 0x2;
    static constexpr std::uint8_t kClose = 0x8;
    static constexpr std::uint8_t kPong = 0xA;

    WebSocketFrameWriter();

    std::vector<std::uint8_t> Frame(std::uint8_t opcode, std::span<const std::uint8_t> payload);
    // Code 0 sends a close frame without a body; a reason longer than a control frame
    // allows is cut where a character ends.
    std::vector<std::uint8_t> CloseFrame(std::uint16_t code, std::string_view reason);

private:
    std::uint32_t NextKey();

    std::uint64_t state = 0;
};

}  // namespace tolvan::platform
