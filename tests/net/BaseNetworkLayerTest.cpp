#include "net/transport/BaseNetworkLayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "engine/time/Player.h"
#include "protocol/ModuleCodec.h"
#include "protocol/ModuleFactory.h"
#include "protocol/PingPongModule.h"
#include "protocol/TimeResponseModule.h"
#include "support/LogCapture.h"

namespace tolvan {
namespace {

// Only the decoding the transports share; frames are handed in by the test.
class FrameDecoder final : public BaseNetworkLayer {
public:
    explicit FrameDecoder(const protocol::IModuleFactory& factory = protocol::ModuleFactory::get())
        : BaseNetworkLayer(factory) {}

    ModulePtr Decode(const std::vector<std::uint8_t>& frame) const { return DecodeFrame(frame); }

    bool IsConnected() override { return true; }
    void Connect(const std::string&, int, const GameserverLoginData&, int) override {}
    void Write(const protocol::IModule&) override {}
    bool Read() override { return false; }
    void Flush() override {}
    void Dispose() override {}
};

// Every kind of frame that cannot be decoded, in turn.
const std::vector<std::vector<std::uint8_t>> kBadFrames = {
    {0x07},                    // not even an id
    {0x00, 0x00},              // no module with id 0
    {0x26, 0x31, 0x00, 0x01},  // a time answer cut short
};

// What the log made of the drops: lines written in full and the sum of the summaries' counts.
struct DropLines {
    std::size_t lines = 0;
    std::size_t full = 0;
    std::size_t summaries = 0;
    std::size_t summed = 0;
};

DropLines CountDrops(const testing::LogCapture& log) {
    static const std::regex summary(R"(: (\d+) more in the last \d+\.\d s$)");
    DropLines drops;
    for (const std::string& line : log.Messages(engine::LogType::Error)) {
        ++drops.lines;
        std::smatch match;
        if (std::regex_search(line, match, summary)) {
            ++drops.summaries;
            drops.summed += std::stoul(match[1]);
        } else if (line.starts_with("Dropping a received frame of ")) {
            ++drops.full;
        }
    }
    return drops;
}

// A factory of the layer's owner, which makes a ping of every id.
class PingsOnlyFactory final : public protocol::IModuleFactory {
public:
    std::unique_ptr<protocol::IModule> createInstance(std::int16_t) const override {
        return std::make_unique<protocol::PingPongModule>();
    }
};

class BaseNetworkLayerTest : public ::testing::Test {
protected:
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    engine::Player player{clock};
    testing::LogCapture log;
};

// A hostile server sending nothing but bad frames must not fill the log: a few are written
// in full, the rest are counted in at most one line a second, and no drop goes unreported.
TEST_F(BaseNetworkLayerTest, AFloodOfBadFramesGivesBoundedLinesWhoseCountsAddUp) {
    constexpr std::size_t kFrames = 10000;
    {
        FrameDecoder layer;
        for (std::size_t i = 0; i < kFrames; ++i) {
            clock->Advance(0.001);  // 10 s in all
            EXPECT_EQ(layer.Decode(kBadFrames[i % kBadFrames.size()]), nullptr);
            if (i % 16 == 15) layer.ReadAll();  // the frame loop's read
        }
    }
    const DropLines drops = CountDrops(log);
    EXPECT_EQ(drops.full + drops.summed, kFrames);
    EXPECT_EQ(drops.lines, drops.full + drops.summaries);
    EXPECT_GE(drops.full, 3u);    // each kind at least once in full
    EXPECT_LE(drops.lines, 20u);  // the full ones, one a second for 10 s, and the rest at the end
}

// Counts go out with the frame loop's read once a second has passed, not only with the next
// drop, and a quiet second later a bad frame is shown in full again.
TEST_F(BaseNetworkLayerTest, TheCountGoesOutAfterASecondAndAQuietSecondEndsTheFlood) {
    FrameDecoder layer;
    for (int i = 0; i < 100; ++i) layer.Decode(kBadFrames[1]);
    const std::size_t fullLines = log.Messages(engine::LogType::Error).size();
    EXPECT_LT(fullLines, 100u);

    clock->Advance(0.5);
    layer.ReadAll();
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), fullLines);
    clock->Advance(0.5);
    layer.ReadAll();
    ASSERT_EQ(log.Messages(engine::LogType::Error).size(), fullLines + 1);
    EXPECT_EQ(CountDrops(log).summed, 100u - fullLines);

    clock->Advance(1.0);
    layer.ReadAll();
    log.Clear();
    layer.Decode(kBadFrames[0]);
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"Dropping a received frame of 1 bytes: too short for a module id"});
}

// The catalogue's factory is called inline, and any other still decides what a frame is.
TEST_F(BaseNetworkLayerTest, FramesAreDecodedByTheFactoryTheLayerWasGiven) {
    const protocol::TimeResponseModule time(1700000000000, 1700000000500);
    const std::vector<std::uint8_t> frame = protocol::encodeModule(time);
    ModulePtr fromCatalogue = FrameDecoder().Decode(frame);
    ASSERT_NE(fromCatalogue, nullptr);
    EXPECT_TRUE(fromCatalogue->equals(time));

    const PingsOnlyFactory pings;
    ModulePtr fromOther = FrameDecoder(pings).Decode(frame);
    ASSERT_NE(fromOther, nullptr);
    EXPECT_EQ(fromOther->getLibcomModuleId(), protocol::PingPongModule::kId);
}

}  // namespace
}  // namespace tolvan
