// Objective records: each class's kind, text key and quick help; how the design data names
// them; and the placeholder values they give the quest's texts, built once per quest.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "buildings/records/BuildingDesc.h"
#include "client/ClientTypes.h"
#include "core/loca/ResolverData.h"
#include "core/loca/StringPair.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "quests/conditions/BuildingConditions.h"
#include "quests/conditions/ConditionReachFriendLevel.h"
#include "quests/conditions/ConditionReachPlayerLevel.h"
#include "quests/conditions/ConditionStartProduction.h"
#include "quests/conditions/ConditionUpgradeTool.h"
#include "quests/conditions/FlowConditions.h"
#include "quests/conditions/ItemConditions.h"
#include "quests/conditions/OrderConditions.h"
#include "quests/conditions/SocialConditions.h"
#include "quests/records/ConditionObjectsInsideArea.h"
#include "quests/records/QuestDesc.h"
#include "support/CountedCondition.h"
#include "support/HundredPerLevelCurve.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/ToolDesc.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Fills the shared DesignDB once with a few small records, then checks objectives against them.
// Objectives are made directly, through Counted, or read from JSON by the type registry. For the
// text values they are placed in a QuestDesc, whose GetResolverData turns each one into key and
// value pairs ending in its position in the quest, and the tests read those pairs back by key. The
// database and the quick help hook are shared by the whole process, so a test that replaces the
// hook has to put it back.
constexpr int32_t kBread = 20911;
constexpr int32_t kRecipe = 290911;   // makes bread
constexpr int32_t kBakery = 230911;
constexpr int32_t kArea = 400911;
constexpr int32_t kMissing = 99911;
// The fixture registers only these two tools, both axes, which is why an objective that asks for a
// pickaxe finds no record.
constexpr int32_t kAxeLevel1 = 40911;
constexpr int32_t kAxeLevel2 = 40912;

// One row of the table of objective classes: how to make a default one and what it must then
// report about itself.
struct KindCase {
    const char* name;
    std::function<std::shared_ptr<Condition>()> make;
    ConditionTypes type;
    const char* key;
    QuickHelpSupport help;
};

// The class is given as the template argument, so the lambda needs no capture and every row has
// the same type. The name is passed as text as well, because it is compared with what ToString
// returns.
template <class C>
KindCase Kind(const char* name, ConditionTypes type, const char* key, QuickHelpSupport help) {
    return {name, [] { return std::make_shared<C>(); }, type, key, help};
}

class ConditionRecordsTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The records stay in the database for all the
    // tests here, so a test should not change them.
    static void SetUpTestSuite() {
        RegisterClientTypes();
        // FrontEnd is a single instance for the process, and another suite may have created it
        // already; it is created only when it is not there yet.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        auto bread = std::make_shared<ItemDesc>();
        bread->id = kBread;
        bread->locaName = "item.bread";
        bread->locaNamePlural = "item.bread.plural";
        db.Register(bread);
        auto recipe = std::make_shared<RecipeDesc>();
        recipe->id = kRecipe;
        recipe->locaName = "recipe.bread";
        // This result links the recipe to bread: an objective to produce the recipe takes its id
        // and name from the item made, not from the recipe.
        recipe->result = DescAmount(kBread, 1);
        db.Register(recipe);
        auto bakery = std::make_shared<BuildingDesc>();
        bakery->id = kBakery;
        bakery->locaName = "building.bakery";
        bakery->locaNamePlural = "building.bakery.plural";
        db.Register(bakery);
        // A plain ObjDesc with only a name set, and no locaName. The area's text value is taken
        // from this name.
        auto area = std::make_shared<ObjDesc>();
        area->id = kArea;
        area->name = "area.meadow_pen";
        db.Register(area);
        // The two axes differ only in id, level and text key, so the level decides which record is
        // meant.
        for (const auto& [id, level] : std::vector<std::pair<int32_t, int32_t>>{{kAxeLevel1, 1}, {kAxeLevel2, 2}}) {
            auto tool = std::make_shared<ToolDesc>();
            tool->id = id;
            tool->toolType = ToolType::AXE;
            tool->toolLevel = level;
            tool->locaName = "tool.axe." + std::to_string(level);
            db.Register(tool);
        }
        // The curve is the record behind the player level objective, whose conditiondescid is
        // expected to be the curve's id.
        db.Register(testing::HundredPerLevelCurve());
    }

    // Each objective's values under its own index, as one quest's texts see them.
    static const ResolverData& ValuesOf(const std::vector<std::shared_ptr<Condition>>& conditions) {
        // Keeps every quest made here alive until the process ends, since the function returns a
        // reference to data that belongs to the quest. Without it the reference would dangle as
        // soon as the function returned. Each call needs a new quest because a quest builds its
        // values only once.
        static std::vector<std::shared_ptr<QuestDesc>> kept;
        auto quest = std::make_shared<QuestDesc>();
        quest->conditions = conditions;
        kept.push_back(quest);
        return quest->GetResolverData();
    }
    static std::string Value(const ResolverData& data, const std::string& key) {
        const StringPair* pair = data.GetPair(key);
        return pair != nullptr ? pair->Value() : "<none>";
    }
    // Tells whether the value is itself a text key to be translated, as an area name is, or plain
    // text such as a count.
    static bool Localized(const ResolverData& data, const std::string& key) { return data.ShouldLocalize(key); }
};

