// Sub-tasks: the factory's kind for every objective class, the counter rules, goods that
// follow the stock, the two skip prices, and the two kinds that report to the server what
// only the client sees, until the scene changes or their quest record is dropped.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "core/events/EventBus.h"
#include "economy/records/CurrencyDesc.h"
#include "engine/scene/GameObject.h"
#include "production/Storage.h"
#include "protocol/BuildingInteractionQuestConditionRequestModule.h"
#include "protocol/DialogueConditionRequestModule.h"
#include "quests/Quest.h"
#include "quests/subtasks/SubTaskBuildingInteraction.h"
#include "quests/subtasks/SubTaskDialogue.h"
#include "quests/subtasks/SubTaskFactory.h"
#include "quests/subtasks/SubTaskItemPickup.h"
#include "quests/subtasks/SubTaskItemSilo.h"
#include "quests/subtasks/SubTaskKinds.h"
#include "quests/subtasks/SubTaskStartProduction.h"
#include "support/CountedCondition.h"
#include "support/LogCapture.h"
#include "support/RecordingModuleSender.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/views/ObjView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Builds sub-tasks from counted conditions and drives them in three ways: by setting their
// progress, by changing the shared item stock, and by posting events on the game's bus. The suite
// registers its descriptors once in the shared DesignDB, while each case has its own recording
// sender, from which the messages of the reporting kinds are read back by type. The stock, the
// installed sender and the building object live outside the fixture, so teardown has to undo them
// or they would carry over into the next case.
constexpr int32_t kItem = 20901;       // replacement cost 2.4
constexpr int32_t kFlour = 20902;      // replacement cost 1.2
constexpr int32_t kRecipe = 290901;    // 2 flour: 2.4 a production
// Not registered in the DesignDB here: it serves as the descriptor id of the building view and as
// a production target that is no recipe.
constexpr int32_t kMill = 230901;
constexpr int32_t kDialog = 88901;
constexpr int32_t kQuest = 81901;
// Differs from kQuest only in its registered quest type, so a difference in behaviour between the
// two comes from that type.
constexpr int32_t kTutorialQuest = 81902;

// One row of the factory table. The std::function members hide the condition and sub-task classes,
// so rows built from different template arguments fit in one array.
struct KindCase {
    const char* condition;
    std::function<std::shared_ptr<Condition>()> make;
    // Tests by dynamic_cast, so a class derived from the expected kind would match too.
    std::function<bool(const ISubTask*)> isKind;
    // Whether the sub-task must implement ISubTaskCounterTarget; false means it must not.
    bool exposesTarget;
    // Whether the sub-task must implement ISubTaskItem; false means it must not.
    bool item;
};

// Fixes both classes at compile time, so neither lambda captures anything. The name is kept as a
// bare pointer, which is why callers pass string literals.
template <class C, class S>
KindCase Kind(const char* name, bool exposesTarget, bool item) {
    // C needs a default constructor, and its shared_ptr converts to one of the base Condition on
    // return.
    return {name, [] { return std::make_shared<C>(); },
            [](const ISubTask* subTask) { return dynamic_cast<const S*>(subTask) != nullptr; }, exposesTarget, item};
}

using testing::Counted;

class SubTasksTest : public ::testing::Test {
protected:
    // gtest runs this once before the first case, so the descriptors are shared by the whole suite
    // and no case should change them.
    static void SetUpTestSuite() {
        RegisterClientTypes();
        // The front end is one per process and another suite may have created it already, so it is
        // made only when absent.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        // The prices are deliberately not whole numbers in the table: 2.4 and 1.2 make it visible
        // where a skip price is rounded.
        for (const auto& [id, cost] : std::vector<std::pair<int32_t, float>>{{kItem, 2.4f}, {kFlour, 1.2f}}) {
            auto item = std::make_shared<ItemDesc>();
            item->id = id;
            item->replacementCost = cost;
            db.Register(item);
        }
        auto recipe = std::make_shared<RecipeDesc>();
        recipe->id = kRecipe;
        recipe->result = DescAmount(kItem, 1);
        recipe->ingredients = {DescAmount(kFlour, 2)};
        db.Register(recipe);
        // Sub-tasks are handed a quest id and not a descriptor, so the type that sets a tutorial
        // apart has to be found under that id.
        for (const auto& [id, type] : std::vector<std::pair<int32_t, QuestTypes>>{{kQuest, QuestTypes::NPC},
                                                                                 {kTutorialQuest, QuestTypes::Tutorial}}) {
            auto quest = std::make_shared<QuestDesc>();
            quest->id = id;
            quest->questType = type;
            db.Register(quest);
        }
    }
    // Installs the address of a fixture member, so it must be uninstalled before the fixture is
    // destroyed.
    void SetUp() override { ModuleSender::Install(&sender); }
    void TearDown() override {
        ModuleSender::Uninstall(&sender);
        // Game::Items() outlives the fixture; an empty stock is put in place of whatever the case
        // left there.
        Game::Items().Update({}, 0, 0);
        // The view belongs to an engine object and not to the fixture, so it is destroyed by hand,
        // and only if a case asked for one.
        if (building != nullptr) engine::Object::DestroyImmediate(building->gameObject());
    }

