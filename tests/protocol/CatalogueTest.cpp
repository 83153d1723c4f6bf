// The catalogue as the generated code knows it: classes, ids, bases, factory, metadata.

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/AllModules.h"
#include "protocol/Catalogue.h"
#include "protocol/FieldValue.h"
#include "protocol/ModuleFactory.h"

namespace tolvan::protocol {
namespace {

// Counts descendants at any depth, not just direct children. The base is left out by hand because
// isA() also holds for a class and itself.
int countDerivedFrom(const ClassInfo& base) {
    int n = 0;
    for (const ClassInfo* c : allClasses())
        if (c != &base && c->isA(base)) ++n;
    return n;
}

TEST(CatalogueTest, HoldsEveryClassOnceWithItsOwnId) {
    // The factory test expects the same total, so adding or removing a class means changing both
    // numbers.
    EXPECT_EQ(allClasses().size(), 376u);
    std::set<int16_t> ids;
    std::set<std::string> names;
    for (const ClassInfo* c : allClasses()) {
        // Id 0 is kept free because the wire format uses it for an empty nested module.
        EXPECT_NE(c->id, 0) << c->name;
        EXPECT_TRUE(ids.insert(c->id).second) << c->name;
        EXPECT_TRUE(names.insert(c->name).second) << c->name;
        // Both lookups must return the very same ClassInfo, since classes are compared by address
        // elsewhere in these tests.
        EXPECT_EQ(findClass(c->id), c);
        EXPECT_EQ(findClass(c->name), c);
    }
}

TEST(CatalogueTest, FactoryMakesAnEmptyModuleOfEachClassAndNothingElse) {
    const ModuleFactory& factory = ModuleFactory::get();
    EXPECT_EQ(&factory, &ModuleFactory::get());
    std::size_t made = 0;
    // Tries all 65536 ids. The counter is an int because an int16_t could never exceed 32767 and
    // the loop would not end.
    for (int id = -32768; id <= 32767; ++id) {
        auto m = factory.createInstance(static_cast<int16_t>(id));
        const ClassInfo* c = findClass(static_cast<int16_t>(id));
        // Checks both directions at once: the factory makes nothing the catalogue doesn't know,
        // and the catalogue lists nothing the factory can't make.
        ASSERT_EQ(m != nullptr, c != nullptr) << id;
        if (!m) continue;
        ++made;
        EXPECT_EQ(m->getLibcomModuleId(), id);
        EXPECT_EQ(&m->getClassInfo(), c);
    }
    EXPECT_EQ(made, 376u);
    EXPECT_EQ(factory.createInstance(0), nullptr);
    // Ids of 32768 and above arrive with the top bit set.
    auto console = factory.createInstance(static_cast<int16_t>(0x8A50));
    // 0x8A50 is 35408 unsigned and becomes -30128 as an int16_t, so the lookup must work with
    // negative ids.
    ASSERT_NE(console, nullptr);
    EXPECT_STREQ(console->getClassName(), "ConsoleReplyModule");
    EXPECT_STREQ(factory.createInstance(static_cast<int16_t>(0xAB74))->getClassName(), "CheatRequestModule");
}

TEST(CatalogueTest, FourteenClassesServeAsBases) {
    std::set<std::string> bases;
    // Collecting direct bases is enough: a class further up a chain is itself the direct base of
    // the class below it.
    for (const ClassInfo* c : allClasses())
        if (c->base) bases.insert(c->base->name);
    EXPECT_EQ(bases,
              (std::set<std::string>{"ActivityModule", "ActorSpawnModule", "BuildingSpawnModule", "CheatRequestModule",
                                     "DescModule", "EventResponseModule", "HarvestableObjectSpawnModule",
                                     "ObjectModule", "ObjectSpawnModule", "PlayerModule", "SceneSpawnModule",
                                     "SpawnableObjectSpawnModule", "TransactionFailureModule", "TransactionModule"}));
    // isFinal has to agree with the set just collected, so giving a final class its first derived
    // class means changing its flag and the list above.
    for (const ClassInfo* c : allClasses()) EXPECT_EQ(c->isFinal, bases.count(c->name) == 0) << c->name;
}

TEST(CatalogueTest, DerivedClassCountsMatchTheFamilyDescriptions) {
    // These are counts over all levels, so a new class changes the number of every listed family
    // above it, not only that of its direct base.
    EXPECT_EQ(countDerivedFrom(ObjectModule::kInfo), 99);
    EXPECT_EQ(countDerivedFrom(DescModule::kInfo), 60);
    EXPECT_EQ(countDerivedFrom(PlayerModule::kInfo), 4);
    EXPECT_EQ(countDerivedFrom(CheatRequestModule::kInfo), 22);
}

TEST(CatalogueTest, IsARelationFollowsTheBaseChainBothInDataAndInCpp) {
    EXPECT_TRUE(IsA(UpgradableBuildingSpawnModule::kId, ObjectModule::kId));
    EXPECT_TRUE(IsA(UpgradableBuildingSpawnModule::kId, UpgradableBuildingSpawnModule::kId));
    EXPECT_TRUE(IsA(EventEndedResponseModule::kId, DescModule::kId));
    // The relation runs one way: the derived class comes first, and a base is not one of its own
    // descendants.
    EXPECT_FALSE(IsA(ObjectModule::kId, ObjectSpawnModule::kId));
    EXPECT_FALSE(IsA(CancelActivityResponseModule::kId, ActivityModule::kId));
    EXPECT_FALSE(IsA(ClientCollisionRequestModule::kId, ObjectModule::kId));
    // An id without a class gives false instead of failing.
    EXPECT_FALSE(IsA(0, ObjectModule::kId));
    // The metadata and the C++ inheritance are separate statements of the same relation; these
    // lines stop the build if the C++ side differs.
    static_assert(std::is_base_of_v<ObjectModule, UpgradableBuildingSpawnModule>);
    static_assert(std::is_base_of_v<TransactionModule, AddItemFailureModule>);

    FarmSpawnModule farm;
    // The casts start from the interface, so the answer has to come from the object's own class
    // information and not from its static type. A cast to an unrelated class gives null.
    IModule& m = farm;
    EXPECT_NE(moduleCast<SceneSpawnModule>(&m), nullptr);
    EXPECT_EQ(moduleCast<BuildingSpawnModule>(&m), nullptr);
}

TEST(CatalogueTest, SevenCollectionsCarryASixteenBitCount) {
    std::set<std::string> wide;
    // ownFields() leaves out inherited fields, so each collection appears once, under the class
    // that declares it.
    for (const ClassInfo* c : allClasses())
        for (const FieldInfo& f : c->ownFields())
            if (f.wideCount) wide.insert(std::string(c->name) + "." + f.name);
    // The width of a count is part of the wire format. A collection wrongly listed or left out
    // would shift every byte read after its count.
    EXPECT_EQ(wide,
              (std::set<std::string>{"UnlockInventoryResponseModule.entries", "DescProgressionListResponseModule.descs",
                                     "StorageResponseModule.items", "ComboMinigameResponseModule.knownCombos",
                                     "AchievementListResponseModule.counters",
                                     "AchievementListResponseModule.completedAchievements", "RankingModule.rankings"}));
}

TEST(CatalogueTest, EveryRotatedFieldHasAnAmountWithinItsWidth) {
    int rotated = 0;
    for (const ClassInfo* c : allClasses())
        for (const FieldInfo& f : c->ownFields()) {
            // Width in bits of the integers that can be rotated; for an integer list it is the
            // width of one element. Any other kind gets 0, which marks it as not rotatable.
            int width = f.kind == FieldKind::Int || f.kind == FieldKind::IntList ? 32
                        : f.kind == FieldKind::Short                             ? 16
                        : f.kind == FieldKind::SByte                             ? 8
                                                                                 : 0;
            if (width == 0) {
                EXPECT_EQ(f.rotation, 0) << c->name << "." << f.name;
                continue;
            }
            // Counts each field of an integer kind, including one whose amount is 0.
            ++rotated;
            // The amount must stay below the width, so an SByte allows 0 to 7. In C++, shifting a
            // 32-bit value by 32 is undefined.
            EXPECT_LT(f.rotation, width) << c->name << "." << f.name;
        }
    EXPECT_EQ(rotated, 245);
}

TEST(CatalogueTest, NamesAreKeptAsSpelt) {
    for (const char* name :
         {"ToolListReponseModule", "ToolEntryReponseModule", "ToolSwitchReponseModule", "CompanionListResponse",
          "MapQuestEntryListResponse", "RankingEntryStub", "ItemPosition", "StockViewContainer", "StockViewItem"})
        EXPECT_NE(findClass(name), nullptr) << name;
    // The misspelt name is the only key: the corrected spelling is not accepted as an alias.
    EXPECT_EQ(findClass("ToolListResponseModule"), nullptr);
}

TEST(CatalogueTest, EnumsNamedWithoutTheirClassAreNestedInIt) {
    for (const char* name :
         {"PingPongModule.Type", "AddItemFailureModule.Reason", "AddStockViewItemResponseModule.Status",
          "ClearStockViewItemResponseModule.Status", "ReplaceStockViewItemResponseModule.Status",
          "SetStockViewItemResponseModule.Status", "SceneType", "AuthProvider"})
        EXPECT_NE(findEnum(name), nullptr) << name;
    EXPECT_EQ(enumName(PingPongModule::Type::PONG), "PONG");
    // 9 is not a member of the enum, and such a value gets an empty name instead of an error.
    EXPECT_EQ(enumName(static_cast<AuthProvider>(9)), "");
    EXPECT_EQ(parseEnum<AuthProvider>("googleplaygames"), AuthProvider::googleplaygames);
    // Parsing is case-sensitive and reports an unknown name as nullopt.
    EXPECT_EQ(parseEnum<AuthProvider>("Facebook"), std::nullopt);
    EXPECT_EQ(findEnum("CheatResetRequestModule.ResetTarget")->memberCount, 30u);
}

TEST(CatalogueTest, FieldsAreFoundByNameIncludingTheBasePart) {
    const ClassInfo& cls = FarmerSpawnModule::kInfo;
    std::vector<std::string> names;
    for (const FieldInfo* f : allFields(cls)) names.push_back(f->name);
    // The order matters as much as the names: the root's objId comes first, then each base's
    // fields down to the class's own, which is also the order on the wire.
    EXPECT_EQ(names, (std::vector<std::string>{"objId", "descId", "rotation", "position", "scale", "name",
                                               "playerLevel", "partSelection", "activeToolDescId", "playerId"}));
    const FieldInfo* part = findField(cls, "partSelection");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->kind, FieldKind::Module);
    EXPECT_EQ(part->moduleType, &CharacterPartSelectionModule::kInfo);
    // An inherited field still names the class that declares it as its owner, not the class it was
    // looked up through.
    EXPECT_STREQ(findField(cls, "objId")->owner->name, "ObjectModule");
    EXPECT_EQ(findField(cls, "nothing"), nullptr);
}

TEST(CatalogueTest, FieldValuesAreReadGenericallyByName) {
    FarmerSpawnModule m;
    m.objId = 12;
    m.name = "Ada";
    m.playerId = 1234567890123;
    // The selection exists from construction and can be filled directly, while scale is emptied on
    // purpose to show how an absent nested module reads.
    m.partSelection->partIds = {1, 2, 3};
    m.scale = nullptr;

    // getFieldValue() returns an optional variant. std::get throws if the field holds another
    // type, so these lines check the type as well as the value.
    EXPECT_EQ(std::get<int32_t>(*getFieldValue(m, "objId")), 12);
    EXPECT_EQ(std::get<std::string_view>(*getFieldValue(m, "name")), "Ada");
    EXPECT_EQ(std::get<int64_t>(*getFieldValue(m, "playerId")), 1234567890123);
    // An empty nested module is still a value, one whose module pointer is null. A name that
    // doesn't exist gives no value at all, as the last check of this group shows.
    EXPECT_EQ(std::get<NestedValue>(*getFieldValue(m, "scale")).module, nullptr);
    const IModule* sel = std::get<NestedValue>(*getFieldValue(m, "partSelection")).module;
    ASSERT_NE(sel, nullptr);
    auto ids = std::get<std::span<const int32_t>>(*getFieldValue(*sel, "partIds"));
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.end()), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(getFieldValue(m, "nothing").has_value());