using testing::Counted;

TEST_F(ConditionRecordsTest, EveryObjectiveClassHasItsKindTextKeyAndQuickHelp) {
    // A default-made object must already report all of this, with no design data read. The enum
    // name usually matches the class, but ConditionFriendAdd has the kind AddFriend. Classes
    // without a header text answer "N/A". A new objective class needs a row here to be covered.
    const KindCase cases[] = {
        Kind<ConditionAskForCargoHelp>("ConditionAskForCargoHelp", ConditionTypes::AskForCargoHelp, "quest_dialog.questitem.header.ask_for_cargo_help", QuickHelpSupport::Action),
        Kind<ConditionBuildingInteraction>("ConditionBuildingInteraction", ConditionTypes::BuildingInteraction, "quest_dialog.questitem.header.buildingInteraction", QuickHelpSupport::Action),
        Kind<ConditionBuildingOwned>("ConditionBuildingOwned", ConditionTypes::BuildingOwned, "quest_dialog.questitem.header.havebuildings", QuickHelpSupport::Action),
        Kind<ConditionBuildingUpgrade>("ConditionBuildingUpgrade", ConditionTypes::BuildingUpgrade, "quest_dialog.questitem.header.building_upgrade", QuickHelpSupport::Action),
        Kind<ConditionBuyProduct>("ConditionBuyProduct", ConditionTypes::BuyProduct, "quest_dialog.questitem.header.buy", QuickHelpSupport::None),
        Kind<ConditionCharacterModification>("ConditionCharacterModification", ConditionTypes::CharacterModification, "N/A", QuickHelpSupport::None),
        Kind<ConditionCollectProduction>("ConditionCollectProduction", ConditionTypes::CollectProduction, "quest_dialog.questitem.header.collect_production", QuickHelpSupport::Action),
        Kind<ConditionComboMinigame>("ConditionComboMinigame", ConditionTypes::ComboMinigame, "quest_dialog.questitem.header.combo_minigame", QuickHelpSupport::Action),
        Kind<ConditionCompleteCargoBoat>("ConditionCompleteCargoBoat", ConditionTypes::CompleteCargoBoat, "quest_dialog.questitem.header.complete_cargo_boat", QuickHelpSupport::Action),
        Kind<ConditionCompleteMapQuest>("ConditionCompleteMapQuest", ConditionTypes::CompleteMapQuest, "quest_dialog.questitem.header.complete_map_quest", QuickHelpSupport::Action),
        Kind<ConditionCompleteOrders>("ConditionCompleteOrders", ConditionTypes::CompleteOrders, "quest_dialog.questitem.header.complete_orders", QuickHelpSupport::Action),
        Kind<ConditionCompleteQuest>("ConditionCompleteQuest", ConditionTypes::CompleteQuest, "quest_dialog.questitem.header.talkto", QuickHelpSupport::NoAction),
        Kind<ConditionConstruct>("ConditionConstruct", ConditionTypes::Construct, "quest_dialog.questitem.header.construct", QuickHelpSupport::Action),
        Kind<ConditionConstructionSiteOwned>("ConditionConstructionSiteOwned", ConditionTypes::ConstructionSiteOwned, "quest_dialog.questitem.header.build", QuickHelpSupport::Action),
        Kind<ConditionCrafting>("ConditionCrafting", ConditionTypes::Crafting, "quest_dialog.questitem.header.crafting", QuickHelpSupport::Action),
        Kind<ConditionDialogue>("ConditionDialogue", ConditionTypes::Dialogue, "quest_dialog.questitem.header.start_dialogue", QuickHelpSupport::None),
        Kind<ConditionEnterArea>("ConditionEnterArea", ConditionTypes::EnterArea, "quest_dialog.questitem.header.enter_area", QuickHelpSupport::Action),
        Kind<ConditionFertilizeCrop>("ConditionFertilizeCrop", ConditionTypes::FertilizeCrop, "quest_dialog.questitem.header.fertilize_crop", QuickHelpSupport::Action),
        Kind<ConditionFillCargoCrate>("ConditionFillCargoCrate", ConditionTypes::FillCargoCrate, "quest_dialog.questitem.header.fill_cargo_crate", QuickHelpSupport::Action),
        Kind<ConditionFillFriendCargoCrate>("ConditionFillFriendCargoCrate", ConditionTypes::FillFriendCargoCrate, "quest_dialog.questitem.header.fill_friend_cargo_crate", QuickHelpSupport::Action),
        Kind<ConditionFindObjects>("ConditionFindObjects", ConditionTypes::FindObjects, "quest_dialog.questitem.header.find", QuickHelpSupport::None),
        Kind<ConditionFinishQuestTogether>("ConditionFinishQuestTogether", ConditionTypes::FinishQuestTogether, "quest_dialog.questitem.header.finishquesttogether", QuickHelpSupport::None),
        Kind<ConditionFriendAdd>("ConditionFriendAdd", ConditionTypes::AddFriend, "quest_dialog.questitem.header.addfriend", QuickHelpSupport::Action),
        Kind<ConditionFriendExpGained>("ConditionFriendExpGained", ConditionTypes::FriendExpGained, "quest_dialog.questitem.header.friendexp", QuickHelpSupport::None),
        Kind<ConditionGetOrderboardChest>("ConditionGetOrderboardChest", ConditionTypes::GetOrderboardChest, "quest_dialog.questitem.header.get_orderboard_chest", QuickHelpSupport::Action),
        Kind<ConditionHarvestTogether>("ConditionHarvestTogether", ConditionTypes::HarvestTogether, "quest_dialog.questitem.header.harvesttogether", QuickHelpSupport::None),
        Kind<ConditionInteraction>("ConditionInteraction", ConditionTypes::Interaction, "quest_dialog.questitem.header.harvest", QuickHelpSupport::Action),
        Kind<ConditionInviteFriendToZone>("ConditionInviteFriendToZone", ConditionTypes::InviteFriendToZone, "quest_dialog.questitem.header.invitefriendtozone", QuickHelpSupport::None),
        Kind<ConditionItemPickup>("ConditionItemPickup", ConditionTypes::ItemPickup, "quest_dialog.questitem.header.collect", QuickHelpSupport::Action),
        Kind<ConditionItemSilo>("ConditionItemSilo", ConditionTypes::ItemSilo, "quest_dialog.questitem.header.bring", QuickHelpSupport::Action),
        Kind<ConditionMeetPlayer>("ConditionMeetPlayer", ConditionTypes::MeetPlayer, "quest_dialog.questitem.header.meetplayer", QuickHelpSupport::None),
        Kind<ConditionObjectsInsideArea>("ConditionObjectsInsideArea", ConditionTypes::ObjectsInsideArea, "quest_dialog.questitem.header.bringtolocation", QuickHelpSupport::NoAction),
        Kind<ConditionPlaceDecoration>("ConditionPlaceDecoration", ConditionTypes::PlaceDecoration, "quest_place_decoration.questitem.header.start_place_decoration", QuickHelpSupport::Action),
        Kind<ConditionPlantSeed>("ConditionPlantSeed", ConditionTypes::PlantSeed, "quest_dialog.questitem.header.plant", QuickHelpSupport::Action),
        Kind<ConditionQuestClaim>("ConditionQuestClaim", ConditionTypes::QuestClaim, "quest_dialog.questitem.header.quest_claim", QuickHelpSupport::NoAction),
        Kind<ConditionReachFriendLevel>("ConditionReachFriendLevel", ConditionTypes::ReachFriendLevel, "quest_dialog.questitem.header.reach_friend_level", QuickHelpSupport::NoAction),
        Kind<ConditionReachPlayerLevel>("ConditionReachPlayerLevel", ConditionTypes::ReachPlayerLevel, "quest_dialog.questitem.header.reach_player_level", QuickHelpSupport::Action),
        Kind<ConditionSendGift>("ConditionSendGift", ConditionTypes::SendGift, "quest_dialog.questitem.header.send_gift", QuickHelpSupport::Action),
        Kind<ConditionSpendEnergy>("ConditionSpendEnergy", ConditionTypes::SpendEnergy, "quest_dialog.questitem.header.spend_energy", QuickHelpSupport::Action),
        Kind<ConditionStartProduction>("ConditionStartProduction", ConditionTypes::StartProduction, "quest_dialog.questitem.header.startproduction", QuickHelpSupport::Action),
        Kind<ConditionTextOnly>("ConditionTextOnly", ConditionTypes::TextOnly, "N/A", QuickHelpSupport::None),
        Kind<ConditionTravelTo>("ConditionTravelTo", ConditionTypes::TravelTo, "quest_dialog.questitem.header.travelto", QuickHelpSupport::Action),
        Kind<ConditionTreasureFinding>("ConditionTreasureFinding", ConditionTypes::TreasureFinding, "quest_dialog.questitem.header.findpet", QuickHelpSupport::NoAction),
        Kind<ConditionUnlockFarmExpansion>("ConditionUnlockFarmExpansion", ConditionTypes::UnlockFarmExpansion, "quest_dialog.questitem.header.unlockfarmexpansion", QuickHelpSupport::Action),
        Kind<ConditionUpgradeTool>("ConditionUpgradeTool", ConditionTypes::UpgradeTool, "quest_dialog.questitem.header.upgradetool", QuickHelpSupport::Action),
        Kind<ConditionUseEmote>("ConditionUseEmote", ConditionTypes::UseEmote, "quest_dialog.questitem.header.use_emote", QuickHelpSupport::None),
        Kind<ConditionUseFarmBuff>("ConditionUseFarmBuff", ConditionTypes::UseFarmBuff, "quest_dialog.questitem.header.use_farm_buff", QuickHelpSupport::Action),
        Kind<ConditionVoid>("ConditionVoid", ConditionTypes::Void, "N/A", QuickHelpSupport::NoAction),
    };
    // Each row makes its own object, and the checks are EXPECTs with the class name attached, so
    // one run lists every row that is wrong.
    for (const KindCase& c : cases) {
        const std::shared_ptr<Condition> condition = c.make();
        EXPECT_EQ(condition->conditionType, c.type) << c.name;
        EXPECT_EQ(condition->ObjectiveLocaKey(), c.key) << c.name;
        // Action and NoAction both count as supporting quick help; only None does not. The two are
        // told apart by whether ExecuteQuickHelp calls the installed action, which the next test
        // covers.
        EXPECT_EQ(condition->SupportsQuickHelp(), c.help != QuickHelpSupport::None) << c.name;
        // This is the same name that the design data gives in "$type", so a renamed class would no
        // longer match the records that refer to it.
        EXPECT_EQ(condition->ToString(), std::string("Tolvan.") + c.name) << c.name;
    }
}

