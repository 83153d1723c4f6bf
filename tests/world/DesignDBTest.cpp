/*
 * Checks the database with descs registered by hand, without an index. A typed lookup answers with
 * a desc when its class is the one asked for or derives from it, and with null otherwise. Ids must
 * be positive, and a record that breaks this is refused when it is registered, with an error.
 */
#include "world/design/DesignDB.h"

#include <gtest/gtest.h>

#include "buildings/records/BuildingDesc.h"
#include "economy/records/CurrencyDesc.h"
#include "support/LogCapture.h"
#include "support/RegisteredRecordsOnly.h"
#include "world/desc/ExchangeableDesc.h"
#include "world/records/ItemDesc.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/desc/SpawnableObjectDesc.h"

namespace tolvan {
namespace {

// Sets nothing but the id, which has to be there before the desc is registered.
template <typename T>
std::shared_ptr<T> MakeDesc(int32_t id) {
    auto desc = std::make_shared<T>();
    desc->id = id;
    return desc;
}

TEST(DesignDB, TypedLookupAnswersNoneForAnotherClass) {
    DesignDB db;
    db.Register(MakeDesc<CurrencyDesc>(50001));
    db.Register(MakeDesc<BuildingDesc>(2001));

    EXPECT_NE(db.GetById(50001), nullptr);
    EXPECT_NE(db.GetById<CurrencyDesc>(50001), nullptr);
    // Derived classes count as their bases.
    EXPECT_NE(db.GetById<ExchangeableDesc>(50001), nullptr);
    EXPECT_NE(db.GetById<SpawnableObjectDesc>(2001), nullptr);
    EXPECT_EQ(db.GetById<ItemDesc>(50001), nullptr);
    EXPECT_EQ(db.GetById<CurrencyDesc>(2001), nullptr);
    EXPECT_EQ(db.GetById(12345), nullptr);

    std::shared_ptr<BuildingDesc> building;
    EXPECT_TRUE(db.TryGetById(2001, building));
    EXPECT_EQ(building->id, 2001);
    EXPECT_FALSE(db.TryGetById(50001, building));
    // The pointer still held building 2001 from the call before; a failed lookup must clear it and
    // not leave the old desc behind.
    EXPECT_EQ(building, nullptr);
    EXPECT_TRUE(db.IsOfTypeById<CurrencyDesc>(50001));
    EXPECT_FALSE(db.IsOfTypeById<CurrencyDesc>(7));
}

TEST(DesignDB, RefusesRecordsThatNoLookupCouldFind) {
    tolvan::testing::RegisteredRecordsOnly recordsOnly;
    tolvan::testing::LogCapture log;
    DesignDB db;
    db.Register(nullptr);
    db.Register(MakeDesc<ItemDesc>(0));
    db.Register(MakeDesc<ItemDesc>(-3));
    EXPECT_EQ(db.GetById(0), nullptr);
    EXPECT_EQ(db.GetById(-3), nullptr);
    // Three refused records give three errors, so the two lookups of bad ids add none.
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 3u);
}

TEST(DesignDB, ValidDescIdsArePositive) {
    EXPECT_TRUE(DesignDB::IsValidDescId(1));
    EXPECT_FALSE(DesignDB::IsValidDescId(0));
    EXPECT_FALSE(DesignDB::IsValidDescId(-1));
}

}  // namespace
}  // namespace tolvan
