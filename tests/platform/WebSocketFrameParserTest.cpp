/*
 * Feeds hand-built WebSocket frames to WebSocketFrameParser and compares the events that come out
 * with expected lists. Header, Frame and Concat build the byte streams; Parse plays the reader,
 * calling Next on a growing buffer and copying what comes back into Seen values, which hold no
 * views and so stay comparable after the buffer has changed. The two parameterized suites take
 * their cases from Streams and Errors and run each one whole and cut into pieces, because the
 * result must not depend on where a read happens to end. The single tests cover the payload view,
 * the needed byte count and the size limit.
 */
#include "platform/WebSocketFrameParser.h"

#include <gtest/gtest.h>

#include <boost/beast/websocket/error.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace tolvan::platform {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = WebSocketFrameParser::EventKind;
using WsError = boost::beast::websocket::error;

// What an event handed on, copied out of the views.
struct Seen {
    Kind kind;
    Bytes payload;
    std::uint16_t closeCode = 0;
    std::string closeReason;
    boost::system::error_code error;
    std::uint16_t errorCloseCode = 0;

    // Compares every field, so a field that does not belong to the kind has to stay zero or empty
    // both in Copy and in the expected values, or equal events would differ.
    bool operator==(const Seen&) const = default;
};

// GoogleTest finds this through the namespace of Seen, so it has to stay beside it. Only the
// payload's size is printed, which keeps a failed 70000-byte case to one line; two payloads of
// equal size and different bytes print alike.
void PrintTo(const Seen& s, std::ostream* out) {
    *out << "{kind " << static_cast<int>(s.kind) << ", " << s.payload.size() << " bytes, close " << s.closeCode << " '"
         << s.closeReason << "', " << s.error.message() << "}";
}

// Close code, close reason and error are asked of the parser, not of the event, so this has to run
// before the next call of Next. The payload may point into the caller's buffer, so it also has to
// run before that buffer is changed.
Seen Copy(const WebSocketFrameParser& parser, const WebSocketFrameParser::Event& e) {
    if (e.Kind == Kind::Error) return {e.Kind, {}, 0, {}, parser.Error(), parser.ErrorCloseCode()};
    if (e.Kind == Kind::Close) return {e.Kind, {}, parser.CloseCode(), std::string(parser.CloseReason()), {}, 0};
    return {e.Kind, Bytes(e.Payload.begin(), e.Payload.end()), 0, {}, {}, 0};
}

// Feeds `bytes` in pieces that end at the given cut positions (and at the end), as a reader
// would: the unparsed rest stays in its buffer and the next piece is appended to it.
// Events other than Skipped are recorded; parsing stops at an error.
std::vector<Seen> Parse(const Bytes& bytes, const std::vector<std::size_t>& cuts, std::size_t limit = 1 << 20) {
    WebSocketFrameParser parser(limit);
    std::vector<Seen> seen;
    Bytes buffer;
    std::size_t from = 0;
    // The cuts must ascend and stay within the stream, since each piece runs from the previous end
    // to the next one. Five bytes with the cut {2} give the ends {2, 5} and the pieces [0, 2) and
    // [2, 5).
    std::vector<std::size_t> ends = cuts;
    ends.push_back(bytes.size());
    for (std::size_t end : ends) {
        buffer.insert(buffer.end(), bytes.begin() + static_cast<std::ptrdiff_t>(from),
                      bytes.begin() + static_cast<std::ptrdiff_t>(end));
        from = end;
        // One piece can complete several frames, so the buffer is drained until the parser asks
        // for more. The loop relies on other events consuming bytes; one that consumed none would
        // come round again.
        for (;;) {
            const auto event = parser.Next(buffer);
            if (event.Kind == Kind::NeedMore) {
                EXPECT_EQ(event.Consumed, 0u);
                // A Needed of 0 makes no statement. Any other value counts from the start of the
                // buffer and must exceed what is already there, or a reader waiting for that many
                // bytes would have nothing to wait for.
                if (event.Needed != 0) {
                    EXPECT_GT(event.Needed, buffer.size());
                }
                break;
            }
            if (event.Kind == Kind::Error) {
                seen.push_back(Copy(parser, event));
                return seen;
            }
            // A skipped frame leaves no record, but its bytes still have to be erased below so
            // that the next frame stands at the front of the buffer.
            if (event.Kind != Kind::Skipped) seen.push_back(Copy(parser, event));
            buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(event.Consumed));
        }
    }
    // A stream that ends inside a frame is not reported here; the result just lacks that event and
    // the comparison with the expected list fails.
    return seen;
}