    // Creates the view on the first call and relabels the same one afterwards. A pointer from an
    // earlier call therefore shows the newest ids, so post the event before asking for the next
    // building.
    ObjView* Building(int32_t descId, int32_t objectId) {
        if (building == nullptr) building = engine::GameObject::Create("Building")->AddComponent<ObjView>();
        // A new descriptor is made for each call, so relabelling the view does not alter a
        // descriptor handed out earlier.
        auto desc = std::make_shared<ObjDesc>();
        desc->id = descId;
        building->ObjDesc = desc;
        building->ObjectId = objectId;
        return building;
    }
    // Cases count messages straight after this call without running a frame, so they rely on the
    // bus delivering within Post.
    void Interact(ObjView* view) { Game::EventBus().Post<TolvanEvent::InteractWithBuilding>(engine::Handle<ObjView>(view)); }
    // Counts from the start of the case, since nothing clears the sender in between: a second
    // interaction adds to the first one's total.
    std::size_t InteractionsSent() const {
        return sender.Sent<protocol::BuildingInteractionQuestConditionRequestModule>().size();
    }
    std::size_t DialoguesSent() const { return sender.Sent<protocol::DialogueConditionRequestModule>().size(); }

    // gtest builds a new fixture for each case, so the recorded messages start out empty.
    testing::RecordingModuleSender sender;
    // Null until Building() is first called, and checked for that in teardown.
    ObjView* building = nullptr;
};