TEST_F(ConditionRecordsTest, OnlyTheClassesWithAnActionAskTheQuickHelp) {
    std::vector<std::string> asked;
    // The action is a static member shared by all conditions, so the installed one is saved here
    // and put back before the checks.
    const auto installed = Condition::QuickHelpAction;
    // The lambda holds a reference to the local vector, so it must not stay installed after this
    // test returns.
    Condition::QuickHelpAction = [&](const Condition& condition) { asked.push_back(condition.ToString()); };
    // The four calls cover the three kinds of support: ConditionItemSilo and ConditionTravelTo
    // have an action, ConditionVoid is NoAction and ConditionBuyProduct is None. Only the first
    // two may reach the hook, in the order of the calls.
    ConditionItemSilo().ExecuteQuickHelp();
    ConditionVoid().ExecuteQuickHelp();
    ConditionBuyProduct().ExecuteQuickHelp();
    ConditionTravelTo().ExecuteQuickHelp();
    Condition::QuickHelpAction = installed;
    EXPECT_EQ(asked, (std::vector<std::string>{"Tolvan.ConditionItemSilo", "Tolvan.ConditionTravelTo"}));
}

TEST_F(ConditionRecordsTest, TheDesignDataNamesEachObjectivesClass) {
    QuestDesc quest;
    engine::ReadContext context;
    // The JSON library turns a braced list of pairs that start with a string into an object and
    // other lists into arrays, so the conditions become an array of objects and {210001} an array
    // with one number. "$type" picks the class to create for each entry, and the remaining keys
    // fill its fields.
    engine::TypeRegistry::Of<QuestDesc>().ReadFields(
        &quest,
        nlohmann::json{{"conditions",
                        {{{"$type", "Tolvan.ConditionItemSilo"}, {"targetDescId", kBread}, {"targetCount", 4}},
                         {{"$type", "Tolvan.ConditionObjectsInsideArea"},
                          {"objectDescId", kBread},
                          {"areaDescId", kArea},
                          {"targetCount", 2},
                          {"conditionLoca", "quest.pen.bring"}},
                         {{"$type", "Tolvan.ConditionUpgradeTool"}, {"toolType", 2}, {"targetLevel", 3}},
                         {{"$type", "Tolvan.ItemDesc"}}}},
                       {"outroDialogDescId", 88911},
                       {"questLabel", 2},
                       {"locationFilterSceneGroups", {210001}}},
        context);
    // The size must be asserted first because the entries are then read by index. Four records
    // give four entries, the unusable one included.
    ASSERT_EQ(quest.conditions.size(), 4u);
    // The list holds base pointers, so the cast shows that the reader made the named class and not
    // a plain Condition. On a null entry or another class it gives null, and the ASSERT stops
    // before the fields are read.
    const auto* goods = dynamic_cast<const ConditionItemSilo*>(quest.conditions[0].get());
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->targetDescId, kBread);
    EXPECT_EQ(goods->targetCount, 4);
    const auto* inside = dynamic_cast<const ConditionObjectsInsideArea*>(quest.conditions[1].get());
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->areaDescId, kArea);
    // The record above has no field for its kind, so the value set when the object was made must
    // survive the reading.
    EXPECT_EQ(inside->conditionType, ConditionTypes::ObjectsInsideArea) << "a record that leaves its kind out keeps its own";
    EXPECT_EQ(inside->conditionLoca, "quest.pen.bring");
    const auto* tool = dynamic_cast<const ConditionUpgradeTool*>(quest.conditions[2].get());
    ASSERT_NE(tool, nullptr);
    // Enums are plain numbers in the data: toolType 2 reads as AXE.
    EXPECT_EQ(tool->toolType, ToolType::AXE);
    // The entry keeps its place as a null pointer instead of being dropped, so code that walks
    // conditions has to allow for null.
    EXPECT_EQ(quest.conditions[3], nullptr) << "a record that is no objective leaves an empty entry";
    EXPECT_EQ(quest.outroDialogDescId, 88911);
    EXPECT_EQ(quest.questLabel, QuestTypeLabel::ChallengeQuestLabel);
    EXPECT_EQ(quest.locationFilterSceneGroups, std::vector<int32_t>{210001});
    // Only the silo objective asks for goods to be handed in. The area objective also names bread,
    // with a count of 2, but adds nothing: the result is one entry of 4, not 6. The null entry is
    // passed over.
    EXPECT_EQ(quest.GetRequiredItems(), std::vector<DescAmount>{DescAmount(kBread, 4)});
}

