// The room decoration window from the shipped template over a house of rooms: the list of
// decorations on offer, previews and the purchase-or-confirm choice, buying (affordable or
// through the substitution), confirming, discarding, switching rooms, the tiles' and tabs'
// badges of owned decorations not looked at yet, and the house's head-up button.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "buildings/ui/RoomDecorationUi.h"
#include "core/Game.h"
#include "core/Flag.h"
#include "economy/UnlockInventory.h"
#include "protocol/RoomCustomizationApplyRequestModule.h"
#include "protocol/RoomCustomizationBuyRequestModule.h"
#include "protocol/SetDescProgressionRequestModule.h"
#include "quests/DescProgression.h"
#include "support/LogCapture.h"
#include "ui/PopupTestSupport.h"
#include "ui/hud/HudButton.h"
#include "ui/hud/IRoomDecorationWindow.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "ui/popups/ConfirmSpendUi.h"
#include "ui/widgets/ButtonBuy.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/records/RoomDesc.h"
#include "world/scene/RoomView.h"
#include "world/scene/RoomsController.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"

namespace tolvan {
namespace {

// Sets up a small catalogue of decorations with a shop list and an inventory, spawns rooms wearing
// the owned ones, and works the window as a player would: choose a tile, buy, confirm or leave.
// Results are read from the window's widgets, from the preview held by the RoomView and from the
// requests collected by sender. No server answers, so a test plays that part itself by calling
// Unlocks. Inventory, progression, current room and the scene-sync flag are global state, which is
// why TearDown puts them back after each test.
constexpr int32_t kLivingRoom = 430101;
constexpr int32_t kBedroom = 430102;
constexpr int32_t kCream = 440101;   // wall, owned
constexpr int32_t kRose = 440102;    // wall, 30 coins
constexpr int32_t kOak = 440103;     // floor, owned
constexpr int32_t kSlate = 440104;   // floor, 20 coins
constexpr int32_t kHearth = 440105;  // background, owned
constexpr int32_t kPlank = 440106;   // door, owned
constexpr int32_t kGift = 440107;    // wall, owned but not in the shop
constexpr int32_t kFree = 440108;    // wall, in the shop without a price

// Builds a decoration record without registering it. A coin amount of 0 leaves the cost without
// entries, which is how kFree comes to have no price.
std::shared_ptr<RoomDecoDesc> Deco(int32_t id, RoomDecoType type, int coins) {
    auto desc = std::make_shared<RoomDecoDesc>();
    desc->id = id;
    desc->name = "deco" + std::to_string(id);
    desc->locaName = "deco." + std::to_string(id);
    desc->roomDecoType = type;
    if (coins > 0) desc->cost.entries.emplace_back(testing::Coins, coins);
    // Walls and floors are surfaces of the room and carry a material; doors and backgrounds are
    // objects and carry a template to build from.
    if (type == RoomDecoType::Wall || type == RoomDecoType::Floor)
        desc->decoMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Standard"));
    else
        desc->decoPrefab = engine::Template(nlohmann::json{{"name", desc->name}});
    return desc;
}

// Counts the calls, so the badge test can tell that the head-up button reached the installed port
// without opening the real window.
struct OpenedWindow final : IRoomDecorationWindow {
    void OpenRoomDecoration() override { ++opened; }
    int opened = 0;
};

class RoomDecorationUiTest : public testing::PopupTest {
protected:
    // The common start: 100 coins, enough for any single price here, four owned decorations and
    // two locked ones in the shop. kGift and kFree are registered but left out of the shop, so
    // they show up only when a test owns or lists them.
    void SetUp() override {
        PopupTest::SetUp();
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        for (const auto& desc : {Deco(kCream, RoomDecoType::Wall, 20), Deco(kRose, RoomDecoType::Wall, 30),
                                 Deco(kOak, RoomDecoType::Floor, 20), Deco(kSlate, RoomDecoType::Floor, 20),
                                 Deco(kHearth, RoomDecoType::Background, 20), Deco(kPlank, RoomDecoType::Door, 20),
                                 Deco(kGift, RoomDecoType::Wall, 20), Deco(kFree, RoomDecoType::Wall, 0)})
            Register(desc);
        auto config = std::make_shared<RoomDecoConfigDesc>();
        config->id = DesignDBConstants::RoomDecoConfigDescId;
        // The order matters: CollectDecorations and the tiles are expected to follow it.
        config->shop = {kCream, kRose, kOak, kSlate, kHearth, kPlank};
        Register(config);
        Own({{testing::Coins, 100}});
        Unlocks({kCream, kOak, kHearth, kPlank});
        // Everything owned has been looked at already, unless a test says otherwise.
        Game::DescProgression().UpdateDescIds({{kCream, 2}, {kOak, 2}, {kHearth, 2}, {kPlank, 2}});
    }
    // The window is closed and given a frame before the room views it was previewing on are
    // destroyed. The records are unregistered only after the views are gone.
    void TearDown() override {
        if (RoomDecorationUi* window = Cached<RoomDecorationUi>(); window != nullptr && window->IsShown) window->Close();
        Step();
        ObjViewRegistry::Instance().DestroyAllViews();
        RoomsController::OnSceneLeft();
        Step();
        // An id can be in the list twice, as when a test registers its own shop config over the
        // one from SetUp, so Unregister also meets ids that were already removed.
        for (const int32_t id : registered) FrontEnd::Instance()->DesignDB().Unregister(id);
        Game::UnlockInventory() = UnlockInventory();
        Game::DescProgression() = DescProgression();
        // Set by the badge test. Left on, it would let a later test's head-up badge count from the
        // start.
        Game::IsSceneSyncCompleted().Unset();
        PopupTest::TearDown();
    }
    // Only the texts that tests compare are added. {itemname} is filled with the decoration's own
    // text, so kRose gives "Buy Rose wallpaper?".
    std::vector<StringPair> Texts() const override {
        std::vector<StringPair> texts = PopupTest::Texts();
        texts.push_back({"deco.440102", "Rose wallpaper"});
        texts.push_back({"room.decoration.popup.purchase.header", "Buy {itemname}?"});
        texts.push_back({"room.430101", "Living room"});
        return texts;
    }
    // Remembers the id for TearDown. A record registered directly in the database would stay there
    // for the next test.
    void Register(const std::shared_ptr<ObjDesc>& desc) {
        FrontEnd::Instance()->DesignDB().Register(desc);
        registered.push_back(desc->id);
    }
    // The update replaces what was owned before, so callers pass the full set each time. An id
    // left out is no longer owned, which the first test uses to take kFree away again.
    static void Unlocks(const std::vector<int32_t>& ids) {
        std::vector<DescAmount> entries;
        for (const int32_t id : ids) entries.emplace_back(id, 1);
        Game::UnlockInventory().Update(entries);
    }

