#include "net/transport/TcpFrameBuffer.h"

#include <algorithm>

namespace tolvan {

std::span<std::uint8_t> TcpFrameBuffer::Reserve(std::size_t count) {
    // Only the start of one frame is left once the earlier ones are handed out: it moves to
    // the front, so the buffer grows by what one frame needs and no more.
    if (framed > 0) {
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(framed),
                  bytes.begin() + static_cast<std::ptrdiff_t>(filled), bytes.begin());
        filled -= framed;
        framed = 0;
    }
    if (bytes.size() < filled + count) bytes.resize(filled + count);
    return {bytes.data() + filled, count};
}

void TcpFrameBuffer::Commit(std::size_t got) { filled = std::min(filled + got, bytes.size()); }

TcpFrameBuffer::Next TcpFrameBuffer::Take() {
    Next next;
    if (failed) {
        next.kind = Next::Kind::Failed;
        next.badLength = failedLength;
        return next;
    }
    const std::size_t have = filled - framed;
    if (have < 2) return next;
    const auto length = static_cast<std::int16_t>((bytes[framed] << 8) | bytes[framed + 1]);
    if (length < 0) {
        failed = true;
        failedLength = length;
        next.kind = Next::Kind::Failed;
        next.badLength = length;
        return next;
    }
    const std::size_t size = 2 + static_cast<std::size_t>(length);
    if (have < size) {
        next.missing = size - have;
        return next;
    }
    next.kind = Next::Kind::Frame;
    next.frame = std::span<const std::uint8_t>(bytes.data() + framed + 2, size - 2);
    framed += size;
    return next;
}

void TcpFrameBuffer::Clear() {
    bytes.clear();
    filled = 0;
    framed = 0;
    failed = false;
    failedLength = 0;
}

}  // namespace tolvan
