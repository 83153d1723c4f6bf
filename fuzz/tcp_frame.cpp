// Frames arbitrary bytes as the TCP transport reads them, once whole and once in pieces
// whose sizes come from the input itself. Both must hand out the same frames and fail at
// the same point; every frame lies inside what was kept, and a failed stream stays failed.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "net/transport/TcpFrameBuffer.h"

using tolvan::TcpFrameBuffer;

namespace {

using Kind = TcpFrameBuffer::Next::Kind;

struct Seen {
    std::vector<std::vector<std::uint8_t>> frames;
    bool failed = false;
};

void Feed(TcpFrameBuffer& buffer, std::span<const std::uint8_t> bytes) {
    const std::span<std::uint8_t> into = buffer.Reserve(bytes.size());
    if (into.size() != bytes.size()) std::abort();
    std::copy(bytes.begin(), bytes.end(), into.begin());
    buffer.Commit(bytes.size());
}

void Drain(TcpFrameBuffer& buffer, Seen& seen) {
    for (;;) {
        const std::size_t pending = buffer.Pending();
        const TcpFrameBuffer::Next next = buffer.Take();
        if (next.kind == Kind::Failed) {
            if (next.badLength >= 0 || buffer.Take().kind != Kind::Failed) std::abort();
            seen.failed = true;
            return;
        }
        if (next.kind == Kind::NeedMore) {
            if (next.missing != 0 && next.missing + pending < 3) std::abort();
            return;
        }
        if (next.frame.size() + 2 > pending) std::abort();
        seen.frames.emplace_back(next.frame.begin(), next.frame.end());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    Seen whole;
    {
        TcpFrameBuffer buffer;
        Feed(buffer, input);
        Drain(buffer, whole);
    }
    Seen pieces;
    {
        TcpFrameBuffer buffer;
        std::size_t at = 0;
        while (at < size && !pieces.failed) {
            const std::size_t piece = std::min<std::size_t>(size - at, 1 + data[at] % 97);
            Feed(buffer, input.subspan(at, piece));
            Drain(buffer, pieces);
            at += piece;
        }
    }
    if (whole.frames != pieces.frames || whole.failed != pieces.failed) std::abort();
    return 0;
}
