// Byte-exact encodings of modules, and what decoding them gives back.

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/AllModules.h"
#include "protocol/Catalogue.h"
#include "protocol/ModuleCodec.h"

namespace tolvan::protocol {
namespace {

// Pins the wire format: modules are built in code, encoded, compared as spaced hex text and
// decoded again. hex and its helpers write bytes and numbers in that text form, and rotatedInt
// takes its rotation from the class's field table, so the expected bytes follow that table. A
// frame opens with the module's own id, then the ids of its bases out to the root, then the
// fields, a base's before the derived class's. Numbers travel high byte first. The table of cases
// runs through EncodingTest; the plain tests after it cover limits and edge cases.
std::string hex(const std::vector<uint8_t>& bytes) {
    static const char* d = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : bytes) {
        // The space goes before each byte but the first, so B5 and 9B give "B5 9B" with no
        // trailing space, and an empty vector gives an empty string.
        if (!s.empty()) s += ' ';
        s += d[b >> 4];
        s += d[b & 15];
    }
    return s;
}

// 22504 is 0x57E8 and gives "57 E8". The casts keep the low eight bits and are required, as a
// braced list refuses a narrowing conversion.
std::string hex16(uint16_t v) { return hex({static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)}); }

std::string hex32(uint32_t v) {
    return hex({static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                static_cast<uint8_t>(v)});
}

// Looks the amount up by field name. An unknown name fails the running test but still returns 0,
// because ASSERT macros cannot be used in a function that returns a value.
int rotationOf(const ClassInfo& cls, const char* field) {
    const FieldInfo* f = findField(cls, field);
    EXPECT_NE(f, nullptr) << cls.name << "." << field;
    return f ? f->rotation : 0;
}

// How an int field of cls travels: rotated right by the field's amount.
std::string rotatedInt(const ClassInfo& cls, const char* field, int32_t v) {
    // std::rotr takes unsigned types only, hence the cast, which also keeps the bit pattern of a
    // negative value. With a rotation of 8, the value 5 would become 0x05000000 and read "05 00 00
    // 00".
    return hex32(std::rotr(static_cast<uint32_t>(v), rotationOf(cls, field)));
}

// Decodes and returns a copy of the module, since the decoded one is destroyed when this function
// returns. If the bytes give no module or one of another class, the test is marked failed and the
// caller gets a default-built T, so its own checks still run without touching a null pointer.
template <class T>
T decodeAs(const std::vector<uint8_t>& bytes) {
    auto m = decodeModule(bytes);
    EXPECT_NE(m, nullptr);
    T* t = moduleCast<T>(m.get());
    EXPECT_NE(t, nullptr);
    return t ? *t : T{};
}

// make and expected are functions, so filling the table runs neither of them: modules are built
// and field tables read only inside the running test, where a failed lookup is reported against
// its case. It also keeps the struct copyable, which a unique_ptr member would not.
struct EncodingCase {
    const char* name;
    std::function<std::unique_ptr<IModule>()> make;
    std::function<std::string()> expected;
};

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingTest, EncodesToTheseBytesAndDecodesBackEqual) {
    const auto& c = GetParam();
    auto m = c.make();
    auto bytes = encodeModule(*m);
    // EXPECT lets the decoding half run even when the bytes differ, so one run shows both results;
    // the null check further down must be an ASSERT because back is dereferenced after it.
    EXPECT_EQ(hex(bytes), c.expected());
    auto back = decodeModule(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->equals(*m)) << back->getClassName();
}

