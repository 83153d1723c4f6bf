// Malformed frames: each fails as a whole with an error naming the class and field,
// without reading past the end or building a half-read module.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/AllModules.h"
#include "protocol/BigEndianBinaryReader.h"
#include "protocol/DecodeError.h"
#include "protocol/EncodeError.h"
#include "protocol/ModuleCodec.h"

namespace tolvan::protocol {
namespace {

std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<uint8_t> idBytes(int16_t id) {
    return {static_cast<uint8_t>(static_cast<uint16_t>(id) >> 8), static_cast<uint8_t>(id)};
}

struct FailureCase {
    const char* name;
    std::vector<uint8_t> frame;
    const char* className;
    const char* fieldName;
    const char* reasonPart;
};

class DecodeFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DecodeFailureTest, FailsNamingClassAndField) {
    const auto& c = GetParam();
    try {
        decodeModule(c.frame);
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.className(), c.className) << e.what();
        EXPECT_EQ(e.fieldName(), c.fieldName) << e.what();
        EXPECT_NE(e.reason().find(c.reasonPart), std::string::npos) << e.what();
    }
    auto r = tryDecodeModule(c.frame);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find(c.className), std::string::npos) << r.error;
}

const FailureCase kFailureCases[] = {
    {"NegativeStringLength", idBytes(SetNameRequestModule::kId) + std::vector<uint8_t>{0xFF, 0xFE},
     "SetNameRequestModule", "name", "negative string length -2"},
    {"StringLongerThanTheFrame", idBytes(SetNameRequestModule::kId) + std::vector<uint8_t>{0x00, 0x05, 'a', 'b'},
     "SetNameRequestModule", "name", "needs 5 bytes, 2 left"},
    {"NegativeSixteenBitCount", idBytes(RankingModule::kId) + std::vector<uint8_t>{0x80, 0x00}, "RankingModule",
     "rankings", "negative collection count"},
    {"EmptyCollectionElement",
     idBytes(QuestListResponseModule::kId) + std::vector<uint8_t>{0x01, 0x00, 0x00} + std::vector<uint8_t>(7, 0),
     "QuestListResponseModule", "quests", "element id 0"},
    {"ElementOutsideTheCatalogue",
     idBytes(QuestListResponseModule::kId) + std::vector<uint8_t>{0x01, 0x00, 0x01} + std::vector<uint8_t>(7, 0),
     "QuestListResponseModule", "quests", "id 1 is not in the catalogue"},
    {"ElementOfAnotherClass",
     idBytes(QuestListResponseModule::kId) + std::vector<uint8_t>{0x01} + idBytes(DescAmountModule::kId) +
         std::vector<uint8_t>(8, 0),
     "QuestListResponseModule", "quests", "opens a DescAmountModule, which is not a QuestModule"},
    // Reading an unknown nested module as empty would read its bytes as the next fields.
    {"NestedModuleOutsideTheCatalogue",
     idBytes(FriendUpdateResponseModule::kId) + std::vector<uint8_t>{0x00, 0x01, 0x00, 0x00},
     "FriendUpdateResponseModule", "friend", "id 1 is not in the catalogue"},
    {"NestedModuleOfAnotherClass",
     idBytes(FriendUpdateResponseModule::kId) + idBytes(PingPongModule::kId) + std::vector<uint8_t>{0x00, 0x00},
     "FriendUpdateResponseModule", "friend", "opens a PingPongModule, which is not a FriendModule"},
    {"CountBeyondWhatRemains",
     idBytes(TryComboRequestModule::kId) + idBytes(DescModule::kId) + std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 1, 2, 3},
     "TryComboRequestModule", "ingredients", "needs at least 1020 bytes, 3 left"},
    {"TruncatedInsideANestedModule",
     idBytes(TeleportResponseModule::kId) + idBytes(ObjectModule::kId) + std::vector<uint8_t>{0, 0, 0, 1} +
         idBytes(Vector3fModule::kId) + std::vector<uint8_t>{0x3F, 0x80},
     "Vector3fModule", "y", "needs 4 bytes, 2 left"},
    {"TruncatedBaseId", idBytes(TeleportResponseModule::kId) + std::vector<uint8_t>{0x5D}, "TeleportResponseModule",
     "(base part)", "needs 2 bytes, 1 left"},
};