TEST_F(ConditionRecordsTest, ObjectivesNameTheirTargetInTheNumberTheyAskFor) {
    // The expected descId and name are text, as the values are. A count of 1 takes the singular
    // name and larger ones the plural. A missing item still gives its id but no name, while a
    // missing production gives neither. A production in a building keeps the singular even for 3,
    // because there the name is that of the building.
    const struct {
        const char* what;
        std::shared_ptr<Condition> condition;
        const char* descId;
        const char* name;
    } cases[] = {
        {"one item", Counted<ConditionItemPickup>(kBread, 1), "20911", "item.bread"},
        {"two items", Counted<ConditionItemPickup>(kBread, 2), "20911", "item.bread.plural"},
        {"a missing target", Counted<ConditionItemPickup>(kMissing, 2), "99911", "<none>"},
        {"a recipe's production", Counted<ConditionStartProduction>(kRecipe, 3), "20911", "item.bread.plural"},
        {"a building's production", Counted<ConditionStartProduction>(kBakery, 3), "230911", "building.bakery"},
        {"a missing production", Counted<ConditionStartProduction>(kMissing, 3), "<none>", "<none>"},
        {"buildings owned", Counted<ConditionBuildingOwned>(kBakery, 3), "230911", "building.bakery.plural"},
    };
    // Each case is placed in a quest of its own, so its keys always end in 0.
    for (const auto& c : cases) {
        const ResolverData& data = ValuesOf({c.condition});
        // The expected count is read from the objective itself, so the cases need not repeat the
        // number they were made with.
        EXPECT_EQ(Value(data, "conditioncount0"), std::to_string(TargetCountOf(c.condition.get()))) << c.what;
        EXPECT_EQ(Value(data, "conditiondescid0"), c.descId) << c.what;
        EXPECT_EQ(Value(data, "conditionname0"), c.name) << c.what;
        // Keys carry the position even when the quest has a single objective, so a text must
        // always write the number.
        EXPECT_EQ(Value(data, "conditioncount"), "<none>") << c.what << ": never without the index";
    }
}