// Bytes that do not depend on a rotation are written out as text; rotated ints go through
// rotatedInt. 1.0f is 3F 80 00 00 and 2.0f is 40 00 00 00, which is how the Vector3f case shows
// that y comes before x.
const EncodingCase kEncodingCases[] = {
    {"DisconnectTimeout", [] { return std::make_unique<DisconnectModule>(DisconnectReason::Timeout); },
     [] { return std::string("B5 9B 00 00"); }},
    {"PingFromArgumentlessConstructor", [] { return std::make_unique<PingPongModule>(); },
     [] { return std::string("A2 DF 00 00"); }},
    {"TimeRequestLongAsDouble", [] { return std::make_unique<TimeRequestModule>(int64_t{1700000000000}); },
     [] { return std::string("9F 87 42 78 BC FE 56 80 00 00"); }},
    {"Vector3fSendsYThenXThenZ", [] { return std::make_unique<Vector3fModule>(1.0f, 2.0f, 3.0f); },
     [] { return std::string("AA E8 40 00 00 00 3F 80 00 00 40 40 00 00"); }},
    {"EmptyStringIsTwoZeroBytes", [] { return std::make_unique<SetNameRequestModule>(std::string()); },
     [] { return hex16(22504) + " 00 00"; }},
    {"PaymentWithEmptyTransactionId",
     [] {
         auto m = std::make_unique<PaymentSuccessResponseModule>();
         m->localizedPrice = 0.5;
         return m;
     },
     [] {
         // The price 0.5 is the double 3F E0 followed by six zero bytes, so localizedPrice fills
         // the last eight bytes of the frame.
         return hex16(34149) + " 00 00 " + rotatedInt(PaymentSuccessResponseModule::kInfo, "productDescId", 0) +
                " 00 00 00 3F E0 00 00 00 00 00 00";
     }},
    {"FieldlessModuleIsItsIdAlone", [] { return std::make_unique<BuildingPlacedResponseModule>(); },
     [] { return hex16(24348); }},
    {"FieldlessObjectRequestIsIdsAndObjId", [] { return std::make_unique<StashBuildingRequestModule>(77); },
     [] { return hex16(11588) + " " + hex16(23835) + " " + rotatedInt(ObjectModule::kInfo, "objId", 77); }},
    {"InventoryWithEmptyRoot",
     [] {
         auto m = std::make_unique<GetInventoryResponseModule>(5, nullptr);
         return m;
     },
     [] {
         // The base's id and transactionId come before the derived class's own field. The null
         // root is the closing 00 00, an id of zero with nothing after it.
         return hex16(37253) + " " + hex16(16970) + " " + rotatedInt(TransactionModule::kInfo, "transactionId", 5) +
                " 00 00";
     }},
    {"CheatQuestBuiltAsStartSeven",
     [] { return std::make_unique<CheatQuestRequestModule>(CheatQuestRequestModule::Operation::START, 7); },
     [] { return std::string("12 1A AB 74 ") + rotatedInt(CheatQuestRequestModule::kInfo, "descId", 7) + " 00 01"; }},
    {"CheatOrderboardResetPutsSecondsFirst",
     [] { return std::make_unique<CheatOrderboardSetResetRequestModule>(5, 60); },
     [] {
         // The constructor takes descId 5 and then seconds 60, but seconds is written first.
         return std::string("22 AA AB 74 ") + rotatedInt(CheatOrderboardSetResetRequestModule::kInfo, "seconds", 60) +
                " " + rotatedInt(CheatOrderboardSetResetRequestModule::kInfo, "descId", 5);
     }},
    {"CheatWithoutFieldsIsFourBytes", [] { return std::make_unique<CheatPeonRequestModule>(); },
     [] { return std::string("A9 77 AB 74"); }},
    {"BareCheatBaseIsTwoBytes", [] { return std::make_unique<CheatRequestModule>(); },
     [] { return std::string("AB 74"); }},
    {"ConsoleReplyConstructorTakesLevelFirst",
     [] { return std::make_unique<ConsoleReplyModule>(ConsoleReplyModule::LogLevel::WARN, std::string("hi")); },
     [] { return std::string("8A 50 00 02 68 69 00 01"); }},
    {"FriendlistWithFiveEmptyLists", [] { return std::make_unique<FriendlistResponseModule>(); },
     [] { return hex16(54465) + " 00 00 00 00 00"; }},
    {"GiftRecipientsTravelAsDoubles",
     [] {
         return std::make_unique<GiftsUpdateResponseModule>(std::vector<int64_t>{12, 34}, 3);
     },
     [] {
         // One count byte, then eight bytes for each recipient: 12 is the double 40 28 and 34 is
         // 40 41, each followed by six zero bytes.
         return hex16(54100) + " 02 40 28 00 00 00 00 00 00 40 41 00 00 00 00 00 00 " +
                rotatedInt(GiftsUpdateResponseModule::kInfo, "availableGifts", 3);
     }},
    {"MouthConfigSendsXSizeRotationY",
     [] {
         // Four different values, so that swapping two fields on the wire would change the bytes:
         // size and rotation travel between x and y.
         auto m = std::make_unique<MouthConfigModule>();
         m->mouthX01 = 0.1f;
         m->mouthY01 = 0.2f;
         m->mouthSize01 = 0.3f;
         m->mouthRotation01 = 0.4f;
         return m;
     },
     [] { return hex16(4194) + " 3D CC CC CD 3E 99 99 9A 3E CC CC CD 3E 4C CC CD"; }},
    {"OrderboardResetMinusOneIsDoubleMinusOne",
     [] {
         auto m = std::make_unique<OrderboardModule>();
         m->resetTimestamp = -1;
         return m;
     },
     [] {
         // The 00 after descId is an empty list's count. The timestamp is a long sent as a double,
         // so -1 ends the frame as BF F0 and six zero bytes.
         return hex16(921) + " " + hex16(50039) + " " + rotatedInt(DescModule::kInfo, "descId", 0) + " 00 " +
                rotatedInt(OrderboardModule::kInfo, "progressCount", 0) + " " +
                rotatedInt(OrderboardModule::kInfo, "progressRewardIndex", 0) + " BF F0 00 00 00 00 00 00";
     }},
    {"EmptyNestedFieldIsIdZero",
     [] {
         auto m = std::make_unique<CharacterPartSelectionModule>();
         m->eyeConfig = nullptr;
         m->hairColor = 3;
         return m;
     },
     [] {
         // The first sixteen of the eighteen zero bytes are the four floats of the mouth module,
         // whose id 4194 stands before them. The other two are the id of the null eyeConfig. The
         // last 00 is the count of partIds.
         return hex16(33208) + " " + hex16(4194) + " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " +
                rotatedInt(CharacterPartSelectionModule::kInfo, "hairColor", 3) + " " +
                rotatedInt(CharacterPartSelectionModule::kInfo, "skinColor", 0) + " 00";
     }},
    {"RunPathActivityLayout",
     [] {
         auto m = std::make_unique<RunPathActivityModule>();
         m->objId = 7;
         m->startTime = 0;
         m->speed = 1.0f;
         m->duration = 0;
         m->path->points = {Vector3fModule(0, 0, 0), Vector3fModule(1, 0, 0)};
         return m;
     },
     [] {
         // After the three ids and objId come eight bytes of startTime, 1.0f for speed and four
         // bytes of duration. The nested path then carries its own id and a count of 02, and each
         // point repeats the id 43752; the second has its 3F 80 in the middle because y precedes
         // x.
         return hex16(41813) + " " + hex16(16840) + " " + hex16(23835) + " " +
                rotatedInt(ObjectModule::kInfo, "objId", 7) + " 00 00 00 00 00 00 00 00 3F 80 00 00 00 00 00 00 " +
                hex16(10611) + " 02 " + hex16(43752) + " 00 00 00 00 00 00 00 00 00 00 00 00 " + hex16(43752) +
                " 00 00 00 00 3F 80 00 00 00 00 00 00";
     }},
};

