// Nested-module fields: empty versus empty module, deep copies, and fields whose
// declared class has subclasses (then the id read decides the class built).

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/AllModules.h"
#include "protocol/DecodeError.h"
#include "protocol/ModuleCodec.h"
#include "protocol/WireFormat.h"

namespace tolvan::protocol {
namespace {

TEST(NestedTest, DefaultHoldsAnEmptyModuleAndNullptrMakesItEmpty) {
    Nested<Vector3fModule> v;
    ASSERT_FALSE(v.empty());
    EXPECT_TRUE(*v == Vector3fModule());
    v = nullptr;
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(v.get(), nullptr);
    EXPECT_FALSE(v == Nested<Vector3fModule>());
    EXPECT_TRUE(v == Nested<Vector3fModule>(nullptr));
}

TEST(NestedTest, CopiesAreDeep) {
    FriendModule a;
    a.appearance->partIds = {1, 2};
    FriendModule b = a;
    b.appearance->partIds.push_back(3);
    EXPECT_EQ(a.appearance->partIds.size(), 2u);
    EXPECT_FALSE(a == b);
}

TEST(NestedTest, AFieldOfABaseClassHoldsAnyDerivedModule) {
    Nested<ObjectModule> field;
    EXPECT_EQ(field->getLibcomModuleId(), ObjectModule::kId);
    FarmerSpawnModule farmer;
    farmer.objId = 4;
    farmer.name = "Ada";
    EXPECT_TRUE(field.setModule(farmer.clone()));
    EXPECT_FALSE(field.setModule(std::make_unique<PingPongModule>()));
    EXPECT_EQ(field->getLibcomModuleId(), FarmerSpawnModule::kId);

    Nested<ObjectModule> copy = field;
    static_cast<FarmerSpawnModule&>(*copy).name = "Bo";
    EXPECT_EQ(static_cast<FarmerSpawnModule&>(*field).name, "Ada");
    EXPECT_FALSE(copy == field);
    static_cast<FarmerSpawnModule&>(*copy).name = "Ada";
    EXPECT_TRUE(copy == field);
}

TEST(NestedTest, ReadingAFieldOfABaseClassBuildsTheClassTheIdNames) {
    FarmSpawnModule farm;
    farm.objId = 8;
    farm.ownerId = 99;
    auto bytes = encodeModule(farm);
    BigEndianBinaryWriter w;
    w.Write(bytes);
    w.Write(int32_t{0x01020304});
    auto frame = w.take();

    Nested<ObjectModule> field;
    BigEndianBinaryReader r(frame);
    detail::readNested(r, field);
    ASSERT_FALSE(field.empty());
    ASSERT_EQ(field->getLibcomModuleId(), FarmSpawnModule::kId);
    EXPECT_EQ(static_cast<FarmSpawnModule&>(*field).ownerId, 99);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);

    auto ping = encodeModule(PingPongModule());
    BigEndianBinaryReader wrong(ping);
    EXPECT_THROW(detail::readNested(wrong, field), DecodeError);
}

// Reading reuses a module the field already holds when it is of the class the id names;
// what it holds before never shows in what was read.
TEST(NestedTest, ReadingIntoAFieldThatHoldsAModuleGivesWhatAnEmptyFieldGets) {
    auto readInto = [](auto& field, const std::vector<uint8_t>& frame) {
        BigEndianBinaryReader r(frame);
        detail::readNested(r, field);
        EXPECT_EQ(r.remaining(), 0u);
    };
    CharacterPartSelectionModule parts;
    parts.partIds = {1, 2};
    Nested<CharacterPartSelectionModule> held;
    held->partIds = {9, 9, 9, 9};
    readInto(held, encodeModule(parts));
    EXPECT_TRUE(*held == parts);
    Nested<CharacterPartSelectionModule> empty(nullptr);
    readInto(empty, encodeModule(parts));
    EXPECT_TRUE(*empty == parts);

    // A field of a base class that holds a derived module gets the base class the id names.
    FarmSpawnModule farm;
    farm.objId = 8;
    farm.ownerId = 99;
    ObjectModule object;
    object.objId = 7;
    Nested<ObjectModule> field;
    ASSERT_TRUE(field.setModule(farm.clone()));
    readInto(field, encodeModule(object));
    ASSERT_EQ(field->getLibcomModuleId(), ObjectModule::kId);
    EXPECT_TRUE(field->equals(object));
    readInto(field, encodeModule(farm));
    ASSERT_EQ(field->getLibcomModuleId(), FarmSpawnModule::kId);
    EXPECT_TRUE(field->equals(farm));
}

}  // namespace
}  // namespace tolvan::protocol