    // Creates a room through the view factory, from a state like the one the server sends. An
    // empty name makes the window fall back on the text for the record's locaName.
    RoomView* SpawnRoom(int32_t objId, int32_t descId, const std::string& name = "") {
        auto desc = std::make_shared<RoomDesc>();
        desc->id = descId;
        desc->locaName = "room." + std::to_string(descId);
        desc->Model = engine::Template(nlohmann::json::parse(R"({"name": "Room", "components": [
            {"$type": "Tolvan.RoomViewReferenceHolder", "WallsDecorationMaterial": {"name": "W"},
             "FloorDecorationMaterial": {"name": "F"}}]})"));
        protocol::RoomSpawnModule state;
        state.objId = objId;
        state.descId = descId;
        state.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        // The room's saved look, made of the four decorations SetUp owns. These are the values a
        // room reports again once its previews are dropped.
        state.wallDescId = kCream;
        state.floorDescId = kOak;
        state.backgroundDescId = kHearth;
        state.doorDescId = kPlank;
        state.name = name;
        auto* room = dynamic_cast<RoomView*>(ObjViewFactory::CreateView(desc, objId, state).Get());
        // The first room spawned becomes the current one and later ones leave it alone, so a test
        // with two rooms starts in the first.
        if (RoomsController::CurrentRoom().Get() == nullptr) RoomsController::CurrentRoom() = engine::Handle<RoomView>(room);
        return room;
    }