// The name becomes part of the test's name, so each case needs a unique one made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, EncodingTest, ::testing::ValuesIn(kEncodingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Five ids of two bytes fill the first ten bytes, own id first and the root's 23835 last. The two
// chains differ in their first two ids and share the other three.
TEST(WireFormatTest, DeepestSpawnChainsOpenWithFiveIds) {
    UpgradableBuildingSpawnModule up;
    up.objId = 9;
    auto bytes = encodeModule(up);
    EXPECT_EQ(hex({bytes.begin(), bytes.begin() + 10}),
              hex16(24381) + " " + hex16(125) + " " + hex16(26932) + " " + hex16(6844) + " " + hex16(23835));

    FarmSpawnModule farm;
    bytes = encodeModule(farm);
    EXPECT_EQ(hex({bytes.begin(), bytes.begin() + 10}),
              hex16(56871) + " " + hex16(64157) + " " + hex16(26932) + " " + hex16(6844) + " " + hex16(23835));
}

TEST(WireFormatTest, BaseIdsAreSkippedWithoutComparing) {
    // The reader discards the base part's ids; a frame with other values there decodes alike.
    UpgradableBuildingSpawnModule up;
    up.objId = 9;
    up.upgradeTier = 2;
    auto bytes = encodeModule(up);
    // Bytes 0 and 1 stay as they are, for they choose the class to build. Bytes 2 to 9 hold the
    // four base ids, and objId starts at byte 10.
    for (std::size_t i = 2; i < 10; ++i) bytes[i] = 0xEE;
    auto back = decodeAs<UpgradableBuildingSpawnModule>(bytes);
    EXPECT_EQ(back.objId, 9);
    EXPECT_EQ(back.upgradeTier, 2);
}

