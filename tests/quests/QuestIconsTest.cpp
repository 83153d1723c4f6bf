// The icons that stand for quest objectives: the fixed icon of a kind, the icon of the desc
// the objective names (recipes followed to their result), the fallback and the cache of
// rendered icons.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "quests/conditions/ConditionStartProduction.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/conditions/SocialConditions.h"
#include "quests/records/DescListDesc.h"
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
// Used only as a scene group in a quest's location filter; this fixture registers no desc for it.
constexpr int32_t kHouse = 210019;
constexpr int32_t kList = 130999;

using MakeObjective = std::shared_ptr<Condition> (*)(int32_t target);

// An objective of class C about `target` (for the classes that name one).
template <class C>
std::shared_ptr<Condition> Objective(int32_t target) {
    // The target is set only for classes derived from CounterTargetCondition. The check is made at
    // compile time, so a class without a targetDescId can use the same template, and its target
    // argument is simply dropped.
    auto condition = std::make_shared<C>();
    if constexpr (std::is_base_of_v<CounterTargetCondition, C>) condition->targetDescId = target;
    return condition;
}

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
        // The recipe has no icon set here, and its result is one bread. That makes bread's icon
        // the proof that the recipe was followed.
        bake->result = {kBread, 1};
        db.Register(bake);
        auto meadow = std::make_shared<SceneGroupDesc>();
        meadow->id = kMeadow;
        meadow->descName("meadow");
        db.Register(meadow);
        // A desc that can be found but has neither an icon nor a model, for the case where nothing
        // can be drawn.
        auto list = std::make_shared<DescListDesc>();
        list->id = kList;
        list->descName("list");
        db.Register(list);
        // The cache is static and keyed by desc id. It is emptied before and after each test so
        // that an icon, or a remembered none, cannot decide the result of another test.
        QuestDescUtils::cachedSprites().clear();
    }
    void TearDown() override {
        QuestDescUtils::cachedSprites().clear();
        ShippedWindowTest::TearDown();
    }
    // The quest is built by value and never registered. Its name "quest" is what the fallback's
    // error message quotes.
    static QuestDesc Quest(MakeObjective make, int32_t target, std::vector<int32_t> shownIn = {}) {
        QuestDesc quest;
        quest.descName("quest");
        quest.conditions.push_back(make(target));
        quest.locationFilterSceneGroups = std::move(shownIn);
        return quest;
    }
    static std::shared_ptr<const UiSpritesMisc> Sprites() { return FrontEnd::Instance()->VisualDB().MiscSprites(); }
    static engine::SpriteRef BreadIcon() { return FrontEnd::Instance()->DesignDB().GetById<ItemDesc>(kBread)->Icon; }
};

TEST_F(QuestIconsTest, AnObjectiveShowsItsKindsIconElseTheIconOfWhatItNames) {
    // Must hold before the table below is built, because the table reads its expected icons
    // through this pointer.
    ASSERT_NE(Sprites(), nullptr);
    // The gift and talk rows name bread yet expect their kind's icon, so the kind wins over the
    // target. The produce and bring rows have no icon of their own kind and end at bread, and the
    // hidden objective gives none at all. The travel row has a real target, but kHouse in the
    // filter turns it into the door.
    const struct {
        const char* name;
        MakeObjective make;
        int32_t target;
        std::vector<int32_t> shownIn;
        engine::SpriteRef expected;
    } cases[] = {
        {"gift", &Objective<ConditionSendGift>, kBread, {}, Sprites()->QuestTypeGift},
        {"meet", &Objective<ConditionMeetPlayer>, 0, {}, Sprites()->QuestTypeAddFriend},
        {"harvest any", &Objective<ConditionInteraction>, 0, {}, Sprites()->QuestTypeInteractAny},
        {"talk", &Objective<ConditionDialogue>, kBread, {}, Sprites()->ExclamationMark},
        // A recipe shows what it makes.
        {"produce", &Objective<ConditionStartProduction>, kBake, {}, BreadIcon()},
        {"bring", &Objective<ConditionItemSilo>, kBread, {}, BreadIcon()},
        {"hidden", &Objective<ConditionVoid>, kBread, {}, nullptr},
        // Travelling in a quest of the house shows its door.
        {"travel in the house", &Objective<ConditionTravelTo>, kMeadow, {kMeadow, kHouse}, Sprites()->DoorIcon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 asks for the first objective, the only one each of these quests has.
        EXPECT_EQ(QuestDescUtils::GetQuestIcon(Quest(c.make, c.target, c.shownIn), 0), c.expected);
    }
}

// Two failures with different results: a target without a desc gives the exclamation mark, while a
// desc that cannot be drawn gives no sprite.
TEST_F(QuestIconsTest, WhatCannotBeShownFallsBackOnceAndIsRememberedAsNone) {
    testing::LogCapture log;
    EXPECT_EQ(QuestDescUtils::GetQuestIcon(Quest(&Objective<ConditionItemSilo>, 999999), 0), Sprites()->ExclamationMark);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Could not display quest icon for quest with name 'quest'; returning dummy sprite"));

    // A record with neither an icon nor a model: none, remembered.
    EXPECT_EQ(QuestDescUtils::GetQuestIcon(Quest(&Objective<ConditionCrafting>, kList), 0), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "Could not create icon for desc 'list' as type is NOT SpawnableObjectDesc"));
    // The entry exists although its sprite is null, which is how a failed attempt is told apart
    // from one never made.
    ASSERT_EQ(QuestDescUtils::cachedSprites().count(kList), 1u);
    int renders = 0;
    // The creator must not run, since kList already has an entry. If a null sprite counted as a
    // miss, renders would become 1 and the icon would be attempted again at each lookup.
    QuestDescUtils::GetCachedSpriteOrCreate(kList, [&renders] {
        ++renders;
        return engine::SpriteRef();
    });
    EXPECT_EQ(renders, 0);
}

TEST_F(QuestIconsTest, APortraitShowsTheFirstObjectivesItemAndDialogQuestsAreTold) {
    const QuestDesc bake = Quest(&Objective<ConditionItemSilo>, kBread);
    EXPECT_EQ(QuestUtils::GetQuestObjectiveIcon(bake, QuestUtils::Objective::HarvestableObject), BreadIcon());
    // A quest without a giver has no giver's face.
    EXPECT_EQ(QuestUtils::GetQuestObjectiveIcon(bake, QuestUtils::Objective::QuestGiverNPC), nullptr);
    EXPECT_FALSE(QuestUtils::IsDialogQuest(bake));
    // The dialogue is added as the second objective, after the bread, so the check has to look
    // past the first one.
    QuestDesc talk = bake;
    talk.conditions.push_back(Objective<ConditionDialogue>(0));
    EXPECT_TRUE(QuestUtils::IsDialogQuest(talk));
}

}  // namespace
}  // namespace tolvan