    const FieldInfo* f = findField(m.getClassInfo(), "playerLevel");
    EXPECT_NE(f->pointer<int32_t>(m), nullptr);
    // The typed pointer is null when the requested type isn't the field's own: playerLevel is 32
    // bits wide and is not widened to 64.
    EXPECT_EQ(f->pointer<int64_t>(m), nullptr);
    ASSERT_NE(fieldPointer<int32_t>(m, "objId"), nullptr);
    EXPECT_EQ(*fieldPointer<int32_t>(m, "objId"), 12);
    EXPECT_EQ(fieldPointer<int32_t>(m, "name"), nullptr);
    ASSERT_NE(fieldPointer<Nested<CharacterPartSelectionModule>>(m, "partSelection"), nullptr);

    PingPongModule ping;
    auto type = std::get<EnumValue>(*getFieldValue(ping, "type"));
    // Nothing has been assigned, so PING is the default of a fresh module.
    EXPECT_EQ(type.name(), "PING");

    ProductionBuildingUpdateResponseModule slots;
    slots.slots.resize(2);
    // Only the second slot gets a value, so reading 77 back through list[1] shows that the generic
    // list keeps the order of its elements.
    slots.slots[1].recipeDescId = 77;
    ASSERT_NE(fieldPointer<List<ProductionSlotModule>>(slots, "slots"), nullptr);
    EXPECT_EQ(fieldPointer<List<ProductionSlotModule>>(slots, "slots")->size(), 2u);
    auto list = std::get<ModuleListValue>(*getFieldValue(slots, "slots"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(std::get<int32_t>(*getFieldValue(list[1], "recipeDescId")), 77);
}

TEST(CatalogueTest, AKeywordFieldKeepsItsCatalogueName) {
    FriendUpdateResponseModule m;
    // friend is a C++ keyword, so the member carries an underscore, while lookups by name use the
    // plain catalogue spelling.
    m.friend_->name = "Bo";
    const FieldInfo* f = findField(m.getClassInfo(), "friend");
    ASSERT_NE(f, nullptr);
    // With a FieldInfo in hand the value comes back directly, without an optional, because the
    // field is already known to exist.
    const IModule* nested = std::get<NestedValue>(getFieldValue(m, *f)).module;
    EXPECT_EQ(std::get<std::string_view>(*getFieldValue(*nested, "name")), "Bo");
}

}  // namespace
}  // namespace tolvan::protocol
