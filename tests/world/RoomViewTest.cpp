// House rooms: decoration from the stored state and from a preview, renames, the door that
// walks the farmer into the room behind it, the room change behind the quick transition
// screen, the door that explains its lock, and the room shown after the scene sync.

#include "world/scene/RoomView.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "avatars/records/FarmerDesc.h"
#include "avatars/FarmerMovementBehaviour.h"
#include "avatars/FarmerView.h"
#include "client/ClientTypes.h"
#include "client/ports/WorldObjectWindows.h"
#include "core/Account.h"
#include "core/FeatureRegistry.h"
#include "core/Flag.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/ModuleSender.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Player.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/RoomCustomizationApplyRequestModule.h"
#include "protocol/RoomCustomizationBuyRequestModule.h"
#include "protocol/TeleportRequestModule.h"
#include "support/ContentFarmScene.h"
#include "support/LogCapture.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/screens/QuickTransitionUi.h"
#include "world/scene/LevelController.h"
#include "world/scene/RoomsController.h"
#include "world/views/FarmView.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewFactory.h"
#include "world/views/ObjViewRegistry.h"
#include "world/scene/RoomsController.h"
#include "world/visual/VisualDB.h"

namespace tolvan {
namespace {

// Spawns rooms, doors and a farmer from small JSON models and state modules, then checks what they
// show and which requests they send. Deco and RoomModel supply the content, and SpawnRoom joins a
// model with a state and passes both to the view factory. RoomsController holds the spawned rooms
// and the current one, which is chosen when the farm's OnSceneSyncCompleted runs, so farmer and
// rooms have to be spawned before that call. Outgoing modules and locked-door popups end up in
// recorders installed behind process-wide ports. A derived fixture adds the window manager and the
// quick transition screen.
constexpr int64_t kMyId = 1001;
constexpr int32_t kKitchen = 440001;
constexpr int32_t kBedroom = 440002;
constexpr int32_t kCellar = 440003;  // never spawned: its door stays locked
constexpr int32_t kRedWall = 450001;
constexpr int32_t kBlueWall = 450002;
constexpr int32_t kOakFloor = 450003;
constexpr int32_t kSofa = 450004;
constexpr int32_t kArchDoor = 450005;
constexpr int32_t kBareBackground = 450006;  // a background without a template

// Keeps a clone of each module, since Send gets only a reference and the caller's module may be
// gone after the call.
class RecordingSender : public ModuleSender {
public:
    void Send(const protocol::IModule& module) override { sent.emplace_back(module.clone()); }
    // Returns the modules of one type in the order they were sent. The pointers belong to the
    // recorder and stay valid when more is sent, because a growing vector moves the unique_ptrs
    // and not the modules they own.
    template <typename T>
    std::vector<const T*> Sent() const {
        std::vector<const T*> found;
        for (const auto& module : sent) {
            if (const auto* typed = protocol::moduleCast<T>(module.get())) found.push_back(typed);
        }
        return found;
    }
    std::vector<std::unique_ptr<protocol::IModule>> sent;
};

// What the JSON means depends on the type. Walls and floors take a red value and an optional
// shader for a material; the other types take the whole JSON as a template, and a JSON null leaves
// decoPrefab unset.
std::shared_ptr<RoomDecoDesc> Deco(int32_t id, RoomDecoType type, const char* json) {
    auto desc = std::make_shared<RoomDecoDesc>();
    desc->id = id;
    desc->roomDecoType = type;
    const auto parsed = nlohmann::json::parse(json);
    if (type == RoomDecoType::Wall || type == RoomDecoType::Floor) {
        desc->decoMaterial =
            std::make_shared<engine::Material>(engine::Shader::Find(parsed.value("shader", "Standard")));
        // Red is the only channel that differs, so tests recognise a wall by it: 1 for kRedWall,
        // 0.25 for kBlueWall. A missing "r" throws here.
        desc->decoMaterial->SetColor(engine::Color(parsed.at("r").get<float>(), 0.0f, 0.0f, 1.0f));
    } else if (!parsed.is_null()) {
        desc->decoPrefab = engine::Template(parsed);
    }
    return desc;
}

// A room of 4 by 4 units with its wall and floor materials, and doors to the given rooms
// 2 units to its right, one after another along z.
std::string RoomModel(const std::string& room, const std::vector<int32_t>& doorsTo) {
    // Each door's text starts with a comma because it follows the Walls child in the same array.
    // With no doors the string stays empty and the JSON is still valid.
    std::string doors;
    for (std::size_t i = 0; i < doorsTo.size(); ++i) {
        // The name is also the start of the two "$path" references, such as "Door0/Frame", so it
        // has to differ between the doors of a room.
        const std::string name = "Door" + std::to_string(i);
        // Door i stands at (2, 0, i), and the entrance offset of -1 along x points back into the
        // room. The header key is one that the locked-door test expects not to be used.
        doors += R"(, {"name": ")" + name + R"(", "transform": {"position": [2, 0, )" + std::to_string(i) +
                 R"(]}, "components": [{"$type": "Engine.BoxCollider", "size": [1, 2, 1]},
                   {"$type": "Tolvan.RoomViewDoor", "targetRoomDescId": )" +
                 std::to_string(doorsTo[i]) + R"(, "entrancePositionOffset": [-1, 0, 0],
                    "DoorLockedHeaderLocaKey": "some.other.key",
                    "doorParent": {"$path": ")" +
                 name + R"(/Frame"}, "doorLockProp": {"$path": ")" + name +
                 R"(/Lock"}}],
                 "children": [{"name": "Frame"}, {"name": "Lock"}]})";
    }
    // The wall material's name appears twice, in the reference holder and on the renderer of the
    // Walls child. Both must match, for example "Room10Walls", so that decorating the held
    // material recolours what the renderer shows. The prefix keeps the materials of two rooms
    // apart.
    return R"({"name": "Room", "components": [
        {"$type": "Tolvan.RoomViewReferenceHolder", "WallsDecorationMaterial": {"name": ")" +
           room + R"(Walls"}, "FloorDecorationMaterial": {"name": ")" + room + R"(Floor"}}],
      "children": [{"name": "Walls", "components": [{"$type": "Engine.MeshRenderer", "materials": [{"name": ")" +
           room + R"(Walls"}]}]})" + doors + "]}";
}

