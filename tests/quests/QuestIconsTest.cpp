// The icons that stand for quest objectives: the fixed icon of a kind, the icon of the desc
// the objective names (recipes followed to their result), the fallback and the cache of
// rendered icons.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "quests/records/QuestDesc.h"
#include "quests/ui/QuestDescUtils.h"
#include "quests/ui/QuestUtils.h"
#include "support/LogCapture.h"
#include "ui/ShippedWindowTest.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/visual/UiSpritesMisc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

constexpr int32_t kBread = 20101;
constexpr int32_t kBake = 70101;
constexpr int32_t kMeadow = 210077;

class QuestIconsTest : public testing::ShippedWindowTest {
protected:
    void SetUp() override {
        ShippedWindowTest::SetUp();
        if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto bread = std::make_shared<ItemDesc>();
        bread->id = kBread;
        bread->Icon = std::make_shared<engine::Sprite>();
        bread->Icon->name = "bread";
        db.Register(bread);
        auto bake = std::make_shared<RecipeDesc>();
        bake->id = kBake;
        bake->result = {kBread, 1};
        db.Register(bake);
        auto meadow = std::make_shared<SceneGroupDesc>();
        meadow->id = kMeadow;
        meadow->descName("meadow");
        db.Register(meadow);
        QuestDescUtils::cachedSprites().clear();
    }
    void TearDown() override {
        QuestDescUtils::cachedSprites().clear();
        ShippedWindowTest::TearDown();
    }
    static QuestDesc Quest(const char* type, int32_t target) {
        QuestDesc quest;
        quest.descName("quest");
        QuestConditionDesc condition;
        condition.type = type;
        condition.targetDescId = target;
        quest.conditions.push_back(condition);
        return quest;
    }
    static std::shared_ptr<const UiSpritesMisc> Sprites() { return FrontEnd::Instance()->VisualDB().MiscSprites(); }
    static engine::SpriteRef BreadIcon() { return FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(kBread)->Icon; }
};

TEST_F(QuestIconsTest, AnObjectiveShowsItsKindsIconElseTheIconOfWhatItNames) {
    ASSERT_NE(Sprites(), nullptr);
    const struct {
        const char* type;
        int32_t target;
        engine::SpriteRef expected;
    } cases[] = {
        {"SendGift", kBread, Sprites()->QuestTypeGift},
        {"MeetPlayer", 0, Sprites()->QuestTypeAddFriend},
        {"Interaction", 0, Sprites()->QuestTypeInteractAny},
        {"Dialogue", kBread, Sprites()->ExclamationMark},
        // A recipe shows what it makes.
        {"StartProduction", kBake, BreadIcon()},
        {"ItemSilo", kBread, BreadIcon()},
        {"Void", kBread, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(QuestDescUtils::GetQuestIcon(Quest(c.type, c.target), 0), c.expected);
    }
}

TEST_F(QuestIconsTest, WhatCannotBeShownFallsBackOnceAndIsRememberedAsNone) {
    testing::LogCapture log;
    EXPECT_EQ(QuestDescUtils::GetQuestIcon(Quest("ItemSilo", 999999), 0), Sprites()->ExclamationMark);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Could not display quest icon for quest with name 'quest'; returning dummy sprite"));

    EXPECT_EQ(QuestDescUtils::GetQuestIcon(Quest("TravelTo", kMeadow), 0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Could not create icon for desc 'meadow' as type is NOT SpawnableObjectDesc"));
    ASSERT_EQ(QuestDescUtils::cachedSprites().count(kMeadow), 1u);
    int renders = 0;
    QuestDescUtils::GetCachedSpriteOrCreate(kMeadow, [&renders] {
        ++renders;
        return engine::SpriteRef();
    });
    EXPECT_EQ(renders, 0);
}

TEST_F(QuestIconsTest, APortraitShowsTheFirstObjectivesItemAndDialogQuestsAreTold) {
    const QuestDesc bake = Quest("ItemSilo", kBread);
    EXPECT_EQ(QuestUtils::GetQuestObjectiveIcon(bake, QuestUtils::Objective::HarvestableObject), BreadIcon());
    // A quest without a giver has no giver's face.
    EXPECT_EQ(QuestUtils::GetQuestObjectiveIcon(bake, QuestUtils::Objective::QuestGiverNPC), nullptr);
    EXPECT_FALSE(QuestUtils::IsDialogQuest(bake));
    QuestDesc talk = bake;
    talk.conditions.push_back(Quest("Dialogue", 0).conditions.front());
    EXPECT_TRUE(QuestUtils::IsDialogQuest(talk));
}

}  // namespace
}  // namespace tolvan