TEST_F(SubTasksTest, TheFactoryMakesTheKindOfEveryObjectiveClass) {
    // In each row the flags after the name say whether the sub-task exposes a counter target and
    // whether it exposes an item. The two are independent: CompleteQuest, for instance, has a
    // target but no item.
    const KindCase cases[] = {
        Kind<ConditionItemSilo, SubTaskItemSilo>("ItemSilo", false, false),
        Kind<ConditionBuildingOwned, SubTaskBuildingOwned>("BuildingOwned", true, true),
        Kind<ConditionPlantSeed, SubTaskPlantSeed>("PlantSeed", true, true),
        Kind<ConditionStartProduction, SubTaskStartProduction>("StartProduction", true, true),
        Kind<ConditionItemPickup, SubTaskItemPickup>("ItemPickup", true, true),
        Kind<ConditionInteraction, SubTaskInteraction>("Interaction", false, false),
        Kind<ConditionTreasureFinding, SubTaskTreasureFinding>("TreasureFinding", false, false),
        Kind<ConditionFindObjects, SubTaskFindObjects>("FindObjects", false, false),
        Kind<ConditionConstruct, SubTaskConstruct>("Construct", false, false),
        Kind<ConditionCompleteQuest, SubTaskCompleteQuest>("CompleteQuest", true, false),
        Kind<ConditionTextOnly, SubTaskTextOnly>("TextOnly", false, false),
        Kind<ConditionVoid, SubTaskVoid>("Void", false, false),
        Kind<ConditionTravelTo, SubTaskTravelTo>("TravelTo", false, false),
        Kind<ConditionBuyProduct, SubTaskBuyProduct>("BuyProduct", true, true),
        Kind<ConditionBuildingInteraction, SubTaskBuildingInteraction>("BuildingInteraction", true, false),
        Kind<ConditionConstructionSiteOwned, SubTaskConstructionSiteOwned>("ConstructionSiteOwned", true, true),
        Kind<ConditionCharacterModification, SubTaskCharacterModification>("CharacterModification", false, false),
        Kind<ConditionUseEmote, SubTaskUseEmote>("UseEmote", false, false),
        Kind<ConditionMeetPlayer, SubTaskMeetPlayer>("MeetPlayer", false, false),
        Kind<ConditionComboMinigame, SubTaskComboMinigame>("ComboMinigame", false, false),
        Kind<ConditionReachFriendLevel, SubTaskReachFriendLevel>("ReachFriendLevel", false, false),
        Kind<ConditionFriendAdd, SubTaskFriendAdd>("FriendAdd", false, false),
        Kind<ConditionHarvestTogether, SubTaskHarvestTogether>("HarvestTogether", false, false),
        Kind<ConditionFriendExpGained, SubTaskFriendExpGained>("FriendExpGained", false, false),
        Kind<ConditionInviteFriendToZone, SubTaskInviteFriendToZone>("InviteFriendToZone", false, false),
        Kind<ConditionFinishQuestTogether, SubTaskFinishQuestTogether>("FinishQuestTogether", false, false),
        Kind<ConditionCrafting, SubTaskFinishCrafting>("Crafting", true, true),
        Kind<ConditionUpgradeTool, SubTaskUpgradeTool>("UpgradeTool", false, false),
        Kind<ConditionReachPlayerLevel, SubTaskReachPlayerLevel>("ReachPlayerLevel", false, false),
        Kind<ConditionQuestClaim, SubTaskQuestClaim>("QuestClaim", true, true),
        Kind<ConditionCompleteOrders, SubTaskCompleteOrders>("CompleteOrders", true, true),
        Kind<ConditionSendGift, SubTaskSendGift>("SendGift", false, false),
        Kind<ConditionFertilizeCrop, SubTaskFertilizeCrop>("FertilizeCrop", false, false),
        Kind<ConditionUnlockFarmExpansion, SubTaskUnlockFarmExpansion>("UnlockFarmExpansion", true, true),
        Kind<ConditionFillCargoCrate, SubTaskFillCargoCrate>("FillCargoCrate", false, false),
        Kind<ConditionCompleteCargoBoat, SubTaskCompleteCargoBoat>("CompleteCargoBoat", false, false),
        Kind<ConditionObjectsInsideArea, SubTaskObjectsInsideArea>("ObjectsInsideArea", false, false),
        Kind<ConditionAskForCargoHelp, SubTaskAskForCargoHelp>("AskForCargoHelp", false, false),
        Kind<ConditionFillFriendCargoCrate, SubTaskFillFriendCargoCrate>("FillFriendCargoCrate", false, false),
        Kind<ConditionCollectProduction, SubTaskCollectProduction>("CollectProduction", false, false),
        Kind<ConditionSpendEnergy, SubTaskSpendEnergy>("SpendEnergy", false, false),
        Kind<ConditionCompleteMapQuest, SubTaskCompleteMapQuest>("CompleteMapQuest", false, false),
        Kind<ConditionGetOrderboardChest, SubTaskGetOrderboardChest>("GetOrderboardChest", true, true),
        Kind<ConditionUseFarmBuff, SubTaskUseFarmBuff>("UseFarmBuff", true, true),
        Kind<ConditionDialogue, SubTaskDialogue>("Dialogue", true, false),
        Kind<ConditionBuildingUpgrade, SubTaskBuildingUpgrade>("BuildingUpgrade", false, false),
        Kind<ConditionEnterArea, SubTaskEnterArea>("EnterArea", false, false),
        Kind<ConditionPlaceDecoration, SubTaskPlaceDecoration>("PlaceDecoration", true, false),
    };
    for (const KindCase& c : cases) {
        // The sub-task is destroyed at the end of its round, so kinds that listen for events do
        // not pile up over the table.
        const std::unique_ptr<ISubTask> subTask = SubTaskFactory::CreateSubTask(c.make(), 1, kQuest);
        // Stops at a missing sub-task, because dynamic_cast on null gives null and the interface
        // checks below would then agree with rows whose flags are false.
        ASSERT_NE(subTask, nullptr) << c.condition;
        EXPECT_TRUE(c.isKind(subTask.get())) << c.condition;
        // Compared with the flag instead of merely expected, so an interface that turns up where
        // the row says false fails as well.
        EXPECT_EQ(dynamic_cast<const ISubTaskCounterTarget*>(subTask.get()) != nullptr, c.exposesTarget) << c.condition;
        EXPECT_EQ(dynamic_cast<const ISubTaskItem*>(subTask.get()) != nullptr, c.item) << c.condition;
    }
}

