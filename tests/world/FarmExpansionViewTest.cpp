// Farm expansions: what a tap opens (the prerequisite text, the level popup, the spend
// confirmation and its substitution), the checks before the unlock request, and the
// signposts that appear when an expansion before them goes.

#include "world/views/FarmExpansionView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ClientTypes.h"
#include "client/ports/WorldObjectWindows.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/records/CurrencyDesc.h"
#include "economy/Wallet.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/time/Player.h"
#include "protocol/FarmExpansionUnlockRequestModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "render/AnimationEventProxy.h"
#include "support/LogCapture.h"
#include "support/TestBundles.h"
#include "support/TestIsolation.h"
#include "world/assets/AssetManager.h"
#include "world/views/FarmExpansionBorder.h"
#include "world/views/FarmExpansionSignpost.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Coins pay for the expansions, and gems are the premium currency that can replace missing coins.
constexpr int32_t kCoins = 50001;
constexpr int32_t kGems = 50002;
// These are desc ids, which is what dependencies refer to. The small numbers passed to Spawn are
// object ids, and those are what an unlock request carries.
constexpr int32_t kFirst = 450001;
constexpr int32_t kSecond = 450002;
constexpr int32_t kHigh = 450003;

class RecordingSender : public ModuleSender {
public:
    // Keeps a clone, because the module is lent by reference for the duration of the call and the
    // tests look at it later.
    void Send(const protocol::IModule& module) override { sent.emplace_back(module.clone()); }
    std::vector<std::unique_ptr<protocol::IModule>> sent;
};

class FarmExpansionViewTest;

// Records the expansion's windows in the fixture and keeps their actions; the door's and the
// travel post's stay those of the windows.
struct RecordingWindows final : WorldObjectWindows {
    // The bodies follow after the fixture, since they use its members and it is not a complete
    // type yet at this point.
    std::function<void()> ConfirmExpansionSpend(FarmExpansionView& view, const Price& price,
                                                std::function<void()> confirm, std::function<void()> notAffordable,
                                                std::function<void()> closed) override;
    bool ExpansionSubstitution(FarmExpansionView& view, const Price& missing, int premium,
                               std::function<void()> purchase) override;
    bool ExpansionLevelRequired(FarmExpansionView& view, int32_t level, std::function<void()> closed) override;
    bool ExpansionWorldText(FarmExpansionView& view, const std::string& key, std::function<void()> finished) override;
    FarmExpansionViewTest* test = nullptr;
};

class FarmExpansionViewTest : public ::testing::Test {
    // The windows write to the fixture's protected members.
    friend struct RecordingWindows;

protected:
    void SetUp() override {
        RegisterClientTypes();
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        // The replacement cost is the price of one unit in premium currency: half a gem for a
        // coin. The substitution test gets its 30 from this.
        for (const auto& [id, cost] : {std::pair{kCoins, 0.5f}, std::pair{kGems, 1.0f}}) {
            auto currency = std::make_shared<CurrencyDesc>();
            currency->id = id;
            currency->name = "currency " + std::to_string(id);
            currency->replacementCost = cost;
            FrontEnd::Instance()->DesignDB().Register(currency);
        }
        ModuleSender::Install(&sender);
        // Set before the windows are installed, because their methods go through this pointer
        // without checking it.
        windows.test = this;
        IWorldObjectWindows::Install(&windows);
    }
    // The case's expansions and any unlock effect still playing go with it; the front end
    // goes too, since a case may have read the shipped effects into its visual database.
    void TearDown() override {
        // Puts back the windows that were installed when the fixture was built. The sender and the
        // windows are members here, so neither may stay installed beyond the test.
        IWorldObjectWindows::Install(installed);
        ModuleSender::Uninstall(&sender);
        ObjViewRegistry::Instance().DestroyAllViews();
        // Held by handle and not by plain pointer, because some tests have destroyed or removed
        // their expansions by now.
        for (const engine::Handle<engine::GameObject>& object : made) engine::Object::DestroyImmediate(object.Get());
        // Unlock effects are not made by Spawn and so are not in the list above; they are found by
        // the component they carry.
        for (AnimationEventProxy* effect : engine::GameObject::FindObjectsOfType<AnimationEventProxy>())
            engine::Object::DestroyImmediate(effect->gameObject());
        Game::ViewsInScene().clear();
        // Runs last, after the scene objects are gone. SetUp makes a new front end and registers
        // the currencies again.
        testing::TestIsolation::ResetProcessState();
    }