// Records the locked-door popups (header|short body|long body) and keeps the last one's
// close action.
struct RecordingDoorPopup final : WorldObjectWindows {
    bool DoorLockedPopup(RoomViewDoor&, const std::string& header, const std::string& shortBody,
                         const std::string& longBody, std::function<void()> closed) override {
        // Joined into one string, so a single comparison covers all three texts and their order.
        popups->push_back(header + "|" + shortBody + "|" + longBody);
        *popupClosed = closed;
        return true;
    }
    // Not owned, and used without a null check: both pointers must be set before a door can open
    // the popup, which SetUp does before installing the recorder.
    std::vector<std::string>* popups = nullptr;
    std::function<void()>* popupClosed = nullptr;
};

// Base fixture for the room tests. The recorders are its members but are installed in process-wide
// ports, so TearDown has to take them out before the members are destroyed.
class RoomViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        if (!FrontEnd::IsInstantiated()) FrontEnd::Create(std::make_shared<VisualDB>());
        Game::Account().MyPlayerId = kMyId;
        DesignDB& db = FrontEnd::Instance()->DesignDB();
        db.Register(Deco(kRedWall, RoomDecoType::Wall, R"({"r": 1})"));
        db.Register(
            Deco(kBlueWall, RoomDecoType::Wall, R"({"r": 0.25, "shader": "Tolvan/Vertex Color Diffuse Alpha"})"));
        db.Register(Deco(kOakFloor, RoomDecoType::Floor, R"({"r": 0.5})"));
        db.Register(Deco(kSofa, RoomDecoType::Background, R"({"name": "Sofa"})"));
        db.Register(Deco(kArchDoor, RoomDecoType::Door, R"({"name": "ArchDoor"})"));
        // The text "null" parses to a JSON null, which gives a description that exists but has
        // nothing to instantiate.
        db.Register(Deco(kBareBackground, RoomDecoType::Background, "null"));
        ModuleSender::Install(&sender);
        windows.popups = &popups;
        windows.popupClosed = &popupClosed;
        IWorldObjectWindows::Install(&windows);
    }
    void TearDown() override {
        // Puts back the windows found when the fixture was constructed instead of leaving the port
        // empty.
        IWorldObjectWindows::Install(installedWindows);
        ModuleSender::Uninstall(&sender);
        ObjViewRegistry::Instance().DestroyAllViews();
        Game::ViewsInScene().clear();
        // Some tests set this flag by hand, and it would otherwise still be set for the next one.
        Game::IsSceneSyncCompleted().Unset();
        testing::UnloadContentScenes();
    }

    // A failed ASSERT in here ends only this helper, not the test that called it.
    void LoadFarm() {
        ASSERT_TRUE(testing::LoadContentFarmScene(player));
        farm = engine::GameObject::Create("Farm")->AddComponent<FarmView>();
        // Owned by the own player, so the scene is set up as the player's own farm.
        farm->OwnerId = kMyId;
        farm->SetUpScene();
        ASSERT_NE(Game::LevelController().Get(), nullptr);
    }

    // The player id equals the account's, which makes this the own farmer. The result is null when
    // the factory's view is not a FarmerView, so tests check it first.
    FarmerView* SpawnFarmer(const engine::Vector3& at) {
        auto desc = std::make_shared<FarmerDesc>();
        desc->id = 100001;
        desc->radius = 0.4f;
        desc->actorStats.walkSpeed = 3.0f;
        protocol::FarmerSpawnModule spawn;
        spawn.objId = 1;
        spawn.playerId = kMyId;
        spawn.position = protocol::Vector3fModule(at.x, at.y, at.z);
        return dynamic_cast<FarmerView*>(ObjViewFactory::CreateView(desc, 1, spawn).Get());
    }

    // Floor, background and door are the same in every state, so two states can differ only in
    // ids, wall, name and position. An empty name stands for a room that was not renamed.
    static protocol::RoomSpawnModule State(int32_t objId, int32_t descId, int32_t wall, std::string name = "",
                                           const engine::Vector3& at = engine::Vector3::zero) {
        protocol::RoomSpawnModule state;
        state.objId = objId;
        state.descId = descId;
        state.position = protocol::Vector3fModule(at.x, at.y, at.z);
        state.scale = protocol::Vector3fModule(1.0f, 1.0f, 1.0f);
        state.wallDescId = wall;
        state.floorDescId = kOakFloor;
        state.backgroundDescId = kSofa;
        state.doorDescId = kArchDoor;
        state.name = std::move(name);
        return state;
    }

    // Object id and description id both come from the state. Without references the room keeps its
    // walls and doors but has no component on its root.
    RoomView* SpawnRoom(const protocol::RoomSpawnModule& state, const std::vector<int32_t>& doorsTo,
                        bool withReferences = true) {
        auto desc = std::make_shared<RoomDesc>();
        desc->id = state.descId;
        desc->locaName = "room." + std::to_string(state.descId);
        std::string model = RoomModel("Room" + std::to_string(state.objId), doorsTo);
        auto json = nlohmann::json::parse(model);
        // The reference holder is the root's only component, so emptying the array removes exactly
        // that.
        if (!withReferences) json["components"] = nlohmann::json::array();
        desc->Model = engine::Template(json);
        return dynamic_cast<RoomView*>(ObjViewFactory::CreateView(desc, state.objId, state).Get());
    }

    // Reads the material from the renderer and not from the decoration's description, so it shows
    // what is really on the wall. It checks no pointer on the way, so the room must be valid.
    static const engine::Material& Walls(const RoomView& room) {
        return *room.gameObject()->transform()->Find("Walls")->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    }

    engine::Player player;
    testing::LogCapture log;
    FarmView* farm = nullptr;
    RecordingSender sender;
    // Initialised with the fixture, before SetUp installs the recorder, so it still holds the
    // earlier windows.
    IWorldObjectWindows* installedWindows = IWorldObjectWindows::Installed();
    RecordingDoorPopup windows;
    std::vector<std::string> popups;
    std::function<void()> popupClosed;
};

