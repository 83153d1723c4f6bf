/*
 * Drives the shared AssetManager through its download stages and checks the events posted, the
 * messages sent to the server and the calls to the loading screen. A case asks for a stage with
 * SetRequiredStage, then Finish posts the downloader's report on the event bus in place of a real
 * download, and the manager answers with an event of its own. A relay registered for the whole run
 * passes these events to the fixture of the running case, which keeps them as text. Because the
 * manager outlives the cases, the fixture resets its stages both before and after each one.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/events/EventBus.h"
#include "core/events/EventSubscription.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/app/Application.h"
#include "protocol/IModule.h"
#include "support/ScopedPort.h"
#include "support/TestIsolation.h"
#include "world/assets/AssetManager.h"
#include "world/assets/IAssetLoadingScreen.h"

namespace tolvan {
namespace {

class CountingSender final : public ModuleSender {
public:
    void Send(const protocol::IModule&) override { ++sent; }
    int sent = 0;
};

// The stage events reach the fixture of the running case through subscriptions made once,
// before any case runs: the manager subscribes to the downloader's report the first time a
// case asks for a stage and stays subscribed for the process, so a recorder subscribed by
// each case would see the manager's answer before the report in every case but the first.
class AssetManagerStagesTest;
// Set by the fixture's constructor and cleared by its destructor, so it is null between cases. The
// relay tests it at each delivery and drops events that arrive when no case is running.
AssetManagerStagesTest* recording = nullptr;

class StageEventRelay : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override { subscriptions.clear(); }

private:
    std::vector<EventSubscription> subscriptions;
};

// The manager's side of the stages: the downloader is created but reports nothing by
// itself (no content server), so the test posts its stage reports.
class AssetManagerStagesTest : public ::testing::Test {
protected:
    AssetManagerStagesTest() {
        manager.ResetStages();
        // The factory has to be in place before the first SetRequiredStage, which is when the
        // manager creates its downloader. The empty address leaves it without a content server.
        manager.MakeDownloader = [](AssetBundleDownloader::BundleCallback add) {
            return std::make_unique<AssetBundleDownloader>(false, "", std::move(add));
        };
        ModuleSender::Install(&sender);
        // Comes last, so that events posted while the stages are being reset do not end up in the
        // list of this case.
        recording = this;
    }
    // Recording ends first, so nothing posted during the clean-up reaches a fixture that is being
    // destroyed. The sender is uninstalled here, in the body, while it still exists: members are
    // destroyed only after the body has run.
    ~AssetManagerStagesTest() override {
        recording = nullptr;
        ModuleSender::Uninstall(&sender);
        manager.ResetStages();
        engine::Application::Reset();
    }

public:
    // Public because the relay calls it from outside the class. An entry is the event's number and
    // the stage name, such as "62 Tutorial"; a payload without a stage is written as None. The
    // event itself must be present, since it is dereferenced without a check.
    void Record(const EventPayload& data) {
        events.push_back(
            fmt::format("{} {}", static_cast<int>(*data.Event()), AssetStageName(data.ValueOr(AssetStage::None))));
    }

protected:
    // The cases look at the result right after this call without running a frame, so they rely on
    // the handlers having run by the time Post returns.
    void Finish(AssetStage stage) { Game::EventBus().Post(TolvanEvent::AssetDownloaderStageFinished, stage); }

    AssetManager& manager = AssetManager::Instance();
    CountingSender sender;
    std::vector<std::string> events;
};

TEST_F(AssetManagerStagesTest, EventsInOrderAndTheServerToldOnceForTheFirstStage) {
    manager.SetRequiredStage(AssetStage::Tutorial);
    ASSERT_NE(manager.Downloader(), nullptr);
    EXPECT_FALSE(manager.IsRequiredStageLoaded());
    Finish(AssetStage::Tutorial);
    EXPECT_EQ(sender.sent, 1);
    EXPECT_TRUE(manager.IsStageLoaded(AssetStage::Tutorial));
    EXPECT_TRUE(static_cast<bool>(manager.IsFirstAssetStageLoaded));
    Finish(AssetStage::All);
    EXPECT_EQ(sender.sent, 1) << "a later stage finishing by itself tells the server nothing";
    // Asking for Tutorial gives 62, the downloader's report 65 and the manager's answer 63. All
    // has no 62 because no one asked for it; its report is still answered. The numbers are the
    // enum values of the events, so renumbering them breaks this line.
    EXPECT_EQ(events, (std::vector<std::string>{"62 Tutorial", "65 Tutorial", "63 Tutorial", "65 All", "63 All"}));
}

// Defined here and not in the class, because the handler calls Record and needs the complete
// fixture type. The handler captures nothing and reads the pointer on delivery, so one
// subscription serves every case in turn.
void StageEventRelay::SetUp() {
    for (const TolvanEvent event : {TolvanEvent::AssetManagerRequiredStageSet, TolvanEvent::AssetManagerStageLoaded,
                                    TolvanEvent::AssetDownloaderStageFinished}) {
        subscriptions.push_back(testing::TestIsolation::Subscribe(event, EventHandler([](const EventPayload& data) {
                                                                      if (recording != nullptr) recording->Record(data);
                                                                  })));
    }
    // Takes the subscriptions in before the first case posts.
    Game::EventBus().Post(TolvanEvent::AudioListenerNeedsPositionUpdate);
}

// The initialiser runs before main, which puts the relay in place before the tests start.
// GoogleTest takes ownership of the environment and deletes it, so it must not be deleted here.
// Nothing reads the variable; it exists for its initialiser.
[[maybe_unused]] ::testing::Environment* const relay = ::testing::AddGlobalTestEnvironment(new StageEventRelay);

struct RecordingLoadingScreen final : IAssetLoadingScreen {
    void Show() override { calls.emplace_back("show"); }
    void Hide() override { calls.emplace_back("hide"); }
    std::vector<std::string> calls;
};

// The screen is shown within SetRequiredStage, when a stage above the first is asked for and not
// yet loaded, and hidden when that stage is reported finished. Going back to Tutorial at the end
// adds neither call.
TEST_F(AssetManagerStagesTest, AHigherStageStillToLoadIsDownloadedBehindTheLoadingScreen) {
    // Within this case the name hides the fixture pointer declared above. The relay still uses
    // that pointer, so events are recorded as usual.
    RecordingLoadingScreen recording;
    testing::ScopedPort<IAssetLoadingScreen> screen(&recording);
    manager.SetRequiredStage(AssetStage::Tutorial);
    Finish(AssetStage::Tutorial);
    EXPECT_TRUE(recording.calls.empty()) << "the first stage loads behind the intro, not the loading screen";
    manager.SetRequiredStage(AssetStage::All);
    EXPECT_EQ(recording.calls, std::vector<std::string>{"show"});
    Finish(AssetStage::All);
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"show", "hide"}));
    manager.SetRequiredStage(AssetStage::Tutorial);
    EXPECT_EQ(recording.calls.size(), 2u) << "a stage already loaded needs no screen";
}

// Both early requests send nothing, since the stage is not loaded. Its completion sends the first
// message and the repeated request for the now loaded stage sends the second, which makes 2.
TEST_F(AssetManagerStagesTest, TheSameStageAgainTellsTheServerAgain) {
    manager.SetRequiredStage(AssetStage::Tutorial);
    manager.SetRequiredStage(AssetStage::Tutorial);
    EXPECT_EQ(sender.sent, 0) << "nothing is loaded yet";
    Finish(AssetStage::Tutorial);
    manager.SetRequiredStage(AssetStage::Tutorial);
    EXPECT_EQ(sender.sent, 2);
}

TEST_F(AssetManagerStagesTest, IsEqualOrLowerRequiredFollowsTheRequiredStage) {
    manager.SetRequiredStage(AssetStage::Tutorial);
    Finish(AssetStage::Tutorial);
    EXPECT_TRUE(manager.IsRequiredStageLoaded());
    // Raising the requirement turns the answer back to false, although Tutorial remains loaded,
    // until All is reported as well.
    manager.SetRequiredStage(AssetStage::All);
    EXPECT_FALSE(manager.IsRequiredStageLoaded());
    Finish(AssetStage::All);
    EXPECT_TRUE(manager.IsRequiredStageLoaded());
}

// The question is whether the given stage is at or above the required one. With Tutorial required,
// None gives false while Tutorial and All give true. No stage is reported finished here, so the
// answer depends on the requirement alone and not on what is loaded.
TEST_F(AssetManagerStagesTest, AStageIsEqualOrLowerRequiredWhileItReachesTheRequiredOne) {
    struct Case {
        AssetStage required;
        bool none, tutorial, all;
    };
    const std::vector<Case> cases = {
        {AssetStage::None, true, true, true},
        {AssetStage::Tutorial, false, true, true},
        {AssetStage::All, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(AssetStageName(c.required));
        manager.SetRequiredStage(c.required);
        EXPECT_EQ(manager.IsEqualOrLowerAssetStageRequired(AssetStage::None), c.none);
        EXPECT_EQ(manager.IsEqualOrLowerAssetStageRequired(AssetStage::Tutorial), c.tutorial);
        EXPECT_EQ(manager.IsEqualOrLowerAssetStageRequired(AssetStage::All), c.all);
    }
}

}  // namespace
}  // namespace tolvan