    // The price is always 100 coins, and level 1 is the default, so unless a test says otherwise
    // the level does not stand in the way.
    FarmExpansionView* Spawn(int32_t objId, int32_t descId, std::vector<int32_t> dependencies, int32_t level = 1) {
        auto desc = std::make_shared<FarmExpansionDesc>();
        desc->id = descId;
        desc->unlockDependencies = std::move(dependencies);
        desc->levelRequirement = level;
        desc->buildPrice = Price::CreatePrice({{kCoins, 100}});
        engine::GameObject* object =
            made.emplace_back(engine::GameObject::Create("Expansion " + std::to_string(objId))).Get();
        // The border and the signpost are children that exist before the view is spawned. OnSpawn
        // also comes after the desc and the object id are set, as it already settles whether the
        // signpost shows.
        engine::GameObject::Create("Border", object->transform())->AddComponent<FarmExpansionBorder>();
        engine::GameObject::Create("Signpost", object->transform())->AddComponent<FarmExpansionSignpost>();
        auto* view = object->AddComponent<FarmExpansionView>();
        view->ObjDesc = desc;
        view->ObjectId = objId;
        protocol::SpawnableObjectSpawnModule spawn;
        spawn.objId = objId;
        spawn.descId = descId;
        view->OnSpawn(spawn);
        return view;
    }

    std::vector<int32_t> UnlockRequests() const {
        std::vector<int32_t> ids;
        for (const auto& module : sender.sent) {
            // Other kinds of module may have been sent too and are passed over; the order of
            // sending is kept.
            if (const auto* request = protocol::moduleCast<protocol::FarmExpansionUnlockRequestModule>(module.get())) {
                ids.push_back(request->objId);
            }
        }
        return ids;
    }

    RecordingSender sender;
    // Read while the fixture is being built, which is before SetUp installs the recording windows.
    IWorldObjectWindows* installed = IWorldObjectWindows::Installed();
    RecordingWindows windows;
    std::vector<std::string> opened;
    // The actions of the window opened last. A test calls them in place of the player. "closed" is
    // shared by the spend and the level window, so it belongs to whichever came later.
    std::function<void()> confirm, notAffordable, closed, purchase, finished;
    // What the world text answers: false plays a text that was refused.
    bool textShown = true;
    std::vector<engine::Handle<engine::GameObject>> made;
};

std::function<void()> RecordingWindows::ConfirmExpansionSpend(FarmExpansionView& view, const Price& price,
                                                              std::function<void()> confirm,
                                                              std::function<void()> notAffordable,
                                                              std::function<void()> closed) {
    // The suffix records whether the border was already showing when the window opened, a state
    // that can no longer be checked once the tap has returned.
    test->opened.push_back("spend " + std::to_string(price.entries.at(0).amount) +
                           (view.IsBorderVisible() ? " with border" : ""));
    test->confirm = confirm;
    test->notAffordable = notAffordable;
    test->closed = closed;
    // The caller gets this function to close the window with. Calling it leaves a trace, so a test
    // can see that the spend window went away and at which point.
    return [this] { test->opened.push_back("spend closed"); };
}

bool RecordingWindows::ExpansionSubstitution(FarmExpansionView&, const Price& missing, int premium,
                                             std::function<void()> purchase) {
    test->opened.push_back("substitution " + std::to_string(missing.entries.at(0).amount) + " for " +
                           std::to_string(premium));
    test->purchase = purchase;
    return true;
}

bool RecordingWindows::ExpansionLevelRequired(FarmExpansionView&, int32_t level, std::function<void()> closed) {
    test->opened.push_back("level " + std::to_string(level));
    test->closed = closed;
    return true;
}

bool RecordingWindows::ExpansionWorldText(FarmExpansionView&, const std::string& key,
                                          std::function<void()> finished) {
    test->opened.push_back(key);
    test->finished = finished;
    // The finish action is kept even when the text is refused, but the view must not wait for it
    // in that case.
    return test->textShown;
}