TEST_F(RoomViewTest, TheStoredStateDecoratesTheRoomAndThePreviewFollowsEveryDecoration) {
    RoomView* room = SpawnRoom(State(10, kKitchen, kRedWall), {kBedroom});
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "RoomViewReferenceHolder"));
    // The shared wall material of the model shows the stored wall.
    EXPECT_FLOAT_EQ(Walls(*room).color().r, 1.0f);
    ASSERT_NE(room->currentBackground.Get(), nullptr);
    // rfind with position 0 tests for a prefix, so an instance name with something added after
    // "Sofa" also passes.
    EXPECT_EQ(room->currentBackground->name().rfind("Sofa", 0), 0u);
    ASSERT_EQ(room->doors.size(), 1u);
    ASSERT_NE(room->doors[0]->doorInstance.Get(), nullptr);
    // The arch has to hang under the door's own Frame child, the place named by doorParent.
    EXPECT_EQ(room->doors[0]->doorInstance->transform()->parent(), room->doors[0]->doorParent.Get());
    EXPECT_FALSE(room->HasUnsavedChanges());
    // The state has no name, so the description's locaName is used, which comes out here as the
    // key itself.
    EXPECT_EQ(room->RoomName(), "room.440001");

    // A preview changes the wall shown and the previewed id but leaves storedState at the red
    // wall. That difference is what HasUnsavedChanges reports.
    room->ApplyDecoration(kBlueWall);
    EXPECT_FLOAT_EQ(Walls(*room).color().r, 0.25f);
    EXPECT_EQ(Walls(*room).shader()->name(), "Tolvan/Vertex Color Diffuse Alpha");
    EXPECT_EQ(room->GetPreviewingDecoDesc(RoomDecoType::Wall), kBlueWall);
    EXPECT_EQ(room->storedState->wallDescId, kRedWall);
    EXPECT_TRUE(room->HasUnsavedChanges());

    room->ConfirmPreview();
    const auto applied = sender.Sent<protocol::RoomCustomizationApplyRequestModule>();
    ASSERT_EQ(applied.size(), 1u);
    // The request carries all four decorations, although only the wall was changed.
    EXPECT_EQ(applied[0]->objId, 10);
    EXPECT_EQ(applied[0]->wallDescId, kBlueWall);
    EXPECT_EQ(applied[0]->floorDescId, kOakFloor);
    EXPECT_EQ(applied[0]->backgroundDescId, kSofa);
    EXPECT_EQ(applied[0]->doorDescId, kArchDoor);
    room->PurchasePreview(kBlueWall);
    const auto bought = sender.Sent<protocol::RoomCustomizationBuyRequestModule>();
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->descId, kBlueWall);

    // No new state has arrived since the two requests, so the stored wall is still red and the
    // reset goes back to it.
    room->ResetPreview();
    EXPECT_FALSE(room->HasUnsavedChanges());
    EXPECT_FLOAT_EQ(Walls(*room).color().r, 1.0f);
    // A type outside the supported ones gives -1 and a logged error.
    EXPECT_EQ(room->GetPreviewingDecoDesc(static_cast<RoomDecoType>(7)), -1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "GetUsingDecoDesc: RoomDecoType is not supported"));
}