    // The half second lets the opening finish before tiles are touched. Reopening brings back the
    // same window with the same tabs, so tab pointers taken earlier stay usable.
    RoomDecorationUi* OpenWindow() {
        RoomDecorationUi* window = manager->OpenElement<RoomDecorationUi>();
        Frames(0.5);
        return window;
    }
    // Gives null when no live tab has this type; callers that go on to use the result rely on the
    // template having one.
    static RoomDecorationUiTab* TabOf(RoomDecorationUi& window, RoomDecoType type) {
        for (const auto& handle : window.tabs)
            if (RoomDecorationUiTab* tab = handle.Get(); tab != nullptr && tab->RoomDecoType == type) return tab;
        return nullptr;
    }
    void ShowTab(RoomDecorationUi& window, RoomDecoType type) {
        RoomDecorationUiTab* tab = TabOf(window, type);
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // void return type. The same goes for Click.
        ASSERT_NE(tab, nullptr);
        tab->Toggle->SetIsOn(true);
        Frames(0.2);
    }
    // The decorations of the shown tiles, in order.
    static std::vector<int32_t> Tiles(const RoomDecorationUiTab& tab) {
        std::vector<int32_t> ids;
        for (const auto& handle : tab.uiItems)
            if (const RoomDecorationUiTabItem* item = handle.Get()) ids.push_back(item->Desc->id);
        return ids;
    }
    static void Click(RoomDecorationUiTab& tab, int32_t descId) {
        RoomDecorationUiTabItem* item = tab.ItemFor(descId);
        ASSERT_NE(item, nullptr) << descId;
        // Switches the toggle directly instead of tapping it, so the tile's tab need not be in
        // front and no frames are run here.
        item->toggle->SetIsOn(true);
    }
    // Looks at the object's own switch, not at its parents, so a widget in a closed window can
    // still count as active. A null component counts as inactive.
    static bool Active(const engine::Component* component) {
        return component != nullptr && component->gameObject()->activeSelf();
    }

    testing::LogCapture log;
    std::vector<int32_t> registered;
};

TEST_F(RoomDecorationUiTest, OwnedDecorationsOutsideTheShopComeFirstAndTabsKeepTheirFirstItems) {
    SpawnRoom(10, kLivingRoom);
    // Both decorations outside the shop are owned now. Each is put at the front in turn, so kGift,
    // then kFree, ends as kFree, kGift. The shop follows in its own order, with the locked kRose
    // and kSlate in their places.
    Unlocks({kCream, kOak, kHearth, kPlank, kGift, kFree});
    const auto collected = RoomDecorationUi::CollectDecorations();
    std::vector<int32_t> ids;
    for (const auto& desc : collected) ids.push_back(desc->id);
    // The last owned one outside the shop ends first.
    EXPECT_EQ(ids, (std::vector<int32_t>{kFree, kGift, kCream, kRose, kOak, kSlate, kHearth, kPlank}));

    // kFree is taken away before the first opening, since that is when the tabs receive their
    // items for good.
    Unlocks({kCream, kOak, kHearth, kPlank, kGift});
    RoomDecorationUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    RoomDecorationUiTab* walls = TabOf(*window, RoomDecoType::Wall);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(Tiles(*walls), (std::vector<int32_t>{kGift, kCream, kRose}));
    window->Close();
    Frames(0.5);
    // Owned after the first opening: the tabs keep what they were given.
    Unlocks({kCream, kOak, kHearth, kPlank, kGift, kFree});
    window = OpenWindow();
    EXPECT_EQ(Tiles(*walls), (std::vector<int32_t>{kGift, kCream, kRose}));
}

TEST_F(RoomDecorationUiTest, ATileShowsItsDecorationOnTheRoomWithPurchaseOrConfirm) {
    RoomView* room = SpawnRoom(10, kLivingRoom);
    RoomDecorationUi* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    RoomDecorationUiTab* walls = TabOf(*window, RoomDecoType::Wall);
    ASSERT_TRUE(walls->IsOpen());
    // The room's own wall is selected on opening; it is owned, so it can be confirmed.
    ASSERT_NE(walls->ItemFor(kCream), nullptr);
    EXPECT_TRUE(walls->ItemFor(kCream)->toggle->isOn());
    EXPECT_TRUE(Active(window->confirmButton.Get()));
    EXPECT_FALSE(Active(window->purchaseButton.Get()));
    // A locked tile shows its price where the confirm button was, and the preview.
    EXPECT_TRUE(Active(walls->ItemFor(kRose)->price.Get()));
    EXPECT_FALSE(Active(walls->ItemFor(kCream)->price.Get()));
    Click(*walls, kRose);
    // The preview lives in the room, not in the window: the room reports kRose and counts it as an
    // unsaved change, although nothing was bought.
    EXPECT_EQ(room->GetPreviewingDecoDesc(RoomDecoType::Wall), kRose);
    EXPECT_FALSE(Active(window->confirmButton.Get()));
    EXPECT_TRUE(Active(window->purchaseButton.Get()));
    EXPECT_TRUE(room->HasUnsavedChanges());

    // A locked floor, then a door: the floor preview goes before the door shows.
    ShowTab(*window, RoomDecoType::Floor);
    Click(*TabOf(*window, RoomDecoType::Floor), kSlate);
    EXPECT_EQ(room->GetPreviewingDecoDesc(RoomDecoType::Floor), kSlate);
    ShowTab(*window, RoomDecoType::Door);
    // Without a preview the room reports its saved decoration, so kOak and kCream mean that both
    // the floor and the wall preview are gone.
    EXPECT_EQ(room->GetPreviewingDecoDesc(RoomDecoType::Floor), kOak);
    EXPECT_EQ(room->GetPreviewingDecoDesc(RoomDecoType::Wall), kCream);
    EXPECT_FALSE(room->HasUnsavedChanges());
}

// Follows one purchase through its stages: the purchase button opens the spend question, its OK
// sends the request, the unlock turns the tile into an owned one, and only then can the preview be
// confirmed and sent.
TEST_F(RoomDecorationUiTest, BuyingTurnsTheTileFromPriceToConfirmAndConfirmSendsThePreview) {
    RoomView* room = SpawnRoom(10, kLivingRoom);
    RoomDecorationUi* window = OpenWindow();
    RoomDecorationUiTab* walls = TabOf(*window, RoomDecoType::Wall);
    Click(*walls, kRose);
    Tap(window->purchaseButton->Button.Get());
    Frames(0.5);
    ASSERT_TRUE(Shown<ConfirmSpendUi>());
    ConfirmSpendUi* spend = Cached<ConfirmSpendUi>();
    EXPECT_EQ(spend->header->HeaderText->text(), "Buy Rose wallpaper?");
    Tap(spend->okButton.Get());
    Frames(0.5);
    const auto bought = sender.Sent<protocol::RoomCustomizationBuyRequestModule>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->descId, kRose);
    // Sending the request changes nothing in the window. Until the unlock arrives the decoration
    // still counts as locked.
    EXPECT_TRUE(Active(window->purchaseButton.Get()));

