/*
 * Decodes one server frame per call from the start of the caller's bytes and reports it as an
 * event. NextFrame takes the header apart, refuses a bad one, and goes on to DataFrame or
 * ControlFrame only when the whole frame is there. Between calls the parser keeps the fragmented
 * message in progress, the last close code and reason, and a failure, which later calls return
 * again.
 */
#include "platform/WebSocketFrameParser.h"

#include <limits>
#include <string_view>

#include <boost/beast/websocket/error.hpp>

#include "engine/io/Utf8.h"

namespace tolvan::platform {

namespace {

using boost::system::error_code;
using WsError = boost::beast::websocket::error;

constexpr std::uint8_t kContinuation = 0x0;
constexpr std::uint8_t kText = 0x1;
constexpr std::uint8_t kBinary = 0x2;
constexpr std::uint8_t kClose = 0x8;
constexpr std::uint8_t kPing = 0x9;
constexpr std::uint8_t kPong = 0xA;

// Also true of the unassigned 0xB to 0xF, so CheckHeader asks IsKnown first.
bool IsControl(std::uint8_t opcode) { return opcode >= kClose; }
bool IsKnown(std::uint8_t opcode) { return opcode <= kBinary || (opcode >= kClose && opcode <= kPong); }

// The codes a close frame may carry (RFC 6455, 7.4): those reserved for a local report
// (1005, 1006, 1015) and the unassigned ones never come over the wire.
bool IsValidCloseCode(std::uint16_t code) {
    if (code < 1000) return false;
    if (code <= 1003) return true;
    if (code <= 1006) return false;
    if (code <= 1013) return true;
    return code >= 3000;
}

bool IsValidUtf8(std::span<const std::uint8_t> bytes) {
    return engine::Utf8::IsValid(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::uint64_t ReadBigEndian(const std::uint8_t* at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = (value << 8) | at[i];
    return value;
}

}  // namespace

// Apart from a failure, nothing in the parser changes before the whole frame is there, so the
// caller can offer the same bytes again with more behind them.
WebSocketFrameParser::Event WebSocketFrameParser::NextFrame(std::span<const std::uint8_t> bytes) {
    if (Failed()) return Failure();
    if (bytes.size() < 2) return {};
    Header header;
    header.Fin = (bytes[0] & 0x80) != 0;
    header.Opcode = bytes[0] & 0x0F;
    const std::uint8_t shortLength = bytes[1] & 0x7F;
    error_code cause;
    if (!CheckHeader(header, cause)) return Fail(cause);
    if ((bytes[0] & 0x70) != 0) return Fail(WsError::bad_reserved_bits);
    if ((bytes[1] & 0x80) != 0) return Fail(WsError::bad_masked_frame);
    // 126 and 127 announce a longer length field, which a control frame may not have; past this
    // check its length is the 7 bits themselves.
    if (IsControl(header.Opcode) && shortLength > 125) return Fail(WsError::bad_control_size);

    const std::size_t lengthSize = shortLength == 126 ? 2 : shortLength == 127 ? 8 : 0;
    header.Size = 2 + lengthSize;
    if (bytes.size() < header.Size) return {};
    header.Length = lengthSize == 0 ? shortLength : ReadBigEndian(bytes.data() + 2, lengthSize);
    // A length must use the shortest form that holds it: 100 sent in two bytes, or 65535 in eight,
    // is refused.
    if ((lengthSize == 2 && header.Length < 126) || (lengthSize == 8 && header.Length < 65536)) {
        return Fail(WsError::bad_size);
    }
    if (!IsControl(header.Opcode)) {
        // messageSize still holds an earlier message's size when a new one starts, so only a
        // continuation counts it. With a limit of 1000 and 600 bytes gathered, a fragment of 500
        // fails because 600 > 1000 - 500; testing the length alone first keeps that subtraction
        // from wrapping. An oversized payload is refused on its header, before it has arrived.
        const std::uint64_t before = header.Opcode == kContinuation ? messageSize : 0;
        if (maxMessageSize != 0 && (header.Length > maxMessageSize || before > maxMessageSize - header.Length)) {
            return Fail(WsError::message_too_big);
        }
    }
    if ((header.Length >> 63) != 0) return Fail(WsError::bad_size);
    // Keeps the sums below, frameSize and the growing messageSize, from wrapping where no limit is
    // set.
    if (header.Length > std::numeric_limits<std::size_t>::max() - header.Size ||
        messageSize > std::numeric_limits<std::size_t>::max() - header.Length) {
        return Fail(WsError::message_too_big);
    }

    const std::size_t frameSize = header.Size + static_cast<std::size_t>(header.Length);
    // A payload of 200 bytes has a 4-byte header, so Needed is 204, counted from the start of the
    // frame and not from what is missing.
    if (bytes.size() < frameSize) {
        Event more;
        more.Needed = frameSize;
        return more;
    }
    const auto payload = bytes.subspan(header.Size, static_cast<std::size_t>(header.Length));
    return IsControl(header.Opcode) ? ControlFrame(header, payload, frameSize) : DataFrame(header, payload, frameSize);
}

// Control frames may come between the fragments of a message, so inMessage matters to data frames
// only: a continuation needs an open message, and a new text or binary frame must not find one.
bool WebSocketFrameParser::CheckHeader(const Header& header, error_code& cause) const {
    if (!IsKnown(header.Opcode)) {
        cause = WsError::bad_opcode;
    } else if (IsControl(header.Opcode)) {
        if (!header.Fin) cause = WsError::bad_control_fragment;
    } else if (header.Opcode == kContinuation) {
        if (!inMessage) cause = WsError::bad_continuation;
    } else if (inMessage) {
        cause = WsError::bad_data_frame;
    }
    return !cause;
}

WebSocketFrameParser::Event WebSocketFrameParser::DataFrame(const Header& header, std::span<const std::uint8_t> payload,
                                                            std::size_t consumed) {
    Event event;
    event.Kind = EventKind::Skipped;
    event.Consumed = consumed;
    if (header.Opcode != kContinuation && header.Fin) {
        if (header.Opcode == kText) return IsValidUtf8(payload) ? event : Fail(WsError::bad_frame_payload);
        event.Kind = EventKind::Binary;
        event.Payload = payload;
        return event;
    }
    if (header.Opcode != kContinuation) {
        inMessage = true;
        messageIsText = header.Opcode == kText;
        messageSize = 0;
        // Emptied here and not when the message ends, since the Payload handed out below views
        // this buffer.
        assembled.clear();
    }
    assembled.insert(assembled.end(), payload.begin(), payload.end());
    messageSize += payload.size();
    if (!header.Fin) return event;
    inMessage = false;
    // A character may be split between two fragments, so the text is checked only once joined.
    if (messageIsText) return IsValidUtf8(assembled) ? event : Fail(WsError::bad_frame_payload);
    event.Kind = EventKind::Binary;
    event.Payload = assembled;
    return event;
}

WebSocketFrameParser::Event WebSocketFrameParser::ControlFrame(const Header& header,
                                                               std::span<const std::uint8_t> payload,
                                                               std::size_t consumed) {
    if (header.Opcode == kClose) return CloseFrame(payload, consumed);
    Event event;
    event.Consumed = consumed;
    event.Kind = header.Opcode == kPing ? EventKind::Ping : EventKind::Skipped;
    event.Payload = payload;
    return event;
}

WebSocketFrameParser::Event WebSocketFrameParser::CloseFrame(std::span<const std::uint8_t> payload,
                                                             std::size_t consumed) {
    Event event;
    event.Kind = EventKind::Close;
    event.Consumed = consumed;
    closeCode = 0;
    closeReason = {};
    if (payload.empty()) return event;
    if (payload.size() == 1) return Fail(WsError::bad_close_size);
    const auto code = static_cast<std::uint16_t>(ReadBigEndian(payload.data(), 2));
    if (!IsValidCloseCode(code)) return Fail(WsError::bad_close_code);
    const auto reason = payload.subspan(2);
    if (!IsValidUtf8(reason)) return Fail(WsError::bad_close_payload);
    closeCode = code;
    closeReason = std::string_view(reinterpret_cast<const char*>(reason.data()), reason.size());
    return event;
}

// The close code follows from the cause: 1009 for size, 1007 for text that is not UTF-8, 1002 for
// the rest. Nothing sets failed back to false.
WebSocketFrameParser::Event WebSocketFrameParser::Fail(error_code cause) {
    error = cause;
    failed = true;
    if (cause == WsError::message_too_big) {
        errorCloseCode = 1009;
    } else if (cause == WsError::bad_frame_payload || cause == WsError::bad_close_payload) {
        errorCloseCode = 1007;
    } else {
        errorCloseCode = 1002;
    }
    assembled = {};
    return Failure();
}

WebSocketFrameParser::Event WebSocketFrameParser::Failure() {
    Event event;
    event.Kind = EventKind::Error;
    return event;
}

}  // namespace tolvan::platform