TEST_F(RoomViewTest, ARenameChangesTheNameOnlyAndAFullStateReplacesThePreview) {
    RoomView* room = SpawnRoom(State(10, kKitchen, kRedWall), {});
    ASSERT_NE(room, nullptr);
    room->ApplyDecoration(kBlueWall);
    // A new name with other decoration ids: only the name changes, the preview stays.
    room->OnStateSync(State(10, kKitchen, kRedWall, "Pantry"));
    EXPECT_EQ(room->RoomName(), "Pantry");
    EXPECT_EQ(room->storedState->name, "Pantry");
    EXPECT_EQ(room->storedState->wallDescId, kRedWall);
    // The module carried the red wall, so taking it over in full would have ended the blue
    // preview.
    EXPECT_EQ(room->GetPreviewingDecoDesc(RoomDecoType::Wall), kBlueWall);
    EXPECT_FLOAT_EQ(Walls(*room).color().r, 0.25f);
    // The same name again is a full state: stored and shown.
    room->OnStateSync(State(10, kKitchen, kBlueWall, "Pantry"));
    // The name equals the stored one this time, so the decoration ids count. The stored wall
    // becomes blue like the preview, and nothing is left unsaved.
    EXPECT_EQ(room->storedState->wallDescId, kBlueWall);
    EXPECT_FALSE(room->HasUnsavedChanges());
}

