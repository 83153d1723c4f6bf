// Floating world texts from the shipped template: refused when they come too soon after the
// last one, gone at the end of their animation (running the caller's action) or with the
// scene, left where they were when their object goes; and the refusal a locked tap shows.

#include "buildings/SimpleWorldTextMessage.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "client/ClientTypes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/events/TolvanEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "support/TestBundles.h"
#include "ui/kernel/LockManager.h"
#include "ui/kernel/UiManager.h"
#include "world/assets/AssetManager.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

class SimpleWorldTextMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        AssetManager& assets = AssetManager::Instance();
        assets.ClearBundles();
        assets.Config.UseAssetBundles = true;
        testing::TestBundles::AddSourceFolder(assets, testing::TestBundles::AppSourceFolder());
        // TearDown leaves the front end standing, so a later case in the same process finds one
        // and keeps it.
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        engine::GameObject::CreateWithRectTransform("UI")->AddComponent<UiManager>();
        target = engine::GameObject::Create("Plot")->AddComponent<ObjView>();
        // The spawn time is shared by all messages and outlives a case; back at zero, it keeps the
        // last message of one case from counting against the first of the next.
        SimpleWorldTextMessage::LastItemSpawnedTime() = 0;
    }
    void TearDown() override {
        // The lock manager is global too: the lock set by the locked-tap case would otherwise
        // reach whichever case runs next.
        Game::LockManager().LockAll = false;
        AssetManager::Instance().ClearBundles();
    }

    engine::Player player;
    ObjView* target = nullptr;
};

TEST_F(SimpleWorldTextMessageTest, AMessageTooSoonAfterTheLastIsRefused) {
    int finished = 0;
    SimpleWorldTextMessage* first = SimpleWorldTextMessage::CreateNewMessage(
        target, "Fertilized by Anna", [&finished] { ++finished; }, 0.0f);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text->text(), "Fertilized by Anna");
    EXPECT_EQ(SimpleWorldTextMessage::CreateNewMessage(target, "again", 0.0f), nullptr) << "the same millisecond";
    player.RunFor(0.5);
    EXPECT_EQ(SimpleWorldTextMessage::CreateNewMessage(target, "again", 1.0f), nullptr) << "within a second";
    // Accepted right after a refusal, which shows that a refused call does not restart the wait.
    EXPECT_NE(SimpleWorldTextMessage::CreateNewMessage(target, "again", 0.2f), nullptr);

    // The end of the animation runs the caller's action once and takes the message away.
    const engine::Handle<SimpleWorldTextMessage> kept(first);
    // The handle tells when the message is gone, where the raw pointer would dangle. The second
    // message was given no action, so the count stays at one.
    ASSERT_TRUE(player.RunUntil([&] { return !kept.Exists(); }, 200));
    EXPECT_EQ(finished, 1);
}

TEST_F(SimpleWorldTextMessageTest, AMessageStaysWhereItWasWhenItsObjectGoesAndLeavesWithTheScene) {
    SimpleWorldTextMessage* message = SimpleWorldTextMessage::CreateNewMessage(target, "Level 7", 1.0f);
    ASSERT_NE(message, nullptr);
    const engine::Handle<SimpleWorldTextMessage> kept(message);
    engine::Object::Destroy(target->gameObject());
    player.RunFrames(2);
    ASSERT_TRUE(kept.Exists()) << "the message outlives its object until its animation ends";
    Game::EventBus().Post(TolvanEvent::SceneRemoved);
    player.RunFrames(1);
    EXPECT_FALSE(kept.Exists());
}

TEST_F(SimpleWorldTextMessageTest, ALockedTapExplainsItselfOverTheObject) {
    Game::LockManager().LockAll = true;
    // The refusal itself puts up the text, so the tap comes first and the search of the scene
    // after it. The expected words are looked up by their key, which keeps the case independent of
    // the wording.
    EXPECT_FALSE(Game::LockManager().IsInteractionAllowed(target, 0));
    const auto messages = engine::GameObject::FindObjectsOfType<SimpleWorldTextMessage>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]->text->text(), Loca::GetExternal("lockmanager.tapinvalid.objview"));
    // No time has passed since the first tap: this one is refused as well but adds no second text.
    EXPECT_FALSE(Game::LockManager().IsInteractionAllowed(target, 0));
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<SimpleWorldTextMessage>().size(), 1u) << "once a second at most";
}

}  // namespace
}  // namespace tolvan