    // The server's unlock: the tile turns owned, is applied again and can be confirmed.
    Unlocks({kCream, kOak, kHearth, kPlank, kRose});
    EXPECT_FALSE(Active(walls->ItemFor(kRose)->price.Get()));
    EXPECT_TRUE(Active(window->confirmButton.Get()));
    EXPECT_FALSE(Active(window->purchaseButton.Get()));
    // Looked at on the spot: its notification is cleared for good.
    EXPECT_TRUE(Game::DescProgression().IsCleared(kRose));
    EXPECT_EQ(walls->ItemFor(kRose)->notificationBadge->Value(), 0);

    Tap(window->confirmButton.Get());
    Frames(0.5);
    const auto applied = sender.Sent<protocol::RoomCustomizationApplyRequestModule>();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0]->objId, 10);
    EXPECT_EQ(applied[0]->wallDescId, kRose);
    // The request carries the whole look of the room, so the untouched floor goes along with its
    // saved value.
    EXPECT_EQ(applied[0]->floorDescId, kOak);
    EXPECT_FALSE(Shown<RoomDecorationUi>());
    // The preview stays until the server's state of the room replaces it.
    EXPECT_EQ(room->GetPreviewingDecoDesc(RoomDecoType::Wall), kRose);
}

TEST_F(RoomDecorationUiTest, AnUnaffordableDecorationIsOfferedForGems) {
    SpawnRoom(10, kLivingRoom);
    // Ten coins against a price of 30 leaves 20 missing, to be made up with gems.
    Own({{testing::Coins, 10}, {testing::Gems, 10}});
    RoomDecorationUi* window = OpenWindow();
    Click(*TabOf(*window, RoomDecoType::Wall), kRose);
    Tap(window->purchaseButton->Button.Get());
    Frames(0.5);
    Tap(Cached<ConfirmSpendUi>()->okButton.Get());
    Frames(0.5);
    ASSERT_TRUE(Shown<ConfirmPurchaseSubstitutionPopup>());
    // The first OK must not send anything yet: the purchase goes out once the substitution is
    // accepted, and then exactly once.
    EXPECT_TRUE(sender.Sent<protocol::RoomCustomizationBuyRequestModule>().empty());
    ConfirmPurchaseSubstitutionPopup* substitution = Cached<ConfirmPurchaseSubstitutionPopup>();
    ASSERT_NE(substitution->okButton.Get(), nullptr);
    Tap(substitution->okButton.Get());
    Frames(0.5);
    const auto bought = sender.Sent<protocol::RoomCustomizationBuyRequestModule>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->descId, kRose);
    EXPECT_FALSE(Shown<ConfirmSpendUi>());
}