// hairColor is the check on length here: if the reader took more or less than the two bytes of the
// zero id for the null eyeConfig, the 3 and the part ids would be read from the wrong place.
TEST(WireFormatTest, EmptyNestedFieldReadsBackEmptyAndTheNextFieldFollows) {
    CharacterPartSelectionModule m;
    m.eyeConfig = nullptr;
    m.hairColor = 3;
    m.partIds = {101, 202};
    auto back = decodeAs<CharacterPartSelectionModule>(encodeModule(m));
    EXPECT_TRUE(back.eyeConfig.empty());
    EXPECT_FALSE(back.mouthConfig.empty());
    EXPECT_EQ(back.hairColor, 3);
    EXPECT_EQ(back.partIds, (std::vector<int32_t>{101, 202}));
}

// Nesting goes two levels deep: building the spawn module also builds partSelection and the
// eyeConfig inside it. The ASSERTs guard the dereferences that follow. Assigning nullptr is how a
// nested field is made empty.
TEST(WireFormatTest, ArgumentlessConstructorFillsNestedFieldsWithEmptyModules) {
    FarmerSpawnModule m;
    ASSERT_FALSE(m.rotation.empty());
    ASSERT_FALSE(m.partSelection.empty());
    ASSERT_FALSE(m.partSelection->eyeConfig.empty());
    EXPECT_EQ(m.partSelection->eyeConfig->eyeSize01, 0.0f);
    EXPECT_TRUE(m.partSelection->partIds.empty());
    m.partSelection = nullptr;
    EXPECT_TRUE(m.partSelection.empty());
}

// Longs travel as doubles, which hold each integer exactly up to 2^53 in size. 2^53 + 1 lies
// halfway between two doubles and rounds to the even one, 2^53; the negative side mirrors this.
TEST(WireFormatTest, LongsAreExactUpTo2Pow53AndRoundBeyond) {
    struct Case {
        int64_t sent;
        int64_t received;
    };
    const int64_t p53 = int64_t{1} << 53;
    for (const Case& c : {Case{1700000000123, 1700000000123}, Case{p53, p53}, Case{p53 + 1, p53}, Case{-p53, -p53},
                          Case{-p53 - 1, -p53}, Case{-1, -1}}) {
        EXPECT_EQ(decodeAs<TimeRequestModule>(encodeModule(TimeRequestModule(c.sent))).clientTime, c.received)
            << c.sent;
        EXPECT_EQ(decodeAs<CheatAddFriendRequestModule>(encodeModule(CheatAddFriendRequestModule(c.sent))).playerId,
                  c.received);
    }
}

