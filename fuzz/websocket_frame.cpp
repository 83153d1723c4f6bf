// Parses arbitrary bytes as what a WebSocket server sends after the upgrade, once whole and
// once fed in pieces whose sizes come from the input itself, as reads would bring them. Both
// must see the same events; every event stays inside the bytes it was given, takes a whole
// frame or nothing, and a failed parser stays failed.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/WebSocketFrameParser.h"

using namespace tolvan::platform;

namespace {

using Kind = WebSocketFrameParser::EventKind;

struct Seen {
    Kind kind;
    std::vector<std::uint8_t> payload;
    std::uint16_t closeCode;
    std::string closeReason;
    int error;

    bool operator==(const Seen&) const = default;
};

void RequireInside(std::span<const std::uint8_t> view, std::span<const std::uint8_t> input) {
    if (view.empty()) return;
    if (view.data() < input.data() || view.data() + view.size() > input.data() + input.size()) std::abort();
}

// Parses what `buffer` holds, dropping what the events consumed; true once failed.
bool Drain(WebSocketFrameParser& parser, std::vector<std::uint8_t>& buffer, std::vector<Seen>& seen) {
    for (;;) {
        const auto event = parser.Next(buffer);
        if (event.Consumed > buffer.size()) std::abort();
        if (event.Kind == Kind::NeedMore) {
            if (event.Consumed != 0 || (event.Needed != 0 && event.Needed <= buffer.size())) std::abort();
            return false;
        }
        if (event.Kind == Kind::Error) {
            if (!parser.Failed() || parser.Next(buffer).Kind != Kind::Error) std::abort();
            seen.push_back({event.Kind, {}, 0, {}, parser.Error().value()});
            return true;
        }
        if (event.Consumed == 0) std::abort();
        if (event.Kind == Kind::Ping) RequireInside(event.Payload, buffer);
        if (event.Kind != Kind::Skipped) {
            const bool close = event.Kind == Kind::Close;
            seen.push_back({event.Kind,
                            {event.Payload.begin(), event.Payload.end()},
                            close ? parser.CloseCode() : std::uint16_t{0},
                            close ? std::string(parser.CloseReason()) : std::string(),
                            0});
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(event.Consumed));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte picks the piece sizes, the rest is the stream.
    const std::size_t piece = 1 + data[0] % 17;
    const std::vector<std::uint8_t> stream(data + 1, data + size);
    constexpr std::size_t kLimit = 4096;

    WebSocketFrameParser whole(kLimit);
    std::vector<std::uint8_t> buffer = stream;
    std::vector<Seen> wholeSeen;
    Drain(whole, buffer, wholeSeen);

    WebSocketFrameParser pieces(kLimit);
    std::vector<Seen> piecesSeen;
    buffer.clear();
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        const std::size_t end = std::min(stream.size(), at + piece);
        buffer.insert(buffer.end(), stream.begin() + static_cast<std::ptrdiff_t>(at),
                      stream.begin() + static_cast<std::ptrdiff_t>(end));
        if (Drain(pieces, buffer, piecesSeen)) break;
    }
    if (wholeSeen != piecesSeen) std::abort();
    return 0;
}