// The close button asks only if a preview would be lost, while the cancel button already means
// discard. All three ways end with the preview gone and nothing sent.
TEST_F(RoomDecorationUiTest, LeavingWithAPreviewAsksExceptByTheCancelButton) {
    struct Case {
        const char* how;
        bool preview;
        bool asks;
    };
    for (const Case c : {Case{"header", false, false}, Case{"header", true, true}, Case{"cancel", true, false}}) {
        SCOPED_TRACE(std::string(c.how) + (c.preview ? " with a preview" : ""));
        // The room survives from one case to the next, so only the first pass spawns it. A preview
        // left over from a case would therefore show up in the following one.
        RoomView* room = RoomsController::CurrentRoom().Get();
        if (room == nullptr) room = SpawnRoom(10, kLivingRoom);
        RoomDecorationUi* window = OpenWindow();
        if (c.preview) Click(*TabOf(*window, RoomDecoType::Wall), kRose);
        if (std::string(c.how) == "header")
            Tap(window->header->CloseButton.Get());
        else
            Tap(window->cancelButton.Get());
        Frames(0.5);
        EXPECT_EQ(Shown<ConfirmPopup>(), c.asks);
        // While the question is open the decoration window stays up behind it; without a question
        // it has closed by now.
        EXPECT_EQ(Shown<RoomDecorationUi>(), c.asks);
        if (c.asks) {
            Tap(Cached<ConfirmPopup>()->okButton.Get());
            Frames(0.5);
            EXPECT_FALSE(Shown<RoomDecorationUi>());
        }
        EXPECT_FALSE(room->HasUnsavedChanges());
        EXPECT_TRUE(sender.Sent<protocol::RoomCustomizationApplyRequestModule>().empty());
    }
}

TEST_F(RoomDecorationUiTest, TheArrowsGoRoundTheRoomsAndHideInAHouseOfOne) {
    SpawnRoom(10, kLivingRoom);
    RoomDecorationUi* window = OpenWindow();
    EXPECT_FALSE(Active(window->previousArrow.Get()));
    EXPECT_FALSE(Active(window->nextArrow.Get()));
    // Called directly, since the hidden arrow cannot be tapped. With a single room the call must
    // log an error and stay where it is.
    window->NextRoom();
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "RoomDecorationUi: There are not enugh rooms to navigate to the next room."));
    window->PreviousRoom();
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "RoomDecorationUi: There are not enugh rooms to navigate to the previous room."));
    window->Close();
    Frames(0.5);

    // The window was closed first because the arrows are set when it opens. The new room does not
    // become the current one, so the name shown below is still that of the first.
    SpawnRoom(11, kBedroom, "Loft");
    window = OpenWindow();
    EXPECT_TRUE(Active(window->previousArrow.Get()));
    EXPECT_TRUE(Active(window->nextArrow.Get()));
    EXPECT_EQ(window->roomNameText->text(), "Living room");
    // With a preview the switch asks first; the discard goes on to the next room.
    Click(*TabOf(*window, RoomDecoType::Wall), kRose);
    window->NextRoom();
    Frames(0.5);
    ASSERT_TRUE(Shown<ConfirmPopup>());
    // The switch is held back while the question is unanswered: the current room is still number
    // 10.
    EXPECT_EQ(RoomsController::CurrentRoom()->ObjectId, 10);
}