INSTANTIATE_TEST_SUITE_P(Frames, DecodeFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One fixed-size read of a frame: what an error inside it names, where it starts.
struct ExpectedRead {
    const char* className;
    const char* fieldName;
    std::size_t offset;
    std::size_t size;
};

// Cuts the frame at every byte from the first read on: each cut fails at the read that
// does not fit, at that read's offset, as reading one read after the other would.
void expectEachCutFailsAtItsRead(const std::vector<uint8_t>& whole, const std::vector<ExpectedRead>& reads) {
    for (std::size_t cut = reads.front().offset; cut < whole.size(); ++cut) {
        const std::vector<uint8_t> frame(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const ExpectedRead* expected = &reads.front();
        for (const ExpectedRead& r : reads)
            if (cut >= r.offset) expected = &r;
        try {
            decodeModule(frame);
            ADD_FAILURE() << "decoded a frame cut at " << cut;
        } catch (const DecodeError& e) {
            EXPECT_EQ(e.className(), expected->className) << e.what();
            EXPECT_EQ(e.fieldName(), expected->fieldName) << e.what();
            EXPECT_EQ(e.offset(), expected->offset) << e.what();
            EXPECT_EQ(e.reason(), "needs " + std::to_string(expected->size) + " bytes, " +
                                      std::to_string(cut - expected->offset) + " left")
                << e.what();
        }
    }
}

// A run of fixed-size fields is checked at once; a frame cut inside it still fails at the
// field that does not fit, at that field's offset, as reading each field would.
TEST(DecodeLimitsTest, AFrameCutInsideARunOfFieldsNamesTheFieldThatDoesNotFit) {
    FarmPlotSpawnModule plot;
    plot.objId = 3001;
    plot.startTime = 1700000000000;
    const std::vector<uint8_t> whole = encodeModule(plot);
    // The class's own fields close the frame: startTime (8), stateDescId (4), fertilizedBy (8).
    const std::size_t run = whole.size() - 20;
    expectEachCutFailsAtItsRead(whole, {{"FarmPlotSpawnModule", "startTime", run, 8},
                                        {"FarmPlotSpawnModule", "stateDescId", run + 8, 4},
                                        {"FarmPlotSpawnModule", "fertilizedBy", run + 12, 8}});
}

// A run goes on across base parts: the id of each base part is named by the class whose
// base part it opens, a field of a base by the base that declares it.
TEST(DecodeLimitsTest, AFrameCutInsideARunAcrossBasePartsNamesTheReadThatDoesNotFit) {
    FarmPlotUpdateResponseModule update(1000, 70000, 1700000000000, -1);
    expectEachCutFailsAtItsRead(encodeModule(update), {{"FarmPlotUpdateResponseModule", "(base part)", 2, 2},
                                                       {"ObjectModule", "objId", 4, 4},
                                                       {"FarmPlotUpdateResponseModule", "stateDescId", 8, 4},
                                                       {"FarmPlotUpdateResponseModule", "startTime", 12, 8},
                                                       {"FarmPlotUpdateResponseModule", "fertilizedBy", 20, 8}});
    FarmerSpawnModule farmer;
    const std::vector<uint8_t> whole = encodeModule(farmer);
    // Four base parts, then the fields of the root and the next base; the frame goes on
    // with rotation, a module, which ends the run.
    const std::vector<uint8_t> head(whole.begin(), whole.begin() + 2 + 8 + 8);
    try {
        decodeModule(std::vector<uint8_t>(whole.begin(), whole.begin() + 2 + 8 + 8 + 1));
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.className(), "SpawnableObjectSpawnModule") << e.what();
        EXPECT_EQ(e.fieldName(), "rotation") << e.what();
    }
    expectEachCutFailsAtItsRead(head, {{"FarmerSpawnModule", "(base part)", 2, 2},
                                       {"ActorSpawnModule", "(base part)", 4, 2},
                                       {"SpawnableObjectSpawnModule", "(base part)", 6, 2},
                                       {"ObjectSpawnModule", "(base part)", 8, 2},
                                       {"ObjectModule", "objId", 10, 4},
                                       {"ObjectSpawnModule", "descId", 14, 4}});
}

// Nested modules of a small leaf class join the run around them: a cut anywhere in the
// run still fails at the read that does not fit, a leaf's id named by the field that holds
// it and a leaf's value by the leaf's class.
TEST(DecodeLimitsTest, AFrameCutInsideARunWithNestedLeavesNamesTheReadThatDoesNotFit) {
    FarmPlotSpawnModule plot;
    plot.rotation = Vector3fModule(0.5f, 90.0f, -0.5f);
    plot.ownerId = 123456789;
    const std::vector<uint8_t> whole = encodeModule(plot);
    ASSERT_EQ(whole.size(), 92u);
    std::vector<ExpectedRead> reads = {{"FarmPlotSpawnModule", "(base part)", 2, 2},
                                       {"BuildingSpawnModule", "(base part)", 4, 2},
                                       {"SpawnableObjectSpawnModule", "(base part)", 6, 2},
                                       {"ObjectSpawnModule", "(base part)", 8, 2},
                                       {"ObjectModule", "objId", 10, 4},
                                       {"ObjectSpawnModule", "descId", 14, 4}};
    std::size_t at = 18;
    for (const char* field : {"rotation", "position", "scale"}) {
        reads.push_back({"SpawnableObjectSpawnModule", field, at, 2});
        at += 2;
        for (const char* axis : {"y", "x", "z"}) {
            reads.push_back({"Vector3fModule", axis, at, 4});
            at += 4;
        }
    }
    reads.insert(reads.end(), {{"BuildingSpawnModule", "variant", 60, 4},
                               {"BuildingSpawnModule", "ownerId", 64, 8},
                               {"FarmPlotSpawnModule", "startTime", 72, 8},
                               {"FarmPlotSpawnModule", "stateDescId", 80, 4},
                               {"FarmPlotSpawnModule", "fertilizedBy", 84, 8}});
    expectEachCutFailsAtItsRead(whole, reads);
}

// A leaf inside a run that is empty, or whose id opens another class, is read as when read
// on its own: the empty one reads back empty and the fields after it follow; the other
// fails, naming the field.
TEST(DecodeLimitsTest, ANestedLeafInsideARunThatIsEmptyOrOfAnotherClass) {
    FarmPlotSpawnModule plot;
    plot.position = nullptr;
    plot.scale = Vector3fModule(1.0f, 2.0f, 3.0f);
    plot.variant = 7;
    auto back = decodeModule(encodeModule(plot));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->equals(plot));
    EXPECT_TRUE(static_cast<FarmPlotSpawnModule&>(*back).position.empty());

    std::vector<uint8_t> frame = encodeModule(FarmPlotSpawnModule());
    const std::vector<uint8_t> ping = idBytes(PingPongModule::kId);
    std::copy(ping.begin(), ping.end(), frame.begin() + 32);  // the id of position
    try {
        decodeModule(frame);
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.className(), "SpawnableObjectSpawnModule") << e.what();
        EXPECT_EQ(e.fieldName(), "position") << e.what();
        EXPECT_NE(e.reason().find("opens a PingPongModule, which is not a Vector3fModule"), std::string::npos)
            << e.what();
    }
}