// Builds an unmasked header with the shortest form of the length, high byte first: 300 becomes
// 126, 1, 44, and 70000 becomes 127 and eight bytes ending in 1, 0x11, 0x70. No payload is added,
// so a test can announce bytes that it does not send.
Bytes Header(std::uint8_t first, std::uint64_t length) {
    Bytes header{first};
    if (length < 126) {
        header.push_back(static_cast<std::uint8_t>(length));
    } else if (length <= 0xFFFF) {
        header.insert(header.end(), {126, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)});
    } else {
        header.push_back(127);
        for (int i = 7; i >= 0; --i) header.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    }
    return header;
}

Bytes Frame(std::uint8_t first, const Bytes& payload) {
    Bytes frame = Header(first, payload.size());
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Byte i is i * 31 + 7 modulo 256, so 7, 38, 69 and so on. The values repeat only after 256 bytes,
// which makes a lost or shifted piece show. Each call starts again at 7.
Bytes Filled(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + 7);
    return bytes;
}

Seen Binary(Bytes payload) { return {Kind::Binary, std::move(payload), 0, {}, {}, 0}; }
Seen Ping(Bytes payload) { return {Kind::Ping, std::move(payload), 0, {}, {}, 0}; }
Seen Close(std::uint16_t code, std::string reason) { return {Kind::Close, {}, code, std::move(reason), {}, 0}; }
// The Beast enum converts to an error_code, so the comparison covers the category as well as the
// number.
Seen Error(WsError error, std::uint16_t closeCode) { return {Kind::Error, {}, 0, {}, error, closeCode}; }

struct StreamCase {
    // Becomes part of the test's name, so it has to be unique in the list and made of letters and
    // digits.
    const char* name;
    Bytes bytes;
    std::vector<Seen> expected;
};

// In the fragmented case 0x02 opens the message, 0x00 continues it and 0x80 ends it; the ping is
// expected first because the message is complete only with its last fragment. The text case splits
// the two bytes of one character over two fragments, so the UTF-8 check has to carry over. The
// close bytes 0x0f 0xa0 are 15 * 256 + 160 = 4000.
const std::vector<StreamCase>& Streams() {
    static const std::vector<StreamCase> cases{
        {"SmallBinaryFrames",
         Concat({Frame(0x82, {1, 2}), Frame(0x82, {}), Frame(0x82, {3})}),
         {Binary({1, 2}), Binary({}), Binary({3})}},
        {"SixteenBitLength", Frame(0x82, Filled(300)), {Binary(Filled(300))}},
        {"SixtyFourBitLength", Frame(0x82, Filled(70000)), {Binary(Filled(70000))}},
        {"FragmentedBinaryWithAPingBetween",
         Concat({Frame(0x02, {1}), Frame(0x89, {'p'}), Frame(0x00, {2, 3}), Frame(0x80, {4})}),
         {Ping({'p'}), Binary({1, 2, 3, 4})}},
        {"TextIsCheckedAndDropped",
         Concat({Frame(0x81, {'h', 0xc3, 0xa9}), Frame(0x01, {0xc3}), Frame(0x80, {0xa9}), Frame(0x82, {9})}),
         {Binary({9})}},
        {"PongIsDropped", Concat({Frame(0x8A, {1, 2}), Frame(0x82, {5})}), {Binary({5})}},
        {"CloseWithCodeAndReason",
         Concat({Frame(0x82, {7}), Frame(0x88, {0x0f, 0xa0, 'b', 'y', 'e'})}),
         {Binary({7}), Close(4000, "bye")}},
        {"CloseWithoutBody", Frame(0x88, {}), {Close(0, "")}},
    };
    return cases;
}

class WebSocketFrameParserStreamTest : public ::testing::TestWithParam<StreamCase> {};