// Five objectives share one quest here, and the number at the end of each key is the position in
// the list passed to ValuesOf: 0 for the player level up to 4 for the area.
TEST_F(ConditionRecordsTest, LevelToolAndAreaObjectivesAddTheirOwnValues) {
    auto playerLevel = std::make_shared<ConditionReachPlayerLevel>();
    playerLevel->targetLevel = 7;
    auto friendLevel = std::make_shared<ConditionReachFriendLevel>();
    friendLevel->targetLevel = 4;
    auto axe = std::make_shared<ConditionUpgradeTool>();
    axe->toolType = ToolType::AXE;
    axe->targetLevel = 3;
    // No pickaxe is registered, so this objective finds no tool record. It still gives its
    // targetlevel of 3, as that number comes from the objective, but it has no conditiondescid.
    auto noTool = std::make_shared<ConditionUpgradeTool>();
    noTool->toolType = ToolType::PICKAXE;
    noTool->targetLevel = 3;
    auto inside = std::make_shared<ConditionObjectsInsideArea>();
    inside->objectDescId = kBread;
    inside->areaDescId = kArea;
    inside->targetCount = 2;
    const ResolverData& data = ValuesOf({playerLevel, friendLevel, axe, noTool, inside});

    EXPECT_EQ(Value(data, "targetlevel0"), "7");
    // A level objective has no item as its target. The player level points to the level curve
    // registered by the fixture, while the friend level gives no id at all.
    EXPECT_EQ(Value(data, "conditiondescid0"), std::to_string(testing::HundredPerLevelCurve()->id));
    EXPECT_EQ(Value(data, "targetlevel1"), "4");
    EXPECT_EQ(Value(data, "conditiondescid1"), "<none>");
    EXPECT_EQ(Value(data, "targetlevel2"), "3");
    EXPECT_EQ(Value(data, "targetlevel3"), "3");
    EXPECT_EQ(Value(data, "conditiondescid3"), "<none>");
    // The object to bring is named like any other target, in the plural for a count of 2; the area
    // comes on top under its own key.
    EXPECT_EQ(Value(data, "conditionname4"), "item.bread.plural");
    EXPECT_EQ(Value(data, "areaname4"), "area.meadow_pen");
    // The area's value is a text key, so it is marked for translation. The count is a finished
    // number and must not be looked up.
    EXPECT_TRUE(Localized(data, "areaname4"));
    EXPECT_FALSE(Localized(data, "conditioncount4"));
}