// A leaf read within its parent's run is one level deeper, as any nested module: a
// parent at the limit cannot hold one.
TEST(DecodeLimitsTest, ANestedLeafInsideARunCountsTowardsTheDepthLimit) {
    const std::vector<uint8_t> frame = encodeModule(FarmPlotSpawnModule());
    for (int depth : {63, 64}) {
        BigEndianBinaryReader reader(std::span<const uint8_t>(frame).subspan(2));
        reader.depth = depth;
        FarmPlotSpawnModule m;
        if (depth < 64) {
            EXPECT_NO_THROW(m.read(reader));
            EXPECT_EQ(reader.depth, depth);
            continue;
        }
        try {
            m.read(reader);
            ADD_FAILURE() << "read a leaf beyond the depth limit";
        } catch (const DecodeError& e) {
            EXPECT_NE(e.reason().find("nested more than 64 deep"), std::string::npos) << e.what();
        }
    }
}

// A farmer's part selection is read as part of the farmer's read; it fails, and counts
// towards the depth limit, as a nested module read on its own does.
std::vector<uint8_t> farmerWithEmptyPartSelection() {
    FarmerSpawnModule farmer;
    farmer.partSelection = nullptr;
    return encodeModule(farmer);
}

TEST(DecodeLimitsTest, APartSelectionReadWithinItsFarmerFailsAsOnItsOwn) {
    const std::vector<uint8_t> empty = farmerWithEmptyPartSelection();
    const std::size_t idAt = empty.size() - 14;  // before activeToolDescId (4) and playerId (8)
    auto back = decodeModule(empty);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(static_cast<FarmerSpawnModule&>(*back).partSelection.empty());

    std::vector<uint8_t> other = empty;
    other[idAt] = idBytes(PingPongModule::kId)[0];
    other[idAt + 1] = idBytes(PingPongModule::kId)[1];
    const std::vector<uint8_t> selectionId = idBytes(CharacterPartSelectionModule::kId);
    std::vector<uint8_t> cut(empty.begin(), empty.begin() + static_cast<std::ptrdiff_t>(idAt));
    cut = cut + selectionId;
    struct Case {
        const char* name;
        std::vector<uint8_t> frame;
        const char* className;
        const char* fieldName;
        std::size_t offset;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"of another class", other, "FarmerSpawnModule", "partSelection", idAt + 2,
         "opens a PingPongModule, which is not a CharacterPartSelectionModule"},
        {"cut after its id", cut, "CharacterPartSelectionModule", "mouthConfig", idAt + 2, "needs 2 bytes, 0 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            decodeModule(c.frame);
            ADD_FAILURE() << "decoded";
        } catch (const DecodeError& e) {
            EXPECT_EQ(e.className(), c.className) << e.what();
            EXPECT_EQ(e.fieldName(), c.fieldName) << e.what();
            EXPECT_EQ(e.offset(), c.offset) << e.what();
            EXPECT_NE(e.reason().find(c.reasonPart), std::string::npos) << e.what();
        }
    }

    // A farmer holds a part selection that holds leaves: two levels below the farmer.
    const std::vector<uint8_t> whole = encodeModule(FarmerSpawnModule());
    for (int depth : {62, 63}) {
        SCOPED_TRACE("read at depth " + std::to_string(depth));
        BigEndianBinaryReader reader(std::span<const uint8_t>(whole).subspan(2));
        reader.depth = depth;
        FarmerSpawnModule m;
        try {
            m.read(reader);
            EXPECT_LT(depth, 63) << "read a part selection's leaves beyond the depth limit";
            EXPECT_TRUE(m.equals(FarmerSpawnModule()));
            EXPECT_EQ(reader.depth, depth);
        } catch (const DecodeError& e) {
            EXPECT_EQ(depth, 63) << e.what();
            EXPECT_NE(e.reason().find("nested more than 64 deep"), std::string::npos) << e.what();
        }
    }
}