TEST_F(RoomDecorationUiTest, BadgesShowOwnedDecorationsNotLookedAtUntilTheirTileIsChosen) {
    SpawnRoom(10, kLivingRoom);
    // kGift is the one owned decoration without a progression entry, so it alone makes up every
    // count of 1 below.
    Unlocks({kCream, kOak, kHearth, kPlank, kGift});
    engine::GameObject* object = engine::GameObject::CreateWithRectTransform("Decorate");
    engine::GameObject* badgeObject = engine::GameObject::CreateWithRectTransform("Badge", object->transform());
    auto* badge = badgeObject->AddComponent<NotificationBadge>();
    // Switched off while the HudButton is added, so that it wakes with its badge already assigned.
    object->SetActive(false);
    auto* hud = object->AddComponent<HudButton>();
    hud->badge = engine::Handle<NotificationBadge>(badge);
    object->SetActive(true);
    // Nothing before the scene sync.
    EXPECT_EQ(badge->Value(), 0);
    // Setting the flag is enough to refresh the badge; no frame is run before the check.
    Game::IsSceneSyncCompleted().Set();
    EXPECT_EQ(badge->Value(), 1);

    RoomDecorationUi* window = OpenWindow();
    RoomDecorationUiTab* walls = TabOf(*window, RoomDecoType::Wall);
    RoomDecorationUiTab* floors = TabOf(*window, RoomDecoType::Floor);
    EXPECT_EQ(walls->notificationBadge->Value(), 1);
    EXPECT_EQ(floors->notificationBadge->Value(), 0);
    EXPECT_EQ(walls->ItemFor(kGift)->notificationBadge->Value(), 1);
    // Never looked at either, but locked: only owned decorations count as new.
    EXPECT_EQ(walls->ItemFor(kRose)->notificationBadge->Value(), 0);

    Click(*walls, kGift);
    const auto progression = sender.Sent<protocol::SetDescProgressionRequestModule>();
    ASSERT_EQ(progression.size(), 1u);
    EXPECT_EQ(progression[0]->descIds, std::vector<int32_t>{kGift});
    // 2 is the same value SetUp stores for decorations that have been looked at.
    EXPECT_EQ(progression[0]->values, std::vector<int32_t>{2});
    // Tile, tab and head-up badge all drop within the click, without waiting for the server to
    // answer.
    EXPECT_EQ(walls->ItemFor(kGift)->notificationBadge->Value(), 0);
    EXPECT_EQ(walls->notificationBadge->Value(), 0);
    EXPECT_EQ(badge->Value(), 0);
    // Choosing it again sends nothing more.
    Click(*walls, kCream);
    // kGift is already chosen, so going through kCream makes this a real second choice.
    Click(*walls, kGift);
    EXPECT_EQ(sender.Sent<protocol::SetDescProgressionRequestModule>().size(), 1u);

    OpenedWindow port;
    // The port is a local object, so the former window is remembered and put back straight after
    // the tap, before the port goes out of scope.
    IRoomDecorationWindow* installed = IRoomDecorationWindow::Installed();
    IRoomDecorationWindow::Install(&port);
    hud->button = engine::Handle<TolvanButton>(object->AddComponent<TolvanButton>());
    // The button was assigned after the HudButton had woken. Switching the object off and on lets
    // it pick the button up.
    object->SetActive(false);
    object->SetActive(true);
    Tap(hud->button.Get());
    IRoomDecorationWindow::Install(installed);
    EXPECT_EQ(port.opened, 1);
    engine::Object::Destroy(object);
}

TEST_F(RoomDecorationUiTest, AShopDecorationWithoutPriceThatIsNotOwnedIsLoggedAndShowsNoPrice) {
    SpawnRoom(10, kLivingRoom);
    // Registered under the same id, this config takes the place of the one from SetUp, so kFree is
    // now on sale while it has no cost and is not owned.
    Register([] {
        auto config = std::make_shared<RoomDecoConfigDesc>();
        config->id = DesignDBConstants::RoomDecoConfigDescId;
        config->shop = {kCream, kFree};
        return config;
    }());
    RoomDecorationUi* window = OpenWindow();
    RoomDecorationUiTabItem* free = TabOf(*window, RoomDecoType::Wall)->ItemFor(kFree);
    // The tile is still made: a missing price is logged and the price display hidden, but the
    // decoration is not left out of the list.
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(Active(free->price.Get()));
    EXPECT_EQ(free->notificationBadge->Value(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "RoomDecoration error while setup. This item is part of the RoomDecoConfig Shop but it has "
                             "no price! deco440108"));
}

}  // namespace
}  // namespace tolvan