TEST(WireFormatTest, RotatedIntReadsBackAsSent) {
    LoginResponseModule m;
    m.state = LoginState::Enqueued;
    m.placeInQueue = 12;
    auto bytes = encodeModule(m);
    // placeInQueue is the last field written, so its rotated form is the last four bytes.
    EXPECT_EQ(hex({bytes.end() - 4, bytes.end()}), rotatedInt(LoginResponseModule::kInfo, "placeInQueue", 12));
    auto back = decodeAs<LoginResponseModule>(bytes);
    EXPECT_EQ(back.placeInQueue, 12);
    EXPECT_EQ(back.state, LoginState::Enqueued);
}

TEST(WireFormatTest, SmallIntegersRotateWithinTheirWidth) {
    RewardListResponseModule m;
    m.slotIndex = -1;
    m.sourceObjectId = -1;
    auto bytes = encodeModule(m);
    int k = rotationOf(RewardListResponseModule::kInfo, "slotIndex");
    // slotIndex is a single byte at the end of the frame. The cast matters: rotr must work on
    // uint8_t, or the bits would move through a wider integer.
    EXPECT_EQ(bytes.back(), std::rotr(static_cast<uint8_t>(0xFF), k));  // all ones stay all ones
    EXPECT_EQ(decodeAs<RewardListResponseModule>(bytes).slotIndex, -1);

    // Unlike all ones, 0x1234 shows the rotation. It must turn within sixteen bits: by 4 it would
    // give 0x4123, where a 32-bit rotation would push the 4 out of the low half.
    DailyLoginRewardResponseModule day(static_cast<int16_t>(0x1234));
    bytes = encodeModule(day);
    uint16_t wire = static_cast<uint16_t>((bytes[2] << 8) | bytes[3]);
    EXPECT_EQ(wire, std::rotr(static_cast<uint16_t>(0x1234), rotationOf(DailyLoginRewardResponseModule::kInfo, "day")));
    EXPECT_EQ(decodeAs<DailyLoginRewardResponseModule>(bytes).day, 0x1234);
}

TEST(WireFormatTest, IntArrayRotatesEveryElementAlikeUpTo255) {
    TryComboRequestModule m;
    // The product is i * 0x100002B, so the elements differ in their high byte as well as the low
    // ones: i = 2 gives 0x02000056. Multiplying as unsigned avoids signed overflow, and from i =
    // 128 on the elements are negative.
    for (int i = 0; i < 255; ++i) m.ingredients.push_back(static_cast<int32_t>(static_cast<uint32_t>(i) * 16777259u));
    auto bytes = encodeModule(m);
    // id, DescModule id, descId, count, elements
    ASSERT_EQ(bytes.size(), 2u + 2u + 4u + 1u + 255u * 4u);
    EXPECT_EQ(bytes[8], 255);
    for (int i = 0; i < 255; ++i) {
        // Elements start at byte 9, after two ids, descId and the count byte, and take four bytes
        // each, so element 1 covers bytes 13 to 16.
        std::vector<uint8_t> el(bytes.begin() + 9 + i * 4, bytes.begin() + 13 + i * 4);
        EXPECT_EQ(hex(el), rotatedInt(TryComboRequestModule::kInfo, "ingredients", m.ingredients[i])) << i;
    }
    EXPECT_EQ(decodeAs<TryComboRequestModule>(bytes).ingredients, m.ingredients);
}

// 300 is 0x012C, so the count is 01 2C; a single byte could keep only the 2C, which is 44. The
// ranking count directly follows the id, while the storage count sits at byte 6.
TEST(WireFormatTest, SixteenBitCountsCarryMoreThan255) {
    RankingModule ranking;
    ranking.rankings.resize(300);
    auto bytes = encodeModule(ranking);
    EXPECT_EQ(hex({bytes.begin(), bytes.begin() + 4}), hex16(36144) + " 01 2C");
    EXPECT_EQ(decodeAs<RankingModule>(bytes).rankings.size(), 300u);

    StorageResponseModule storage;
    storage.items.resize(300);
    bytes = encodeModule(storage);
    EXPECT_EQ(hex({bytes.begin() + 6, bytes.begin() + 8}), "01 2C");
    EXPECT_EQ(decodeAs<StorageResponseModule>(bytes).items.size(), 300u);
}