TEST(DecodeLimitsTest, ABadElementIdAfterARunNamesTheLastFieldRead) {
    RunPathActivityModule walk;
    walk.path->points = {Vector3fModule(0, 0, 0), Vector3fModule(1, 0, 1)};
    std::vector<uint8_t> frame = encodeModule(walk);
    // The second point: its id (2 bytes) and three floats. An id of 0 is refused where it
    // is read, after the first point's fields, and names the last of them.
    const std::size_t secondId = frame.size() - 14;
    frame[secondId] = 0;
    frame[secondId + 1] = 0;
    try {
        decodeModule(frame);
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        EXPECT_EQ(e.className(), "Vector3fModule") << e.what();
        EXPECT_EQ(e.fieldName(), "z") << e.what();
        EXPECT_EQ(e.offset(), secondId + 2) << e.what();
        EXPECT_NE(e.reason().find("element id 0"), std::string::npos) << e.what();
    }
}

TEST(DecodeLimitsTest, AFrameShorterThanAnIdFails) {
    EXPECT_THROW(decodeModule(std::vector<uint8_t>{0x12}), DecodeError);
    EXPECT_THROW(decodeModule(std::vector<uint8_t>{}), DecodeError);
}

std::vector<uint8_t> nestedItems(int depth) {
    // ItemModule: items (list), itemId, level, position, uuid, stackCount; each level
    // opens one child before its own fields.
    std::vector<uint8_t> frame;
    for (int i = 0; i < depth; ++i) frame = frame + idBytes(ItemModule::kId) + std::vector<uint8_t>{0x01};
    return frame;
}