TEST_F(RoomViewTest, BrokenDecorationsAreLoggedAndTheRoomKeepsWhatItShows) {
    struct Case {
        const char* name;
        int32_t descId;
        const char* error;
    };
    // The log is not cleared between the cases, so each expected text contains its own id and
    // cannot be matched by the other case's error.
    const Case cases[] = {
        {"no such decoration", 459999, "Could not ApplyDecoration because the roomDecoDesc is null 459999"},
        {"a background without a template", kBareBackground, "cannot apply the background decoration 450006"},
    };
    RoomView* room = SpawnRoom(State(10, kKitchen, kRedWall), {});
    ASSERT_NE(room, nullptr);
    // Kept to compare identity: the background must stay the same object, not be destroyed and
    // built again.
    engine::GameObject* sofa = room->currentBackground.Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room->ApplyDecoration(c.descId);
        EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Output();
        EXPECT_EQ(room->currentBackground.Get(), sofa);
        EXPECT_FLOAT_EQ(Walls(*room).color().r, 1.0f);
    }
    // A model without its reference component: an error, and the room still spawns.
    RoomView* bare = SpawnRoom(State(11, kBedroom, kRedWall), {}, false);
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "has no RoomViewReferenceHolder"));
    // The room counts as present in the controller even though it could not be decorated.
    EXPECT_TRUE(RoomsController::CanEnterRoom(kBedroom));
}

TEST_F(RoomViewTest, AfterTheSceneSyncOnlyTheRoomClosestToTheFarmerIsShown) {
    LoadFarm();
    // At x = 9 the farmer is 9 units from the kitchen and 1 from the bedroom, so the bedroom must
    // win although the kitchen spawned first.
    FarmerView* me = SpawnFarmer(engine::Vector3(9.0f, 0.0f, 0.0f));
    ASSERT_NE(me, nullptr);
    RoomView* kitchen = SpawnRoom(State(10, kKitchen, kRedWall, "", engine::Vector3::zero), {kBedroom});
    RoomView* bedroom = SpawnRoom(State(11, kBedroom, kRedWall, "", engine::Vector3(10.0f, 0.0f, 0.0f)), {kKitchen});
    ASSERT_TRUE(kitchen && bedroom);
    // The choice is made in this call and needs the farmer and both rooms to be there already.
    farm->OnSceneSyncCompleted();
    EXPECT_EQ(RoomsController::CurrentRoom().Get(), bedroom);
    EXPECT_TRUE(bedroom->gameObject()->activeSelf());
    EXPECT_FALSE(kitchen->gameObject()->activeSelf());
    // Removed rooms leave the controller.
    kitchen->Remove(0);
    EXPECT_FALSE(RoomsController::CanEnterRoom(kKitchen));
}

TEST_F(RoomViewTest, LeavingTheSceneForgetsItsRoomsAndTheCurrentRoom) {
    LoadFarm();
    FarmerView* me = SpawnFarmer(engine::Vector3::zero);
    RoomView* kitchen = SpawnRoom(State(10, kKitchen, kRedWall), {kBedroom});
    ASSERT_TRUE(me && kitchen);
    farm->OnSceneSyncCompleted();
    ASSERT_EQ(RoomsController::CurrentRoom().Get(), kitchen);
    // A scene change destroys the views without removing them one by one.
    FeatureRegistry::Instance().SceneLeft();
    // The room list and the current room have to go together, since either one left over would
    // refer to a view of the scene that was left.
    EXPECT_TRUE(RoomsController::Rooms().empty());
    EXPECT_FALSE(RoomsController::CurrentRoom().Exists());
    EXPECT_FALSE(RoomsController::CanEnterRoom(kKitchen));
}