TEST_F(SubTasksTest, NoObjectiveMakesNoSubTaskAndSaysSo) {
    testing::LogCapture log;
    EXPECT_EQ(SubTaskFactory::CreateSubTask(nullptr, 1, kQuest), nullptr);
    // Comparing the whole list proves there is exactly one error. Its text ends after the space
    // because a null objective has no name to add.
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{"[SubTaskFactory] Could not create subTask instance for condition "});
}

TEST_F(SubTasksTest, ACounterIsCompleteAtItsTargetAndPartlyDoneAboveZero) {
    // Completion is counter >= target, and partly done is counter > 0. So 0 of 0 is complete but
    // not partly done, -1 of 2 is neither, and 5 of 2 is both.
    const struct {
        int32_t target;
        int32_t counter;
        bool completed;
        bool partly;
    } cases[] = {{0, 0, true, false}, {2, 0, false, false}, {2, -1, false, false}, {2, 1, false, true},
                 {2, 2, true, true},  {2, 5, true, true},   {1, 1, true, true}};
    for (const auto& c : cases) {
        SubTaskFindObjects subTask(Counted<ConditionFindObjects>(kItem, c.target));
        subTask.SetProgress(c.counter);
        EXPECT_EQ(subTask.IsCompleted(), c.completed) << c.target << "/" << c.counter;
        EXPECT_EQ(subTask.IsPartiallyDone(), c.partly) << c.target << "/" << c.counter;
        // The counter reads back as it was set, without clamping: 5 of 2 stays 5 and -1 stays -1.
        EXPECT_EQ(subTask.GetCompletedAmount(), c.counter);
        EXPECT_EQ(subTask.GetTargetAmount(), c.target);
    }
}

TEST_F(SubTasksTest, GoodsFollowTheStockAndIgnoreTheServersCounter) {
    // Made before the stock changes, so the later checks show that it follows updates and does not
    // just take a count at construction.
    SubTaskItemSilo goods(Counted<ConditionItemSilo>(kItem, 2));
    // 9 would be well past the target of 2, yet the objective stays untouched because the stock
    // holds none of the item.
    goods.SetProgress(9);
    EXPECT_FALSE(goods.IsCompleted());
    EXPECT_FALSE(goods.IsPartiallyDone());
    Game::Items().Update({{kItem, 1}}, 50, 0);
    EXPECT_TRUE(goods.IsPartiallyDone());
    EXPECT_FALSE(goods.IsCompleted());
    Game::Items().Update({{kItem, 2}}, 50, 0);
    EXPECT_TRUE(goods.IsCompleted());
    // The 2 is the amount in stock; the 9 set above does not show through.
    EXPECT_EQ(goods.GetProgress(), 2);
    Game::Items().Update({{kItem, 1}}, 50, 0);
    EXPECT_FALSE(goods.IsCompleted()) << "spending the goods opens the objective again";

    // The recipe is registered, so its zero comes from the kind of descriptor and not from an
    // unknown id.
    SubTaskItemSilo recipeGoods(Counted<ConditionItemSilo>(kRecipe, 1));
    EXPECT_EQ(recipeGoods.GetProgress(), 0) << "neither currency, item nor energy";
}

TEST_F(SubTasksTest, SkipsArePricedFromTheMissingWork) {
    SubTaskItemPickup pickup(Counted<ConditionItemPickup>(kItem, 5));
    pickup.SetProgress(2);
    EXPECT_TRUE(pickup.CanBeSkipped());
    EXPECT_EQ(pickup.GetSkipCost(), 8) << "3 missing at 2.4: 7.2 rounded up";
    // Two past the target: 5 - 7 is -2, which must give a price of 0 and not a negative one.
    pickup.SetProgress(7);
    EXPECT_EQ(pickup.GetSkipCost(), 0) << "nothing is missing past the target";

    // Here the rounding comes before the multiplication: 2 flour at 1.2 make 2.4, rounded up to 3,
    // times 3 missing is 9. Rounding only the total, as the pickup does, would turn 7.2 into 8.
    SubTaskStartProduction production(Counted<ConditionStartProduction>(kRecipe, 4));
    production.SetProgress(1);
    EXPECT_TRUE(production.CanBeSkipped());
    EXPECT_EQ(production.GetSkipCost(), 9) << "one production costs 2.4, rounded up to 3, times 3";
    // The target is a building id, which names no recipe whose ingredients could be priced.
    SubTaskStartProduction atBuilding(Counted<ConditionStartProduction>(kMill, 4));
    EXPECT_FALSE(atBuilding.CanBeSkipped());
    // The item has a replacement cost, so it is the kind of objective that rules out the skip and
    // not a missing price.
    EXPECT_FALSE(SubTaskFindObjects(Counted<ConditionFindObjects>(kItem, 1)).CanBeSkipped());
}