// 255 is the largest count one byte can hold. Each quest differs in descId and carries a nested
// list with a negative number, so an element read out of step would break the comparison.
TEST(WireFormatTest, OneByteCountsCarry255ModuleElements) {
    QuestListResponseModule m;
    for (int i = 0; i < 255; ++i) {
        QuestModule q;
        q.descId = i;
        q.conditionProgress = {i, -i};
        m.quests.push_back(q);
    }
    auto back = decodeAs<QuestListResponseModule>(encodeModule(m));
    EXPECT_TRUE(back == m);
}

// Neither frame throws: decodeModule answers null both for id 0, which stands for no module, and
// for an id it does not know. tryDecodeModule gives the reason as text, with the id in decimal.
TEST(WireFormatTest, FramesWithIdZeroOrOutsideTheCatalogueGiveNoModule) {
    EXPECT_EQ(decodeModule(std::vector<uint8_t>{0x00, 0x00, 0x01}), nullptr);
    EXPECT_EQ(decodeModule(std::vector<uint8_t>{0x00, 0x01}), nullptr);
    auto r = tryDecodeModule(std::vector<uint8_t>{0x00, 0x01});
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, "no module with id 1");
}

// 49 BE is the id and 07 the bool, so AA and BB are left over. The fieldless module is complete
// after its two id bytes, which leaves 12 34 unread.
TEST(WireFormatTest, BytesAfterTheModuleAreIgnoredAndAnyNonZeroBoolIsTrue) {
    std::vector<uint8_t> bytes = {0x49, 0xBE, 0x07, 0xAA, 0xBB};  // IsTutorialCompletedResponseModule
    EXPECT_TRUE(decodeAs<IsTutorialCompletedResponseModule>(bytes).completed);
    auto fieldless = decodeModule(std::vector<uint8_t>{0x5F, 0x1C, 0x12, 0x34});  // BuildingPlacedResponseModule
    ASSERT_NE(fieldless, nullptr);
    EXPECT_EQ(fieldless->getLibcomModuleId(), BuildingPlacedResponseModule::kId);
}

// The estimate is not the encoded size: CheatRequestModule answers 0 though it encodes to the two
// bytes AB 74, and ConsoleReplyModule answers 2 though its id alone takes that many.
TEST(WireFormatTest, EstimatedLengthsOfTheDebugFamily) {
    EXPECT_EQ(CheatGiveRequestModule().getLibcomModuleEstimatedLength(), 8);
    EXPECT_EQ(CheatAddFriendRequestModule().getLibcomModuleEstimatedLength(), 8);
    EXPECT_EQ(CheatMinigameRequestModule().getLibcomModuleEstimatedLength(), 4);
    EXPECT_EQ(CheatGiveAllRequestModule().getLibcomModuleEstimatedLength(), 0);
    EXPECT_EQ(CheatRequestModule().getLibcomModuleEstimatedLength(), 0);
    EXPECT_EQ(ConsoleReplyModule().getLibcomModuleEstimatedLength(), 2);
}

// Several of these parameters are plain numbers next to each other, so swapped arguments would
// still compile. The values within each call differ, which lets the field checks show a change of
// order.
TEST(WireFormatTest, ConstructorsTakeTheirDocumentedOrder) {
    Vector3fModule v(1, 2, 3);
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(v.y, 2);
    DescAmountModule d(5, 7);
    EXPECT_EQ(d.descId, 5);
    EXPECT_EQ(d.amount, 7);
    ProductionSlotModule slot(42, 1000, 60);
    EXPECT_EQ(slot.recipeDescId, 42);
    EXPECT_EQ(slot.startTime, 1000);
    EXPECT_EQ(slot.duration, 60);
    CheatQuestRequestModule q(CheatQuestRequestModule::Operation::START, 7);
    EXPECT_EQ(q.descId, 7);
}

}  // namespace
}  // namespace tolvan::protocol