TEST_F(FarmExpansionViewTest, AnExpansionBehindALockedOneExplainsThePrerequisite) {
    Spawn(1, kFirst, {});
    // Depends on the first by its desc id. The level asked for is 1, so the dependency alone is
    // what holds it back.
    FarmExpansionView* second = Spawn(2, kSecond, {kFirst}, 1);
    EXPECT_FALSE(second->IsSignpostVisible());
    second->OnTap();
    EXPECT_EQ(opened, std::vector<std::string>{"popup.farmexpansion.prerequisite"});
    EXPECT_TRUE(second->IsBorderVisible()) << "the border shows while the text floats";
    ASSERT_TRUE(finished);
    finished();
    EXPECT_FALSE(second->IsBorderVisible());
    // A text refused as too soon after the last one ends the feedback at once.
    textShown = false;
    second->OnTap();
    EXPECT_FALSE(second->IsBorderVisible());
    testing::LogCapture log;
    // The request makes its own checks and does not rely on the tap having made them: no module
    // may go out.
    EXPECT_FALSE(second->RequestUnlock());
    EXPECT_NE(log.Output().find("unlock dependencies have not fulfilled yet."), std::string::npos);
    EXPECT_TRUE(UnlockRequests().empty());
}

TEST_F(FarmExpansionViewTest, ALevelTooLowOpensTheLevelPopupWithTheRequiredLevel) {
    // Nothing here raises the player's level to 7. No money is set either, and still the level
    // window is the one that opens, not the spend window.
    FarmExpansionView* high = Spawn(3, kHigh, {}, 7);
    high->OnTap();
    EXPECT_EQ(opened, std::vector<std::string>{"level 7"});
    EXPECT_TRUE(high->IsBorderVisible());
    closed();
    EXPECT_FALSE(high->IsBorderVisible());
    testing::LogCapture log;
    EXPECT_FALSE(high->RequestUnlock());
    EXPECT_NE(log.Output().find("level requirement has not fulfilled yet."), std::string::npos);
}

TEST_F(FarmExpansionViewTest, AnAffordableUnlockConfirmsAndAsksTheServer) {
    Game::Wallet().SetWalletData({{kCoins, 150}});
    FarmExpansionView* first = Spawn(11, kFirst, {});
    EXPECT_TRUE(first->IsSignpostVisible());
    first->OnTap();
    EXPECT_EQ(opened, std::vector<std::string>{"spend 100 with border"});
    // Stands for the player pressing confirm: only now does the request go out, with object id 11
    // and not the desc id.
    confirm();
    EXPECT_EQ(UnlockRequests(), std::vector<int32_t>{11});
    EXPECT_EQ(Game::Wallet().GetAmount(kCoins), 150) << "the server deducts";
    closed();
    EXPECT_FALSE(first->IsBorderVisible());
}

TEST_F(FarmExpansionViewTest, TheShippedUnlockEffectPlaysAtTheExpansionUntilItsAnimationEnds) {
    engine::Player player;
    RegisterClientTypes();
    AssetManager& assets = AssetManager::Instance();
    assets.ClearBundles();
    // The switch belongs to the shared asset manager, so its value is kept and put back at the
    // end, after the bundles are cleared.
    const bool usedBundles = assets.Config.UseAssetBundles;
    assets.Config.UseAssetBundles = true;
    testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::AppSourceFolder());
    Game::Wallet().SetWalletData({{kCoins, 150}});
    FarmExpansionView* first = Spawn(11, kFirst, {});
    first->transform()->SetPosition(engine::Vector3(12.0f, 0.0f, -14.0f));
    // Asks directly, without a tap or a window, as the effect belongs to the request. The 150
    // coins cover the price of 100.
    ASSERT_TRUE(first->RequestUnlock());
    const auto effects = engine::GameObject::FindObjectsOfType<AnimationEventProxy>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform()->position(), first->transform()->position());
    // A handle can still be asked about the object after the effect has destroyed itself, where a
    // plain pointer would dangle.
    const engine::Handle<engine::GameObject> effect(effects[0]->gameObject());
    // Halfway through the two-second animation the effect must still be there.
    player.RunFor(1.0);
    EXPECT_TRUE(effect.Exists());
    // Its animation lasts 2 s; it does not wait for a fixed time of its own.
    EXPECT_TRUE(player.RunUntil([&] { return !effect.Exists(); }, 40));
    assets.ClearBundles();
    assets.Config.UseAssetBundles = usedBundles;
}

