// Attribution and deep links: the standard events, and links that queue their targets
// only on the own farm and outside tutorials, parsed strictly, with the tutorials a link
// may start on an allow-list.

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "core/Account.h"
#include "core/events/EventBus.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "economy/records/ProductDesc.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "platform/AttributionSdk.h"
#include "protocol/PaymentSuccessResponseModule.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/DeepLinkTargets.h"
#include "services/analytics/IDeepLinkWindows.h"
#include "services/analytics/Tracking.h"
#include "support/LogCapture.h"
#include "support/RecordingTracker.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/FarmView.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

using tolvan::testing::RecordingTracker;

// Records the windows a link queues; there is never any news.
struct RecordingWindows final : IDeepLinkWindows {
    // The queue methods write through a pointer that starts out null, so it has to be set before a
    // link is opened; the fixture does that before it installs the object.
    void QueueSettings() override { opened->push_back("Settings"); }
    bool HasAnyNews() override { return false; }
    void QueueNews() override { opened->push_back("News"); }
    void QueueVoucher() override { opened->push_back("Voucher"); }
    std::vector<std::string>* opened = nullptr;
};

// Every target a link can reach is replaced by a function that appends a name to one list. A test
// opens a link and compares that list, while the tracker counts what was reported. The
// surroundings are set so that links work: own farm, no tutorial, scene synchronised.
class AttributionServiceTest : public ::testing::Test {
protected:
    AttributionServiceTest() {
        auto owned = std::make_unique<platform::ScriptedAttributionSdk>();
        // The SDK's ownership passes to AttributionSdk::Use, so the pointer kept here is valid
        // until the destructor installs null.
        sdk = owned.get();
        platform::AttributionSdk::Use(std::move(owned));
        tracker = std::make_shared<RecordingTracker>();
        Tracking::Reset();
        Tracking::Initialize(tracker);
        object = engine::GameObject::Create("Attribution");
        service = object->AddComponent<AttributionService>();
        scene = engine::GameObject::Create("Scene");
        // The player's own farm.
        farm = scene->AddComponent<FarmView>();
        farm->SceneGroupDesc_ = std::make_shared<SceneGroupDesc>();
        // The scene group and the owner together make this the player's own farm. A test that
        // changes OwnerId alone therefore turns it into somebody else's.
        farm->SceneGroupDesc_->id = SceneView::OwnFarmSceneGroupId;
        farm->OwnerId = Game::Account().MyPlayerId;
        DeepLinkTargets& targets = DeepLinkTargets::Instance();
        // Assigning a fresh object first drops whatever an earlier test left in targets that are
        // not set below.
        targets = DeepLinkTargets{};
        windows.opened = &opened;
        IDeepLinkWindows::Install(&windows);
        // The functions capture this fixture, so they must not outlive it; the destructor
        // overwrites the targets for that reason.
        targets.QueueShop = [this](DeepLinkShopType type) { opened.push_back("Shop " + std::to_string(int(type))); };
        targets.QueueFriendList = [this] { opened.push_back("FriendList"); };
        // The member is read at the time of the call, so a test can switch the tutorial on after
        // the fixture is built.
        targets.IsAnyTutorialActive = [this] { return tutorialActive; };
        // The number arrives unchecked, the name goes back through the reference, and true says
        // that a tutorial was started. Putting the number into the name shows exactly what the
        // parser handed over.
        targets.RunContextTutorial = [this](int32_t id, std::string& name) {
            name = "Tutorial" + std::to_string(id);
            opened.push_back(name);
            return true;
        };
        Game::IsSceneSyncCompleted().Set();
    }
    // The service is destroyed before the targets, windows, tracker and SDK it works with are
    // taken away. Afterwards the windows found at the start are installed again, since the
    // fixture's own ones are about to be destroyed.
    ~AttributionServiceTest() override {
        engine::Object::DestroyImmediate(object);
        engine::Object::DestroyImmediate(scene);
        DeepLinkTargets::Instance() = DeepLinkTargets{};
        IDeepLinkWindows::Install(installedWindows);
        Tracking::Reset();
        platform::AttributionSdk::Use(nullptr);
    }
    void Open(const std::string& json) { service->OnAppOpenAttribution(json); }
    std::size_t Reports() const { return tracker->events.size(); }

    platform::ScriptedAttributionSdk* sdk = nullptr;
    std::shared_ptr<RecordingTracker> tracker;
    engine::GameObject* object = nullptr;
    engine::GameObject* scene = nullptr;
    FarmView* farm = nullptr;
    AttributionService* service = nullptr;
    std::vector<std::string> opened;
    bool tutorialActive = false;
    // This initialiser runs before the constructor's body, so it catches the windows installed
    // earlier and not the recording ones.
    IDeepLinkWindows* installedWindows = IDeepLinkWindows::Installed();
    RecordingWindows windows;
};

