// The client's feature table as the dispatcher sees it: each server message reaches the
// handler of the feature that owns the model it feeds, and net keeps only the connection,
// login, scene and account messages.

#include "client/Features.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FeatureRegistry.h"
#include "net/SystemMessageHandlers.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/AllModules.h"

namespace tolvan {
namespace {

// The feature whose Register added a handler for the class; empty when none did.
std::string FeatureHandling(const protocol::ClassInfo& info) {
    for (const FeatureRegistry::MessageHandlerEntry& entry : FeatureRegistry::Instance().MessageHandlers()) {
        if (entry.Info == &info) return entry.Feature;
    }
    return {};
}

TEST(FeaturesTest, EachMessageIsHandledByTheFeatureOfItsModel) {
    struct Case {
        const protocol::ClassInfo& info;
        std::string owner;  // "net": SystemMessageHandlers' own
    };
    using namespace protocol;
    // The borderline ones first: by their name or their group they could sit elsewhere.
    const std::vector<Case> cases = {
        {SceneNotificationsResponseModule::kInfo, "social"},
        {IsTutorialCompletedResponseModule::kInfo, "tutorial"},
        {TutorialQuestListResponseModule::kInfo, "tutorial"},
        {RewardChestResponseModule::kInfo, "orders"},
        {InteractionSharedLootResponseModule::kInfo, "social"},
        {ConsoleReplyModule::kInfo, "net"},
        {LevelMoodSwitchModule::kInfo, "net"},
        {SurveyResponseModule::kInfo, "net"},
        // One of each feature's own.
        {LoginResponseModule::kInfo, "net"},
        {LoadSceneResponseModule::kInfo, "net"},
        {AccountAlreadyLinkedResponseModule::kInfo, "net"},
        {ShowAnnouncementResponseModule::kInfo, "net"},
        {CurrencyListResponseModule::kInfo, "economy"},
        {AchievementCounterResponseModule::kInfo, "economy"},
        {ToolListReponseModule::kInfo, "buildings"},
        {StorageResponseModule::kInfo, "production"},
        {CompanionEquipResponseModule::kInfo, "npc"},
        {MapQuestProgressResponseModule::kInfo, "quests"},
        {CargoEntryUpdateResponseModule::kInfo, "orders"},
        {FriendlistResponseModule::kInfo, "social"},
        {ComboMinigameListResponseModule::kInfo, "minigames"},
    };
    ASSERT_FALSE(FeatureRegistry::Instance().Features().empty()) << "the feature table was not installed";
    auto dispatcher = std::make_shared<TolvanDispatcher>();
    SystemMessageHandlers handlers(*dispatcher);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.name);
        EXPECT_TRUE(dispatcher->HasSystemMessageHandler(c.info));
        EXPECT_EQ(FeatureHandling(c.info), c.owner == "net" ? std::string() : c.owner);
    }
}

}  // namespace
}  // namespace tolvan