TEST_F(FarmExpansionViewTest, PremiumCurrencyStandsInForTheMissingPart) {
    struct Case {
        int gems;
        bool unlocks;
    };
    // 60 coins missing at 0.5 premium each: 30 premium needed.
    for (const Case& c : {Case{30, true}, Case{29, false}}) {
        // Both cases share one fixture, so the records of the first are emptied before the second
        // is counted.
        opened.clear();
        sender.sent.clear();
        // The price is 100 and 40 coins are there, so 60 are missing, and 60 times 0.5 makes 30.
        // With 30 gems that just suffices; with 29 it is one short.
        Game::Wallet().SetWalletData({{kCoins, 40}, {kGems, c.gems}});
        FarmExpansionView* first = Spawn(20 + c.gems, kFirst, {});
        first->OnTap();
        // The spend window reports that the money is short, which opens the substitution window
        // with the missing 60 coins and their price of 30.
        notAffordable();
        testing::LogCapture log;
        // Buying closes the spend window in both cases, and only then does the request decide: one
        // goes out with 30 gems, while with 29 there is an error in the log and no request.
        purchase();
        EXPECT_EQ(opened,
                  (std::vector<std::string>{"spend 100 with border", "substitution 60 for 30", "spend closed"}));
        EXPECT_EQ(UnlockRequests().size(), c.unlocks ? 1u : 0u) << c.gems << " gems";
        EXPECT_EQ(log.Output().find("can't afford neither price or replacement cost.") != std::string::npos,
                  !c.unlocks);
        // The next round spawns the same desc again, so this expansion has to go first. A hard
        // removal does it without touching any signposts.
        first->Remove(ObjView::HARD_REMOVE);
    }
}

TEST_F(FarmExpansionViewTest, ASoftRemovalShowsTheSignpostsBehindItAndAHardOneNothing) {
    FarmExpansionView* first = Spawn(31, kFirst, {});
    FarmExpansionView* second = Spawn(32, kSecond, {kFirst});
    // Waits for both others, at the default level despite the name of its id. Once the first is
    // gone it is still held back by the second.
    FarmExpansionView* third = Spawn(33, kHigh, {kFirst, kSecond});
    first->Remove(ObjView::SOFT_REMOVE);
    EXPECT_TRUE(second->IsSignpostVisible());
    EXPECT_FALSE(third->IsSignpostVisible()) << "still behind the second";
    // This takes away the last dependency of the third, so it could be unlocked now, yet its
    // signpost stays hidden because the removal was a hard one.
    second->Remove(ObjView::HARD_REMOVE);
    EXPECT_FALSE(third->IsSignpostVisible()) << "a hard removal posts nothing";
}

TEST_F(FarmExpansionViewTest, AnExpansionGoneWithItsSceneHearsNoLaterUnlock) {
    FarmExpansionView* gone = Spawn(41, kSecond, {kFirst});
    FarmExpansionView* first = Spawn(42, kFirst, {});
    // Destroys the object without calling Remove, as happens when a scene goes. The soft removal
    // that follows looks for expansions waiting for the first one and must not touch this view.
    // Getting to the end without a crash is the whole check.
    engine::Object::DestroyImmediate(gone->gameObject());
    first->Remove(ObjView::SOFT_REMOVE);  // reached the destroyed view before
    Game::ViewsInScene().clear();
}

// Only expansions still there lock the ones behind them, however they went.
TEST_F(FarmExpansionViewTest, AnExpansionGoneWithItsSceneOrRemovedNoLongerHoldsBackTheOneBehindIt) {
    FarmExpansionView* first = Spawn(51, kFirst, {});
    FarmExpansionView* second = Spawn(52, kSecond, {kFirst});
    // Depends on the second alone, so the three form a chain, and the end of the first does not
    // free this one.
    FarmExpansionView* third = Spawn(53, kHigh, {kSecond});
    EXPECT_FALSE(second->HasFulfilledUnlockDependencies());
    EXPECT_FALSE(third->HasFulfilledUnlockDependencies());
    engine::Object::DestroyImmediate(first->gameObject());
    // The answer changes although the first was never removed through its view: it depends on
    // which expansions still exist, not on an unlock having been recorded.
    EXPECT_TRUE(second->HasFulfilledUnlockDependencies());
    // A hard removal shows no signposts, but it does lift the lock for the expansion behind.
    second->Remove(ObjView::HARD_REMOVE);
    EXPECT_TRUE(third->HasFulfilledUnlockDependencies());
    Game::ViewsInScene().clear();
}

}  // namespace
}  // namespace tolvan