TEST(DecodeLimitsTest, DeeplyNestedTreesFailInsteadOfExhaustingTheStack) {
    auto frame = nestedItems(5000);
    try {
        decodeModule(frame);
        FAIL() << "decoded";
    } catch (const DecodeError& e) {
        EXPECT_NE(e.reason().find("nested more than 64 deep"), std::string::npos) << e.what();
    }
}

TEST(DecodeLimitsTest, TreesWithinTheDepthLimitTravelBothWays) {
    auto build = [](int depth) {
        ItemModule root;
        ItemModule* at = &root;
        for (int i = 1; i < depth; ++i) {
            at->items.emplace_back();
            at = &at->items.back();
            at->itemId = i;
        }
        return root;
    };
    ItemModule ok = build(60);
    auto back = decodeModule(encodeModule(ok));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->equals(ok));
    EXPECT_THROW(encodeModule(build(70)), EncodeError);
}

TEST(DecodeLimitsTest, LongsThatNoIntegerHoldsSaturate) {
    struct Case {
        std::vector<uint8_t> dbl;
        int64_t expected;
    };
    const Case cases[] = {
        {{0x7F, 0xF8, 0, 0, 0, 0, 0, 0}, 0},                                                      // NaN
        {{0x7F, 0xF0, 0, 0, 0, 0, 0, 0}, std::numeric_limits<int64_t>::max()},                    // +inf
        {{0xFF, 0xF0, 0, 0, 0, 0, 0, 0}, std::numeric_limits<int64_t>::min()},                    // -inf
        {{0x7E, 0x37, 0xE4, 0x3C, 0x88, 0x00, 0x75, 0x9C}, std::numeric_limits<int64_t>::max()},  // 1e300
        {{0xC0, 0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, -3},                                   // -3.125 truncates
        {{0x80, 0, 0, 0, 0, 0, 0, 0}, 0},                                                         // -0.0
        {{0x43, 0xE0, 0, 0, 0, 0, 0, 0}, std::numeric_limits<int64_t>::max()},                    // 2^63
        {{0x43, 0xDF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 9223372036854774784},                  // below 2^63
        {{0xC3, 0xE0, 0, 0, 0, 0, 0, 0}, std::numeric_limits<int64_t>::min()},                    // -2^63 fits
        {{0xC3, 0xE0, 0, 0, 0, 0, 0, 1}, std::numeric_limits<int64_t>::min()},                    // below -2^63
        {{0xC3, 0xDF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -9223372036854774784},                 // above -2^63
    };
    for (const auto& c : cases) {
        auto m = decodeModule(idBytes(TimeRequestModule::kId) + c.dbl);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(static_cast<TimeRequestModule&>(*m).clientTime, c.expected);
    }
}

}  // namespace
}  // namespace tolvan::protocol