TEST_F(AttributionServiceTest, LinksQueueTheirTargetsAndAreReported) {
    struct Case {
        const char* json;
        std::vector<std::string> opened;
        std::size_t reports;
    };
    // Opening and reporting are separate outcomes. A value that cannot be read, such as "5 " with
    // its trailing space or "FRIENDLIST" in the wrong case, gives neither. A readable value
    // without a result, such as "42" or News without news, is reported but opens nothing.
    const std::vector<Case> cases{
        {R"({"campaign": "spring"})", {"Settings"}, 1},  // no UiType: member 0
        {R"({"UiType": "Shop", "ShopType": "Energy"})", {"Shop 3"}, 1},
        {R"({"UiType": "5"})", {"FriendList"}, 1},
        {R"({"UiType": "FRIENDLIST"})", {}, 0},  // names no member
        {R"({"UiType": "Shop", "ShopType": "Energy;rm"})", {}, 0},
        {R"({"UiType": "5 "})", {}, 0},                          // not a whole number
        {R"({"UiType": "42"})", {}, 1},                          // a number of no target
        {R"({"LinkType": "OpenUi", "UiType": "News"})", {}, 1},  // no news
    };
    for (const Case& c : cases) {
        // Both records are emptied in each round, so the expected counts are per link and not
        // running totals.
        opened.clear();
        tracker->events.clear();
        Open(c.json);
        EXPECT_EQ(opened, c.opened) << c.json;
        EXPECT_EQ(Reports(), c.reports) << c.json;
    }
}

TEST_F(AttributionServiceTest, LinksOnlyWorkOnTheOwnFarmAndOutsideTutorials) {
    farm->OwnerId = Game::Account().MyPlayerId + 1;  // a friend's farm
    Open(R"({"UiType": "FriendList"})");
    // The owner is put back before the tutorial is switched on, so each of the two conditions
    // blocks a link on its own.
    farm->OwnerId = Game::Account().MyPlayerId;
    tutorialActive = true;
    Open(R"({"UiType": "FriendList"})");
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Reports(), 0u);
}

// The whole text has to be a number: "12x" becomes 0 and not 12, while a minus sign is accepted.
// All four links count as reported, because the replaced tutorial function returns true for any
// number, 0 included.
TEST_F(AttributionServiceTest, ATutorialLinkHandsItsWholeNumberToTheTutorialsAndAnythingElseIsZero) {
    testing::LogCapture log;
    Open(R"({"UiType": "ContextTutorial", "TutorialDataDescId": "250001"})");
    Open(R"({"UiType": "ContextTutorial", "TutorialDataDescId": "-250001"})");
    Open(R"({"UiType": "ContextTutorial", "TutorialDataDescId": "abc"})");
    Open(R"({"UiType": "ContextTutorial", "TutorialDataDescId": "12x"})");
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    EXPECT_EQ(opened, (std::vector<std::string>{"Tutorial250001", "Tutorial-250001", "Tutorial0", "Tutorial0"}))
        << "the tutorials decide which one exists";
    EXPECT_TRUE(log.AnyContains("Error"));
    EXPECT_EQ(Reports(), 4u);
}

TEST_F(AttributionServiceTest, AFirstPurchaseSendsTutorialCompletionAndThePurchase) {
    protocol::PaymentSuccessResponseModule payment;
    payment.productDescId = 800100;
    payment.isFirstPayment = true;
    payment.realCurrencyType = "EUR";
    payment.localizedPrice = 4.99;
    auto product = std::make_shared<ProductDesc>();
    // The id matches the productDescId of the payment. That is how the expected content type
    // "Energy" can be found, since the payment as filled in here holds no shop type.
    product->id = 800100;
    product->shopType = ShopType::Energy;
    // The front end is shared by the whole process, so it is created just when no earlier test has
    // done so.
    if (FrontEnd::Instance() == nullptr) FrontEnd::Create(std::make_shared<VisualDB>());
    FrontEnd::Instance()->DesignDB().Register(product);
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previousLocale = std::setlocale(LC_NUMERIC, nullptr);
    // Formatting that follows the C locale would turn 4.99 into "4,99" here. Where the locale is
    // missing, setlocale changes nothing and the test still passes.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale, where the machine has it
    Game::EventBus().Post(TolvanEvent::PaymentSuccess, payment);
    std::setlocale(LC_NUMERIC, previousLocale.c_str());
    // Taken out again so that later tests do not find this product in the shared database.
    FrontEnd::Instance()->DesignDB().Unregister(800100);
    Game::EventBus().Post(TolvanEvent::FirstPaymentSuccess);
    // Each of the two posts has to yield one event, in the order posted. A purchase marked as a
    // first payment must not send the tutorial event by itself, or there would be three.
    ASSERT_EQ(sdk->Events.size(), 2u);
    EXPECT_EQ(sdk->Events[0].first, "af_purchase");
    EXPECT_EQ(sdk->Events[0].second.at("af_revenue"), "4.99");
    EXPECT_EQ(sdk->Events[0].second.at("af_content_id"), "800100");
    EXPECT_EQ(sdk->Events[0].second.at("af_content_type"), "Energy");
    EXPECT_EQ(sdk->Events[0].second.at("af_quantity"), "1");
    EXPECT_EQ(sdk->Events[1].first, "af_tutorial_completion");
}

}  // namespace
}  // namespace tolvan
