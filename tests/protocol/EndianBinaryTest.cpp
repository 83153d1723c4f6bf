// The endian converter, readers and writers in both byte orders.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/BigEndianBinaryReader.h"
#include "protocol/BigEndianBinaryWriter.h"
#include "protocol/BigEndianBitConverter.h"
#include "protocol/DecodeError.h"
#include "protocol/LittleEndianBinaryReader.h"
#include "protocol/LittleEndianBinaryWriter.h"
#include "protocol/LittleEndianBitConverter.h"

namespace tolvan::protocol {
namespace {

TEST(EndianBinaryTest, ConvertersUseTheirByteOrder) {
    BigEndianBitConverter big;
    LittleEndianBitConverter little;
    EXPECT_EQ(big.GetBytes(int32_t{0x01020304}), (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(little.GetBytes(int32_t{0x01020304}), (std::array<uint8_t, 4>{4, 3, 2, 1}));
    const uint8_t bytes[] = {0x3F, 0x80, 0x00, 0x00};
    EXPECT_EQ(big.ToSingle(bytes), 1.0f);
    EXPECT_EQ(little.ToUInt32(bytes), 0x0000803Fu);
    EXPECT_NE(big.swap, little.swap);
}

TEST(EndianBinaryTest, WritersAndReadersOfBothOrdersAgree) {
    BigEndianBinaryWriter bw;
    LittleEndianBinaryWriter lw;
    for (EndianBinaryWriter* w : {static_cast<EndianBinaryWriter*>(&bw), static_cast<EndianBinaryWriter*>(&lw)}) {
        w->Write(true);
        w->Write(int8_t{-2});
        w->Write(int16_t{-300});
        w->Write(uint16_t{0xBEEF});
        w->Write(int32_t{-123456});
        w->Write(uint64_t{0x0102030405060708});
        w->Write(2.5);
        w->Write(std::string_view("ok"));
    }
    bw.Write(int32_t{1});  // through the big-endian fast path
    auto b = bw.take();
    auto l = lw.take();
    ASSERT_EQ(b.size(), l.size() + 4);
    EXPECT_EQ(b[2], 0xFE);  // -300 big-endian: FE D4
    EXPECT_EQ(l[2], 0xD4);

    BigEndianBinaryReader br(b);
    LittleEndianBinaryReader lr(l);
    for (EndianBinaryReader* r : {static_cast<EndianBinaryReader*>(&br), static_cast<EndianBinaryReader*>(&lr)}) {
        EXPECT_TRUE(r->ReadBoolean());
        EXPECT_EQ(r->ReadSByte(), -2);
        EXPECT_EQ(r->ReadInt16(), -300);
        EXPECT_EQ(r->ReadUInt16(), 0xBEEF);
        EXPECT_EQ(r->ReadInt32(), -123456);
        EXPECT_EQ(r->ReadUInt64(), 0x0102030405060708u);
        EXPECT_EQ(r->ReadDouble(), 2.5);
        EXPECT_EQ(r->ReadChars(2), "ok");
    }
    EXPECT_EQ(br.ReadInt32(), 1);
    EXPECT_EQ(br.remaining(), 0u);
    EXPECT_EQ(lr.remaining(), 0u);
}

TEST(EndianBinaryTest, ReadsPastTheEndThrowAndConsumeNothing) {
    const std::vector<uint8_t> bytes = {1, 2, 3};
    BigEndianBinaryReader r(bytes);
    EXPECT_THROW(r.ReadInt32(), DecodeError);
    EXPECT_EQ(r.position(), 0u);
    EXPECT_EQ(r.ReadUInt16(), 0x0102);
    EXPECT_THROW(r.ReadBytes(2), DecodeError);
    EXPECT_EQ(r.ReadBytes(1), std::vector<uint8_t>{3});
    EXPECT_THROW(r.ReadByte(), DecodeError);
}

}  // namespace
}  // namespace tolvan::protocol