TEST_P(WebSocketFrameParserStreamTest, SameEventsWholeByteByByteAndSplitAnywhere) {
    const auto& c = GetParam();
    EXPECT_EQ(Parse(c.bytes, {}), c.expected) << "whole";
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < c.bytes.size(); ++i) everyByte.push_back(i);
    EXPECT_EQ(Parse(c.bytes, everyByte), c.expected) << "byte by byte";
    // Every position of the small streams; of the large ones, about a thousand.
    const std::size_t step = std::max<std::size_t>(1, c.bytes.size() / 1000);
    // The step is at least 1, without which a stream below 1000 bytes would never advance. The
    // 70010 bytes of the largest stream give a step of 70.
    for (std::size_t cut = 1; cut < c.bytes.size(); cut += step) {
        ASSERT_EQ(Parse(c.bytes, {cut}), c.expected) << "split at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, WebSocketFrameParserStreamTest, ::testing::ValuesIn(Streams()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebSocketFrameParserTest, AOneFrameMessageIsAViewOfTheInput) {
    WebSocketFrameParser parser(1024);
    const Bytes bytes = Frame(0x82, {1, 2, 3});
    const auto event = parser.Next(bytes);
    ASSERT_EQ(event.Kind, Kind::Binary);
    // Two bytes of header precede a payload this short. The same address means that nothing was
    // copied, so the payload is valid only as long as the input is.
    EXPECT_EQ(event.Payload.data(), bytes.data() + 2);
    EXPECT_EQ(event.Consumed, bytes.size());
}

TEST(WebSocketFrameParserTest, ALargeFrameSaysHowManyBytesItNeeds) {
    WebSocketFrameParser parser(1 << 20);
    const Bytes header = Header(0x82, 70000);
    const auto event = parser.Next(header);
    EXPECT_EQ(event.Kind, Kind::NeedMore);
    // The count is for the whole frame: 2 bytes, 8 bytes of extended length and the payload. The
    // limit of 1 << 20 lets this length through, so the answer is not an error.
    EXPECT_EQ(event.Needed, 10u + 70000u);
}

// The size limit is on the whole message: one of exactly the limit passes, in one frame or
// in fragments, and one byte more is refused (the error cases below).
TEST(WebSocketFrameParserTest, AMessageOfExactlyTheLimitPasses) {
    const std::vector<Seen> oneFrame = Parse(Frame(0x82, Filled(64)), {}, 64);
    EXPECT_EQ(oneFrame, std::vector<Seen>{Binary(Filled(64))});
    Bytes whole = Filled(64);
    const Bytes head(whole.begin(), whole.begin() + 40);
    const Bytes tail(whole.begin() + 40, whole.end());
    const std::vector<Seen> fragments = Parse(Concat({Frame(0x02, head), Frame(0x80, tail)}), {}, 64);
    EXPECT_EQ(fragments, std::vector<Seen>{Binary(whole)});
    EXPECT_EQ(Parse(Frame(0x82, Filled(65)), {}, 64), (std::vector<Seen>{Error(WsError::message_too_big, 1009)}));
}

// A limit of 0 is none: the largest small frame, the smallest of a 16-bit length and a
// message of many fragments all pass; and a limit below a small frame's 125 bytes holds for
// small frames too.
TEST(WebSocketFrameParserTest, NoLimitPassesEveryLengthAndASmallLimitHoldsForSmallFrames) {
    const Bytes fragments = Concat({Frame(0x02, Filled(100)), Frame(0x00, Filled(100)), Frame(0x80, Filled(100))});
    // Filled starts anew for each fragment, so the joined message is three times the same 100
    // bytes and not Filled(300).
    const Bytes whole = Concat({Filled(100), Filled(100), Filled(100)});
    EXPECT_EQ(Parse(Concat({Frame(0x82, Filled(125)), Frame(0x82, Filled(126)), fragments}), {}, 0),
              (std::vector<Seen>{Binary(Filled(125)), Binary(Filled(126)), Binary(whole)}));
    // The first message passes and is still reported before the error, and its 3 bytes do not
    // count towards the second one.
    EXPECT_EQ(Parse(Concat({Frame(0x82, Filled(3)), Frame(0x82, Filled(4))}), {}, 3),
              (std::vector<Seen>{Binary(Filled(3)), Error(WsError::message_too_big, 1009)}));
}

struct ErrorCase {
    const char* name;
    Bytes bytes;
    WsError error;
    std::uint16_t closeCode;
};