TEST_F(RoomViewTest, ADoorWalksTheFarmerIntoTheRoomBehindItAndBounces) {
    LoadFarm();
    FarmerView* me = SpawnFarmer(engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    // The cellar's door comes first, so GetDoorToRoom has to go by the target room and not return
    // the first door.
    RoomView* kitchen = SpawnRoom(State(10, kKitchen, kRedWall), {kCellar, kBedroom});
    RoomView* bedroom = SpawnRoom(State(11, kBedroom, kRedWall, "", engine::Vector3(20.0f, 0.0f, 0.0f)), {kKitchen});
    ASSERT_TRUE(kitchen && bedroom);
    Game::IsSceneSyncCompleted().Set();
    farm->OnSceneSyncCompleted();
    ASSERT_EQ(RoomsController::CurrentRoom().Get(), kitchen);
    RoomViewDoor* door = kitchen->GetDoorToRoom(kBedroom);
    ASSERT_NE(door, nullptr);
    // The kitchen was spawned before the bedroom, so its door had no room behind it at first and
    // must have been updated since.
    EXPECT_TRUE(door->canEnterRoom);
    EXPECT_FALSE(door->doorLockProp->activeSelf());
    // Taken before the click, because the bounce works on the scale and has to end at exactly this
    // value.
    const engine::Vector3 defaultScale = door->transform()->localScale();

    engine::PointerEventData click;
    door->OnPointerClick(click);
    auto* movement = me->GetComponent<FarmerMovementBehaviour>();
    EXPECT_TRUE(movement->IsWalking());
    EXPECT_TRUE(door->IsBouncing());
    // The player is stepped until the room changes; the limit of 600 makes a farmer who never
    // arrives fail the test instead of hanging it.
    ASSERT_TRUE(player.RunUntil([&] { return RoomsController::CurrentRoom().Get() == bedroom; }, 600));
    EXPECT_FALSE(door->IsBouncing());
    EXPECT_EQ(door->transform()->localScale(), defaultScale);
    EXPECT_FALSE(kitchen->gameObject()->activeSelf());
    EXPECT_TRUE(bedroom->gameObject()->activeSelf());
    // The farmer stands at the bedroom's door back to the kitchen, and the server hears of it.
    const engine::Vector3 entrance = bedroom->GetDoorToRoom(kKitchen)->EntrancePosition();
    EXPECT_LT(engine::Vector3::Distance(me->Position(), entrance), 1e-3f);
    const auto teleports = sender.Sent<protocol::TeleportRequestModule>();
    // Exactly one request for the whole passage, with the farmer's object id and the same
    // entrance.
    ASSERT_EQ(teleports.size(), 1u);
    EXPECT_EQ(teleports[0]->objId, 1);
    EXPECT_FLOAT_EQ(teleports[0]->position->x, entrance.x);
    EXPECT_TRUE(popups.empty());
}

// The quick transition screen as the app package ships it, under a window manager.
class RoomChangeTest : public RoomViewTest {
protected:
    void SetUp() override {
        RoomViewTest::SetUp();
        QuickTransitionUi::RegisterType();
        // Located from this source file: three parent_path calls lead from
        // tests/world/RoomViewTest.cpp up to the folder that holds both tests and content.
        std::ifstream file(std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
                           "content/Bundles/visualdb-uiprefabs-general.bundle.json");
        // A missing or broken bundle throws here, and a missing entry throws in the at calls
        // below, so the tests do not run on with an empty screen.
        const auto bundle = nlohmann::json::parse(file);
        transitionTemplate = bundle.at("assets")
                                 .at("Assets/GameDataVisuals/UiPrefabs/Groups/UiPrefabsMisc.asset")
                                 .at("QuickTransitionUi");
        // Supplies just this one screen; any other field gets an empty template. The lambda holds
        // the fixture's this pointer, so TearDown has to remove it.
        UiCatalogue::SetTemplateSource([this](std::string_view group, std::string_view field) {
            return group == "MiscElements" && field == "QuickTransitionUi" ? engine::Template(transitionTemplate)
                                                                           : engine::Template();
        });
    }
    // After the scenes are loaded, so that the window manager lives in the active one.
    void LoadFarmWithUi() {
        LoadFarm();
        engine::GameObject::CreateWithRectTransform("UI")->AddComponent<UiManager>();
    }
    void TearDown() override {
        UiCatalogue::SetTemplateSource({});
        RoomViewTest::TearDown();
    }
    // Looks without creating: the instance is asked for only once the catalogue reports it as
    // created. The test for a missing room relies on this, since a lookup that built the screen
    // would spoil its check.
    engine::GameObject* TransitionScreen() const {
        UiManager* ui = Game::UI().Get();
        return ui != nullptr && ui->Catalogue().QuickTransitionUi.IsCreated()
                   ? ui->Catalogue().QuickTransitionUi.NonCreateInstance()->gameObject()
                   : nullptr;
    }
    nlohmann::json transitionTemplate;
};

TEST_F(RoomChangeTest, TheRoomChangesOnceTheScreenCoversTheViewAndThePreviewLeftBehindIsDropped) {
    LoadFarmWithUi();
    FarmerView* me = SpawnFarmer(engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    RoomView* kitchen = SpawnRoom(State(10, kKitchen, kRedWall), {kBedroom});
    RoomView* bedroom = SpawnRoom(State(11, kBedroom, kRedWall, "", engine::Vector3(20.0f, 0.0f, 0.0f)), {kKitchen});
    ASSERT_TRUE(kitchen && bedroom);
    farm->OnSceneSyncCompleted();
    ASSERT_EQ(RoomsController::CurrentRoom().Get(), kitchen);
    // Leaves an unsaved preview in the room about to be left, to see that the change discards it.
    kitchen->ApplyDecoration(kBlueWall);
    ASSERT_TRUE(kitchen->HasUnsavedChanges());
    int changes = 0;
    // Counts the events, so a second change while the screen goes away would be noticed.
    RoomsController::OnRoomChange().Subscribe([&changes] { ++changes; });

    // The cellar was not spawned, so the call must end before any screen is created.
    RoomsController::ChangeRoom(kCellar);
    EXPECT_EQ(TransitionScreen(), nullptr) << "no screen for a room that is not there";

    RoomsController::ChangeRoom(kBedroom);
    engine::GameObject* screen = TransitionScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(RoomsController::CurrentRoom().Get(), kitchen) << "nothing changes while the view is still visible";
    EXPECT_TRUE(sender.Sent<protocol::TeleportRequestModule>().empty());

    // The change has to come from stepping the player, as the call to ChangeRoom only brought up
    // the screen.
    ASSERT_TRUE(player.RunUntil([&] { return RoomsController::CurrentRoom().Get() == bedroom; }, 100));
    EXPECT_EQ(changes, 1);
    // Still up at the moment of the change, so the swap of the rooms stays hidden.
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(kitchen->HasUnsavedChanges());
    EXPECT_FALSE(kitchen->gameObject()->activeSelf());
    EXPECT_TRUE(bedroom->gameObject()->activeSelf());
    // The farmer can move again as soon as the room has changed, while the screen is still there.
    EXPECT_TRUE(me->CanMove);
    EXPECT_EQ(sender.Sent<protocol::TeleportRequestModule>().size(), 1u);
    ASSERT_TRUE(player.RunUntil([&] { return !screen->activeSelf(); }, 100)) << "the screen goes away again";
    EXPECT_EQ(changes, 1);
    // The handler refers to the local counter while the event outlives the test, so it has to be
    // removed before the counter goes out of scope.
    RoomsController::OnRoomChange().RemoveAllHandlers();
}

TEST_F(RoomViewTest, ADoorToAMissingRoomShowsItsLockAndExplainsItWithTheFixedTexts) {
    LoadFarm();
    FarmerView* me = SpawnFarmer(engine::Vector3::zero);
    ASSERT_NE(me, nullptr);
    // The only door leads to a room that was not spawned, so it has to stay locked.
    RoomView* kitchen = SpawnRoom(State(10, kKitchen, kRedWall), {kCellar});
    ASSERT_NE(kitchen, nullptr);
    RoomViewDoor* door = kitchen->GetDoorToRoom(kCellar);
    ASSERT_NE(door, nullptr);
    Game::IsSceneSyncCompleted().Set();
    EXPECT_FALSE(door->canEnterRoom);
    EXPECT_TRUE(door->doorLockProp->activeSelf());

    engine::PointerEventData click;
    door->OnPointerClick(click);
    // A locked door answers the click with the popup alone: no walk and no bounce.
    EXPECT_FALSE(me->GetComponent<FarmerMovementBehaviour>()->IsWalking());
    EXPECT_FALSE(door->IsBouncing());
    ASSERT_EQ(popups.size(), 1u);
    // The fixed keys, whatever the authoring data names, in the language of the tables.
    EXPECT_EQ(popups[0], Loca::GetExternal("home.interior.popup.doorlocked.header") + "|" +
                             Loca::GetExternal("home.interior.popup.doorlocked.shortbody") + "|" +
                             Loca::GetExternal("home.interior.popup.doorlocked.longbody"));
    // This test does not call OnSceneSyncCompleted, so there is no current room yet, and the click
    // must not set one.
    EXPECT_EQ(RoomsController::CurrentRoom().Get(), nullptr);
    EXPECT_TRUE(sender.Sent<protocol::TeleportRequestModule>().empty());
    // Checks only that a close action was handed to the popup; it is not run here.
    ASSERT_TRUE(popupClosed);
}

}  // namespace
}  // namespace tolvan
