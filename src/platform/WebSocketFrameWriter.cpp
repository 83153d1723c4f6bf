/*
 * Turns a payload into the bytes of one client frame, ready to send. CloseFrame builds a body and
 * goes through Frame, which takes its mask from NextKey; each key advances state, the only thing
 * kept between frames.
 */
#include "platform/WebSocketFrameWriter.h"

#include <algorithm>
#include <random>

#include <openssl/rand.h>

#include "engine/io/Utf8.h"

namespace tolvan::platform {

WebSocketFrameWriter::WebSocketFrameWriter() {
    // Without OpenSSL's random bytes, two draws of random_device fill the high and low half of the
    // seed.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&state), sizeof(state)) != 1) {
        std::random_device device;
        state = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }
}

// splitmix64: cheap, and a seed nobody outside knows is all a mask needs.
std::uint32_t WebSocketFrameWriter::NextKey() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

std::vector<std::uint8_t> WebSocketFrameWriter::Frame(std::uint8_t opcode, std::span<const std::uint8_t> payload) {
    const std::size_t size = payload.size();
    // 300 bytes take the 2-byte form: the short length says 126 and the bytes 01 2C follow.
    const std::size_t lengthSize = size < 126 ? 0 : size <= 0xFFFF ? 2 : 8;
    std::vector<std::uint8_t> frame(2 + lengthSize + 4 + size);
    frame[0] = static_cast<std::uint8_t>(0x80 | opcode);
    std::size_t at = 2;
    if (lengthSize == 0) {
        frame[1] = static_cast<std::uint8_t>(0x80 | size);
    } else {
        frame[1] = lengthSize == 2 ? 0x80 | 126 : 0x80 | 127;
        for (std::size_t i = 0; i < lengthSize; ++i) {
            frame[at++] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(size) >> (8 * (lengthSize - 1 - i)));
        }
    }
    const std::uint32_t key = NextKey();
    std::uint8_t mask[4];
    for (int i = 0; i < 4; ++i) mask[i] = static_cast<std::uint8_t>(key >> (8 * i));
    std::copy(mask, mask + 4, frame.begin() + static_cast<std::ptrdiff_t>(at));
    at += 4;
    std::uint8_t* out = frame.data() + at;
    // The mask repeats every four bytes, in the order it was written to the frame; the server
    // undoes it with the same XOR.
    for (std::size_t i = 0; i < size; ++i) out[i] = payload[i] ^ mask[i & 3];
    return frame;
}

std::vector<std::uint8_t> WebSocketFrameWriter::CloseFrame(std::uint16_t code, std::string_view reason) {
    if (code == 0) return Frame(kClose, {});
    std::vector<std::uint8_t> body{static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
    // A control payload holds 125 bytes at most, and the code takes two of them.
    reason = engine::Utf8::TruncateBytes(reason, 123);
    body.insert(body.end(), reason.begin(), reason.end());
    return Frame(kClose, body);
}

}  // namespace tolvan::platform
