/*
 * Feeds length-prefixed bytes into a TcpFrameBuffer and checks which frames come out. FrameOf
 * builds the wire form, Feed writes it through Reserve and Commit, and TakeAll drains whole frames
 * until Take reports another kind. The cases cover streams cut at awkward places, the count of
 * missing bytes, and a bad length that blocks the stream until Clear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "net/transport/TcpFrameBuffer.h"

namespace tolvan {
namespace {

using Kind = TcpFrameBuffer::Next::Kind;

void Feed(TcpFrameBuffer& buffer, const std::vector<std::uint8_t>& bytes) {
    const auto into = buffer.Reserve(bytes.size());
    std::copy(bytes.begin(), bytes.end(), into.begin());
    buffer.Commit(bytes.size());
}

// The length comes first, high byte first, and does not count itself: 300 characters give 0x01
// 0x2C and then the text. Texts must stay within 32767 characters, because a set high bit reads as
// a negative length.
std::vector<std::uint8_t> FrameOf(const std::string& text) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(text.size() >> 8),
                                    static_cast<std::uint8_t>(text.size() & 0xFF)};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Ends on NeedMore and on Failed alike, so an empty result does not tell the two apart.
std::vector<std::string> TakeAll(TcpFrameBuffer& buffer) {
    std::vector<std::string> frames;
    for (auto next = buffer.Take(); next.kind == Kind::Frame; next = buffer.Take()) {
        frames.emplace_back(next.frame.begin(), next.frame.end());
    }
    return frames;
}

TEST(TcpFrameBufferTest, FramesComeOutWholeHoweverTheBytesArrive) {
    std::vector<std::uint8_t> stream;
    const std::vector<std::string> sent{"first", "", std::string(300, 'x'), "last"};
    for (const auto& text : sent) {
        const auto frame = FrameOf(text);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // The stream is 317 bytes long. Pieces of 1 split the length prefixes themselves, while the
    // first piece of 7 is exactly "first" with its prefix.
    for (const std::size_t piece : {stream.size(), std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
        SCOPED_TRACE(piece);
        TcpFrameBuffer buffer;
        std::vector<std::string> got;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const auto end = stream.begin() + static_cast<std::ptrdiff_t>(std::min(stream.size(), at + piece));
            Feed(buffer, std::vector<std::uint8_t>(stream.begin() + static_cast<std::ptrdiff_t>(at), end));
            for (auto& frame : TakeAll(buffer)) got.push_back(std::move(frame));
        }
        EXPECT_EQ(got, sent);
        EXPECT_EQ(buffer.Pending(), 0u);
    }
}

TEST(TcpFrameBufferTest, ABegunFrameNamesTheBytesItStillMisses) {
    TcpFrameBuffer buffer;
    Feed(buffer, {0x00});
    EXPECT_EQ(buffer.Take().missing, 0u);  // not even the length yet
    // The 0x05 joins the 0x00 fed earlier to make length 5; with two bytes of text present, 3 are
    // missing.
    Feed(buffer, {0x05, 'a', 'b'});
    const auto next = buffer.Take();
    EXPECT_EQ(next.kind, Kind::NeedMore);
    EXPECT_EQ(next.missing, 3u);
    Feed(buffer, {'c', 'd', 'e'});
    EXPECT_EQ(TakeAll(buffer), std::vector<std::string>{"abcde"});
}

TEST(TcpFrameBufferTest, TheLongestLengthFramesAndANegativeOneFailsTheStreamUntilCleared) {
    TcpFrameBuffer buffer;
    Feed(buffer, FrameOf(std::string(32767, 'm')));
    EXPECT_EQ(TakeAll(buffer).at(0).size(), 32767u);

    // Read as a signed 16-bit number, 0x80 0x00 is -32768. The second round checks that taking a
    // failure does not use it up.
    Feed(buffer, {0x80, 0x00, 'a', 'b'});
    for (int i = 0; i < 2; ++i) {
        const auto next = buffer.Take();
        EXPECT_EQ(next.kind, Kind::Failed);
        EXPECT_EQ(next.badLength, -32768);
    }
    Feed(buffer, FrameOf("after"));
    EXPECT_EQ(buffer.Take().kind, Kind::Failed);  // nothing after it can be framed again

    buffer.Clear();
    Feed(buffer, FrameOf("fresh"));
    EXPECT_EQ(TakeAll(buffer), std::vector<std::string>{"fresh"});
}

}  // namespace
}  // namespace tolvan
