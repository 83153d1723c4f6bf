// Hands arbitrary bytes to the client as a module frame a server sent, on a client that holds
// the app package's records and bundles, is logged in and stands on its own farm with its
// farmer and an object of every spawnable record (object ids from 1, so a fuzzed module easily
// names one that exists): a frame that decodes is dispatched as the connection would dispatch
// it and a frame runs after it. The client keeps what earlier inputs left (a session is a
// stream of such modules); every few hundred inputs its views go and the farm is sent again,
// so a long run does not grow one.
// Whatever a server says, the client must log it and go on: no crash, no sanitizer report,
// no hang. A finding may need what the inputs before it left, so its input alone may not show
// it again: the sanitizer's report names the place.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "avatars/records/FarmerDesc.h"
#include "client/ClientTypes.h"
#include "client/InstallClient.h"
#include "engine/io/Resources.h"
#include "engine/time/Player.h"
#include "net/dispatch/ModuleHold.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/AssetStageModule.h"
#include "protocol/FarmSpawnModule.h"
#include "protocol/FarmerSpawnModule.h"
#include "protocol/LoadSceneResponseModule.h"
#include "protocol/LoginResponseModule.h"
#include "protocol/ModuleCodec.h"
#include "protocol/SceneSyncCompletedResponseModule.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "protocol/Vector3fModule.h"
#include "support/QuietLog.h"
#include "world/assets/AssetManager.h"
#include "world/assets/BundledAssetSet.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/SceneDesc.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"

namespace {

using namespace tolvan;

void Dispatch(std::span<const uint8_t> frame) {
    auto decoded = protocol::tryDecodeModule(frame);
    if (decoded.ok()) TolvanDispatcher::Instance()->ProcessModule(*decoded.module);
}

constexpr int64_t kMe = 1000;

template <typename Desc>
std::vector<std::shared_ptr<Desc>> RecordsOf(DesignDB& designs) {
    std::vector<std::shared_ptr<Desc>> records;
    for (const std::string& name : designs.GetNames()) {
        if (auto record = std::dynamic_pointer_cast<Desc>(designs.GetByName(name)))
            records.push_back(std::move(record));
    }
    return records;
}

// The own farm as a server would send it: the scene, the own farmer and an object of every
// spawnable record on a grid, encoded as they go out.
const std::vector<std::vector<uint8_t>>& FarmModules() {
    static const std::vector<std::vector<uint8_t>> frames = [] {
        DesignDB& designs = FrontEnd::Instance()->DesignDB();
        std::vector<std::vector<uint8_t>> sent;
        const auto farms = RecordsOf<FarmDesc>(designs);
        const auto farmers = RecordsOf<FarmerDesc>(designs);
        const protocol::Vector3fModule one(1.0f, 1.0f, 1.0f);
        if (!farms.empty()) {
            sent.push_back(protocol::encodeModule(protocol::LoadSceneResponseModule(farms.front()->id)));
            protocol::FarmSpawnModule farm;
            farm.objId = 100000;
            farm.descId = farms.front()->id;
            farm.scale = one;
            farm.ownerId = kMe;
            sent.push_back(protocol::encodeModule(farm));
        }
        if (!farmers.empty()) {
            protocol::FarmerSpawnModule farmer;
            farmer.objId = 100001;
            farmer.descId = farmers.front()->id;
            farmer.scale = one;
            farmer.name = "Fuzzy";
            farmer.playerLevel = 1;
            farmer.playerId = kMe;
            sent.push_back(protocol::encodeModule(farmer));
        }
        const auto records = RecordsOf<SpawnableObjectDesc>(designs);
        for (std::size_t i = 0; i < records.size(); ++i) {
            const float x = 4.0f * static_cast<float>(i % 16);
            const float z = 4.0f * static_cast<float>(i / 16);
            const protocol::SpawnableObjectSpawnModule spawn(static_cast<int32_t>(i + 1), records[i]->id,
                                                             protocol::Vector3fModule(0.0f, 0.0f, 0.0f),
                                                             protocol::Vector3fModule(x, 0.0f, z), one);
            sent.push_back(protocol::encodeModule(spawn));
        }
        sent.push_back(protocol::encodeModule(protocol::SceneSyncCompletedResponseModule()));
        return sent;
    }();
    return frames;
}

void SpawnFarm(engine::Player& client) {
    for (const auto& frame : FarmModules()) Dispatch(frame);
    client.RunFrames(2);
}

// The server's answer to the login: the own player, every asset stage there.
void LogIn() {
    protocol::LoginResponseModule login;
    login.entityId = kMe;
    login.state = protocol::LoginState::Success;
    TolvanDispatcher::Instance()->ProcessModule(login);
    protocol::AssetStageModule stage;
    stage.stage = protocol::AssetStageModule::AssetStage::ALL;
    TolvanDispatcher::Instance()->ProcessModule(stage);
}

// Made once and never destroyed: the player's teardown at exit would reach registries
// already gone with the other statics.
engine::Player& Client() {
    static engine::Player* player = [] {
        fuzz::QuietLog::Install();
        InstallClient();
        engine::Resources::SetContentRoot(TOLVAN_FUZZ_CONTENT_DIR);
        engine::Resources::SetStreamingAssetsPath(TOLVAN_FUZZ_STREAMING_DIR);
        RegisterClientTypes();
        FrontEnd::Create(std::make_shared<VisualDB>());
        BundledAssetSet::LoadInto(AssetManager::Instance());
        ModuleHold::Release();
        auto* made = new engine::Player();
        made->RunFrames(2);
        LogIn();
        SpawnFarm(*made);
        return made;
    }();
    return *player;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr unsigned kInputsBetweenFarms = 512;
    static unsigned inputs = 0;
    engine::Player& client = Client();
    Dispatch(std::span<const uint8_t>(data, size));
    client.RunFrames(1);
    if (++inputs % kInputsBetweenFarms == 0) {
        ObjViewRegistry::Instance().DestroyAllViews();
        client.RunFrames(1);
        SpawnFarm(client);
    }
    return 0;
}
