#pragma once

// Splits what a WebSocket server sends (after the opening handshake) into messages and
// control frames, with no I/O of its own: the client hands it the bytes it has read and
// takes back one event at a time. No extension is ever negotiated, so every reserved bit
// must be clear; frames from a server are never masked.
//
// A binary message that came in one frame is handed on as a view into the caller's bytes;
// only a fragmented one is put together here. Text messages are checked (valid UTF-8) once
// whole, and dropped: the client carries binary messages only. After a protocol error the parser
// stays failed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <boost/system/error_code.hpp>

namespace tolvan::platform {

class WebSocketFrameParser {
public:
    enum class EventKind {
        NeedMore,  // no whole frame yet; `Needed` says how many bytes it takes, when known
        Skipped,   // a frame that hands nothing on (a text frame, a fragment, a pong)
        Binary,    // a whole binary message in `Payload`
        Ping,      // answer with a pong carrying `Payload`
        Close,     // the server's close: CloseCode() (0 when it sent none) and CloseReason()
        Error,     // the server broke the protocol: Error(), and ErrorCloseCode() to send back
    };

    struct Event {
        EventKind Kind = EventKind::NeedMore;
        // The bytes the event took from the input (the whole frame).
        std::size_t Consumed = 0;
        // For NeedMore: the bytes the frame needs in all, or 0 while its header is incomplete.
        std::size_t Needed = 0;
        // Valid until the next call; a view into the input or into the parser.
        std::span<const std::uint8_t> Payload;
    };

    // A message larger than `maxMessageSize` (0: no limit) is a protocol error (close 1009).
    explicit WebSocketFrameParser(std::size_t maxMessageSize)
        : maxMessageSize(maxMessageSize),
          smallMessageLimit(maxMessageSize == 0 || maxMessageSize > 125 ? 125 : static_cast<std::uint8_t>(maxMessageSize)) {}

    // The next event from the start of `bytes`. The caller drops `Consumed` bytes and calls
    // again; NeedMore consumes nothing. The largest header is 14 bytes.
    //
    // Nearly every frame is a small binary message of its own: final, no reserved bits, not
    // masked, a length of 7 bits. It takes none of the checks of the other frames, which
    // find it sound, and is told apart here, in the caller, where a stream of them costs
    // a few comparisons each.
    Event Next(std::span<const std::uint8_t> bytes) {
        if (bytes.size() >= 2 && bytes[0] == kSmallBinaryHead && !inMessage && !failed &&
            bytes[1] <= smallMessageLimit && bytes.size() >= 2u + bytes[1]) {
            Event message;
            message.Kind = EventKind::Binary;
            message.Consumed = 2u + bytes[1];
            message.Payload = bytes.subspan(2, bytes[1]);
            return message;
        }
        return NextFrame(bytes);
    }

    bool Failed() const { return failed; }

    // Of the last Close event; the reason is a view into its input, valid until the next call.
    std::uint16_t CloseCode() const { return closeCode; }
    std::string_view CloseReason() const { return closeReason; }
    // Of the protocol error, once failed.
    const boost::system::error_code& Error() const { return error; }
    std::uint16_t ErrorCloseCode() const { return errorCloseCode; }

private:
    struct Header {
        bool Fin = false;
        std::uint8_t Opcode = 0;
        std::uint64_t Length = 0;
        std::size_t Size = 0;  // of the header itself
    };

    // Final, binary, nothing reserved.
    static constexpr std::uint8_t kSmallBinaryHead = 0x82;

    // Any frame, with every check.
    Event NextFrame(std::span<const std::uint8_t> bytes);
    Event Fail(boost::system::error_code cause);
    static Event Failure();
    // Whether the header's rules hold; sets `error` otherwise.
    bool CheckHeader(const Header& header, boost::system::error_code& cause) const;
    Event DataFrame(const Header& header, std::span<const std::uint8_t> payload, std::size_t consumed);
    Event ControlFrame(const Header& header, std::span<const std::uint8_t> payload, std::size_t consumed);
    Event CloseFrame(std::span<const std::uint8_t> payload, std::size_t consumed);

    std::size_t maxMessageSize;
    // The largest message of one small frame: 125 bytes, or less under a smaller limit.
    std::uint8_t smallMessageLimit;
    bool failed = false;
    // The message that is still coming in fragments, if any.
    bool inMessage = false;
    bool messageIsText = false;
    std::uint64_t messageSize = 0;
    std::vector<std::uint8_t> assembled;
    std::uint16_t closeCode = 0;
    std::string_view closeReason;
    boost::system::error_code error;
    std::uint16_t errorCloseCode = 0;
};

}  // namespace tolvan::platform