TEST_F(ConditionRecordsTest, AQuestsValuesAreBuiltOnceAndEachCallDropsWhatCallersAttached) {
    auto quest = std::make_shared<QuestDesc>();
    // Both objectives want the same item, once and twice. Their names differ only through the
    // count, so mixed-up positions would show.
    quest->conditions = {Counted<ConditionItemPickup>(kBread, 1), Counted<ConditionItemPickup>(kBread, 2)};
    quest->rewards = {DescAmount(kBread, 5)};
    // A pair written in the quest's own data; it has to appear beside the generated ones.
    quest->dialogData.Data = {StringPair("npcname", "npc.miller")};
    ResolverData& first = quest->GetResolverData();
    // Holding a second pointer keeps the first set of values alive, so the comparison after the
    // second call cannot be fooled by a new object at the same address.
    const std::shared_ptr<ResolverData> built = quest->dynamicDialogData;
    // Stands for a caller that adds values for one text. They must be gone after the next
    // GetResolverData, or they would leak into the texts of later callers.
    first.Attach(std::make_shared<ResolverData>(std::vector<StringPair>{StringPair("extra", "1", false)}));
    ResolverData& second = quest->GetResolverData();
    // Both calls return the same object, so a reference from an earlier call sees its attached
    // values vanish when anyone asks again. Callers should attach after their own call and use the
    // data before the next one.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(quest->dynamicDialogData, built) << "built on the first call only";
    EXPECT_EQ(Value(second, "extra"), "<none>");
    EXPECT_EQ(Value(second, "npcname"), "npc.miller");
    EXPECT_EQ(Value(second, "conditionname0"), "item.bread");
    EXPECT_EQ(Value(second, "conditionname1"), "item.bread.plural");
    // Rewards are numbered from 0 separately from the objectives. Their name stays in the singular
    // even though the count is 5.
    EXPECT_EQ(Value(second, "rewardname0"), "item.bread");
    EXPECT_EQ(Value(second, "rewardcount0"), "5");
    // Duplicate keys would leave it to the lookup which value wins. Sorting puts equal keys next
    // to each other, and adjacent_find then returns the end only when no neighbours are equal;
    // without the sort it would miss duplicates that lie apart.
    std::vector<std::string> keys;
    for (const StringPair& pair : built->Data) keys.push_back(pair.Key);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "each key once";
}

}  // namespace
}  // namespace tolvan