TEST_F(SubTasksTest, BuildingInteractionsAreReportedWhileTheObjectiveIsOpenExceptForTutorials) {
    // Both sub-tasks want the same building and the same count and differ only in their quest, so
    // one matching interaction yields two messages.
    SubTaskBuildingInteraction open(Counted<ConditionBuildingInteraction>(kMill, 2), kQuest);
    SubTaskBuildingInteraction tutorial(Counted<ConditionBuildingInteraction>(kMill, 2), kTutorialQuest);
    Interact(Building(kMill + 1, 501));
    EXPECT_EQ(InteractionsSent(), 0u) << "a building of another kind";
    Interact(Building(kMill, 502));
    // ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(InteractionsSent(), 2u);
    // The message carries the id of the building instance, 502, not the descriptor id the
    // objective matched on.
    EXPECT_EQ(sender.Sent<protocol::BuildingInteractionQuestConditionRequestModule>()[0]->objId, 502);
    // Plays the server's part by moving both counters to the target. The next interaction then
    // adds one message, from the tutorial, to the two already sent.
    open.SetProgress(2);
    tutorial.SetProgress(2);
    Interact(Building(kMill, 502));
    EXPECT_EQ(InteractionsSent(), 3u) << "only the tutorial goes on after the target";
}

TEST_F(SubTasksTest, DialogueEndsAreReportedByEveryListeningRecordEvenWhenComplete) {
    SubTaskDialogue first(Counted<ConditionDialogue>(kDialog, 1), kQuest);
    SubTaskDialogue second(Counted<ConditionDialogue>(kDialog, 1), kQuest);
    // Completes the first record at 1 of 1. It still reports, so the matching dialogue below gives
    // two messages and not one; building interactions stop at this point for an ordinary quest.
    first.SetProgress(1);
    // Another dialogue's id, which neither record is waiting for.
    Game::EventBus().Post<TolvanEvent::DialogueUiClosed>(kDialog + 1);
    EXPECT_EQ(DialoguesSent(), 0u);
    Game::EventBus().Post<TolvanEvent::DialogueUiClosed>(kDialog);
    ASSERT_EQ(DialoguesSent(), 2u);
    // The message names the quest, not the dialogue that closed.
    EXPECT_EQ(sender.Sent<protocol::DialogueConditionRequestModule>()[0]->descId, kQuest);
}

TEST_F(SubTasksTest, ReportingEndsWithTheSceneOrWithTheRecord) {
    auto dialogue = std::make_unique<SubTaskDialogue>(Counted<ConditionDialogue>(kDialog, 1), kQuest);
    SubTaskBuildingInteraction interaction(Counted<ConditionBuildingInteraction>(kMill, 1), kQuest);
    auto quest = std::make_shared<QuestDesc>();
    // Given straight to the Quest below and not registered, so the shared descriptor with the same
    // id stays as it was.
    quest->id = kQuest;
    // The same dialogue as the free-standing sub-task, so a record that still listened would add a
    // second message.
    quest->conditions = {Counted<ConditionDialogue>(kDialog, 1)};
    auto record = std::make_unique<Quest>(1, quest, 0);
    // Dropped before the event is posted. The one message counted below then comes from the
    // free-standing sub-task alone.
    record.reset();
    Game::EventBus().Post<TolvanEvent::DialogueUiClosed>(kDialog);
    EXPECT_EQ(DialoguesSent(), 1u) << "a dropped record no longer reports";

    // Both sub-tasks stay alive through the scene change, so the silence that follows is due to
    // the event and not to their destruction.
    Game::EventBus().Post<TolvanEvent::OnSceneChange>();
    Game::EventBus().Post<TolvanEvent::DialogueUiClosed>(kDialog);
    Interact(Building(kMill, 503));
    EXPECT_EQ(DialoguesSent(), 1u);
    EXPECT_EQ(InteractionsSent(), 0u);
    // The scene change ends only the reporting: 1 of 1 still completes the objective.
    interaction.SetProgress(1);
    EXPECT_TRUE(interaction.IsCompleted()) << "still usable as a counter";
}

}  // namespace
}  // namespace tolvan
