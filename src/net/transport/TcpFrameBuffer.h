#pragma once

// The TCP transport's framing, apart from its socket: bytes as they were read go in, whole
// modules come out. Each module travels as a signed 16-bit big-endian byte length and the
// module's bytes; a negative length cannot be framed past, so the stream is failed for good.
// A handed-out frame points into the buffer and stays valid until the next Reserve.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tolvan {

class TcpFrameBuffer {
public:
    struct Next {
        enum class Kind { Frame, NeedMore, Failed };
        Kind kind = Kind::NeedMore;
        std::span<const std::uint8_t> frame;
        // For NeedMore: the bytes still missing of a frame whose length has arrived, 0 when
        // not even a length has.
        std::size_t missing = 0;
        // For Failed: the length that could not be framed.
        std::int16_t badLength = 0;
    };

    // Room for `count` more bytes at the end, to be filled and then committed; handed-out
    // frames are dropped first.
    std::span<std::uint8_t> Reserve(std::size_t count);
    // The first `got` bytes of the last Reserve were filled.
    void Commit(std::size_t got);
    // The next whole frame, or why there is none.
    Next Take();
    // Forgets every byte and a failure.
    void Clear();
    // Bytes kept that no frame handed out has taken yet.
    std::size_t Pending() const { return filled - framed; }

private:
    std::vector<std::uint8_t> bytes;
    std::size_t filled = 0;
    std::size_t framed = 0;
    bool failed = false;
    std::int16_t failedLength = 0;
};

}  // namespace tolvan