// All cases run with a limit of 64, and some pin the order of the checks: the 126-byte ping and
// the 256-byte frame with the overlong length exceed the limit too, yet must be reported for their
// form. The cases built with Header alone must fail before any payload arrives; in the fragmented
// one 40 + 25 = 65 is one too many.
const std::vector<ErrorCase>& Errors() {
    static const std::vector<ErrorCase> cases{
        {"MaskedServerFrame", {0x82, 0x81, 1, 2, 3, 4, 5}, WsError::bad_masked_frame, 1002},
        {"ReservedBit1", Frame(0xC2, {1}), WsError::bad_reserved_bits, 1002},
        {"ReservedBit3", Frame(0x92, {1}), WsError::bad_reserved_bits, 1002},
        {"UnknownDataOpcode", Frame(0x83, {0}), WsError::bad_opcode, 1002},
        {"UnknownControlOpcode", Frame(0x8B, {}), WsError::bad_opcode, 1002},
        {"ControlFrameOf126Bytes", Frame(0x89, Filled(126)), WsError::bad_control_size, 1002},
        {"FragmentedPing", Frame(0x09, {1}), WsError::bad_control_fragment, 1002},
        {"ContinuationWithoutStart", Frame(0x80, {1}), WsError::bad_continuation, 1002},
        {"NewDataFrameMidMessage", Concat({Frame(0x02, {1}), Frame(0x82, {2})}), WsError::bad_data_frame, 1002},
        {"NonCanonical16BitLength", {0x82, 126, 0, 5, 1, 2, 3, 4, 5}, WsError::bad_size, 1002},
        {"NonCanonical64BitLength", Concat({{0x82, 127, 0, 0, 0, 0, 0, 0, 1, 0}, Filled(256)}), WsError::bad_size,
         1002},
        {"CloseCode1005", Frame(0x88, {0x03, 0xed}), WsError::bad_close_code, 1002},
        {"CloseCode999", Frame(0x88, {0x03, 0xe7}), WsError::bad_close_code, 1002},
        {"CloseCode2000", Frame(0x88, {0x07, 0xd0}), WsError::bad_close_code, 1002},
        {"ClosePayloadOf1Byte", Frame(0x88, {0x03}), WsError::bad_close_size, 1002},
        {"CloseReasonNotUtf8", Frame(0x88, {0x03, 0xe8, 0xc3, 0x28}), WsError::bad_close_payload, 1007},
        {"TextNotUtf8", Frame(0x81, {0xc3, 0x28}), WsError::bad_frame_payload, 1007},
        {"FragmentedTextNotUtf8", Concat({Frame(0x01, {0xc3}), Frame(0x80, {0x28})}), WsError::bad_frame_payload, 1007},
        {"OneFrameTooBig", Header(0x82, 65), WsError::message_too_big, 1009},
        {"FragmentsTooBig", Concat({Frame(0x02, Filled(40)), Header(0x80, 25)}), WsError::message_too_big, 1009},
        {"LengthWithTheTopBitSet", {0x82, 127, 0x80, 0, 0, 0, 0, 0, 0, 0}, WsError::message_too_big, 1009},
    };
    return cases;
}

class WebSocketFrameParserErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(WebSocketFrameParserErrorTest, IsFoundWholeAndByteByByteAndSticks) {
    const auto& c = GetParam();
    // The error must be the only event, so valid frames in front of it, such as an opening
    // fragment, may yield nothing but Skipped.
    const std::vector<Seen> expected{Error(c.error, c.closeCode)};
    EXPECT_EQ(Parse(c.bytes, {}, 64), expected);
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < c.bytes.size(); ++i) everyByte.push_back(i);
    EXPECT_EQ(Parse(c.bytes, everyByte, 64), expected);

    WebSocketFrameParser parser(64);
    Bytes rest = c.bytes;
    for (auto e = parser.Next(rest); e.Kind != Kind::Error; e = parser.Next(rest)) {
        // The stream holds all that is needed to find the error. NeedMore consumes nothing, so
        // going on would repeat the same call for ever.
        ASSERT_NE(e.Kind, Kind::NeedMore);
        rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(e.Consumed));
    }
    EXPECT_TRUE(parser.Failed());
    // The frame is valid by itself; the error comes from the parser's earlier failure.
    EXPECT_EQ(parser.Next(Frame(0x82, {1})).Kind, Kind::Error);
}

INSTANTIATE_TEST_SUITE_P(Errors, WebSocketFrameParserErrorTest, ::testing::ValuesIn(Errors()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvan::platform
