#include "world/DesignDB.h"

#include <gtest/gtest.h>

#include "buildings/BuildingDesc.h"
#include "economy/CurrencyDesc.h"
#include "support/LogCapture.h"
#include "world/ExchangeableDesc.h"
#include "world/ItemDesc.h"
#include "world/SceneDesc.h"
#include "world/SceneGroupDesc.h"
#include "world/SpawnableObjectDesc.h"

namespace tolvan {
namespace {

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
    EXPECT_EQ(building, nullptr);
    EXPECT_TRUE(db.IsOfTypeById<CurrencyDesc>(50001));
    EXPECT_FALSE(db.IsOfTypeById<CurrencyDesc>(7));
}

TEST(DesignDB, RefusesRecordsThatNoLookupCouldFind) {
    tolvan::testing::LogCapture log;
    DesignDB db;
    db.Register(nullptr);
    db.Register(MakeDesc<ItemDesc>(0));
    db.Register(MakeDesc<ItemDesc>(-3));
    EXPECT_EQ(db.GetById(0), nullptr);
    EXPECT_EQ(db.GetById(-3), nullptr);
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 3u);
}

TEST(DesignDB, ValidDescIdsArePositive) {
    EXPECT_TRUE(DesignDB::IsValidDescId(1));
    EXPECT_FALSE(DesignDB::IsValidDescId(0));
    EXPECT_FALSE(DesignDB::IsValidDescId(-1));
}

TEST(DesignDB, ShippedRecordsLoadAndBadOnesAreSkipped) {
    testing::LogCapture log;
    DesignDB db;
    const int loaded = db.LoadRecords(nlohmann::json::parse(R"([
        {"kind": "SceneGroupDesc", "id": 210001, "name": "farm", "isExpedition": false},
        {"kind": "SceneDesc", "id": 60001, "SceneLevelName": "Farm"},
        {"kind": "SceneDesc", "id": "60002", "SceneLevelName": "Wrong id type"},
        {"kind": "SceneDesc", "id": 0, "SceneLevelName": "Invalid id"},
        {"kind": "NoSuchDesc", "id": 5},
        {"id": 6},
        42
    ])"));
    EXPECT_EQ(loaded, 2);
    ASSERT_NE(db.GetById<SceneDesc>(60001), nullptr);
    EXPECT_EQ(db.GetById<SceneDesc>(60001)->SceneLevelName, "Farm");
    ASSERT_NE(db.GetById<SceneGroupDesc>(210001), nullptr);
    EXPECT_EQ(db.GetById<SceneGroupDesc>(210001)->name, "farm");
    EXPECT_EQ(db.GetById(60002), nullptr);
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 5u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "unknown kind \"NoSuchDesc\""));

    EXPECT_EQ(db.LoadRecords(nlohmann::json::object()), 0);
}

TEST(DesignDB, RecordNumbersThatAreNoWholeInt32AreSkipped) {
    testing::LogCapture log;
    DesignDB db;
    const int loaded = db.LoadRecords(nlohmann::json::parse(R"([
        {"kind": "SceneDesc", "id": 4294967297, "SceneLevelName": "Wraps to 1"},
        {"kind": "SceneDesc", "id": -4294967294, "SceneLevelName": "Wraps to 2"},
        {"kind": "SceneDesc", "id": 3.5, "SceneLevelName": "Fraction"},
        {"kind": "SceneDesc", "id": 1e30, "SceneLevelName": "Huge"},
        {"kind": "SceneGroupDesc", "id": 210002, "levelRequirement": 1e30},
        {"kind": "SceneGroupDesc", "id": 210003, "levelRequirement": 7}
    ])"));

    EXPECT_EQ(loaded, 1);
    for (int32_t id : {1, 2, 3, 210002}) EXPECT_EQ(db.GetById(id), nullptr) << id;
    ASSERT_NE(db.GetById<SceneGroupDesc>(210003), nullptr);
    EXPECT_EQ(db.GetById<SceneGroupDesc>(210003)->levelRequirement, 7);
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 5u);
}

}  // namespace
}  // namespace tolvan
