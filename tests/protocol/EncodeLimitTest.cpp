// Values beyond what the format carries are refused with an error naming the class
// and field, and no bytes come out.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/AllModules.h"
#include "protocol/EncodeError.h"
#include "protocol/ModuleCodec.h"

namespace tolvan::protocol {
namespace {

void expectRefused(const IModule& m, const char* cls, const char* field, const char* reasonPart) {
    try {
        auto bytes = encodeModule(m);
        ADD_FAILURE() << "encoded " << bytes.size() << " bytes";
    } catch (const EncodeError& e) {
        EXPECT_EQ(e.className(), cls) << e.what();
        EXPECT_EQ(e.fieldName(), field) << e.what();
        EXPECT_NE(e.reason().find(reasonPart), std::string::npos) << e.what();
    }
}

TEST(EncodeLimitTest, StringsUpTo32767BytesTravelAndLongerAreRefused) {
    SetNameRequestModule m(std::string(32767, 'x'));
    auto bytes = encodeModule(m);
    ASSERT_EQ(bytes.size(), 2u + 2u + 32767u);
    EXPECT_EQ(bytes[2], 0x7F);
    EXPECT_EQ(bytes[3], 0xFF);
    m.name.push_back('x');
    expectRefused(m, "SetNameRequestModule", "name", "32768 bytes exceeds the limit of 32767");
}

TEST(EncodeLimitTest, OneByteCountsStopAt255) {
    SceneSpawnModule m;
    m.eventDescIds.assign(255, 1);
    EXPECT_NO_THROW(encodeModule(m));
    m.eventDescIds.push_back(1);
    expectRefused(m, "SceneSpawnModule", "eventDescIds", "1-byte count (at most 255)");

    QuestListResponseModule q;
    q.quests.resize(256);
    expectRefused(q, "QuestListResponseModule", "quests", "256 elements");
}

TEST(EncodeLimitTest, SixteenBitCountsStopAt32767) {
    AchievementListResponseModule m;
    m.completedAchievements.assign(32767, 5);
    EXPECT_NO_THROW(encodeModule(m));
    m.completedAchievements.push_back(5);
    expectRefused(m, "AchievementListResponseModule", "completedAchievements", "16-bit count (at most 32767)");
}

TEST(EncodeLimitTest, TheInnermostFieldIsNamed) {
    RankingModule m;
    m.rankings.resize(3);
    m.rankings[2].name.assign(40000, 'n');
    expectRefused(m, "RankingEntryStub", "name", "40000 bytes");
}

}  // namespace
}  // namespace tolvan::protocol
