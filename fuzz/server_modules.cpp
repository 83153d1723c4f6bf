// Hands arbitrary bytes to the client as a module frame a server sent, on a client that holds
// the app package's records and bundles and a farm with an object of every spawnable record
// (object ids from 1, so a fuzzed module easily names one that exists): a frame that decodes
// is dispatched as the connection would dispatch it and a frame runs after it. The client
// keeps what earlier inputs left (a session is a stream of such modules); every few hundred
// inputs its views go and the farm is spawned again, so a long run does not grow one.
// Whatever a server says, the client must log it and go on: no crash, no sanitizer report,
// no hang. A finding may need what the inputs before it left, so its input alone may not show
// it again: the sanitizer's report names the place.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/ClientTypes.h"
#include "client/InstallClient.h"
#include "engine/io/Resources.h"
#include "engine/time/Player.h"
#include "net/dispatch/ModuleHold.h"
#include "net/dispatch/TolvanDispatcher.h"
#include "protocol/ModuleCodec.h"
#include "protocol/SpawnableObjectSpawnModule.h"
#include "protocol/Vector3fModule.h"
#include "support/QuietLog.h"
#include "world/assets/AssetManager.h"
#include "world/assets/BundledAssetSet.h"
#include "world/desc/SpawnableObjectDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/views/ObjViewRegistry.h"
#include "world/visual/VisualDB.h"

namespace {

using namespace tolvan;

void Dispatch(std::span<const uint8_t> frame) {
    auto decoded = protocol::tryDecodeModule(frame);
    if (decoded.ok()) TolvanDispatcher::Instance()->ProcessModule(*decoded.module);
}

// A spawn of every spawnable record, on a grid, encoded as a server would send them.
const std::vector<std::vector<uint8_t>>& FarmSpawns() {
    static const std::vector<std::vector<uint8_t>> frames = [] {
        std::vector<std::vector<uint8_t>> spawns;
        DesignDB& designs = FrontEnd::Instance()->DesignDB();
        std::vector<std::shared_ptr<SpawnableObjectDesc>> records;
        for (const std::string& name : designs.GetNames()) {
            if (auto record = std::dynamic_pointer_cast<SpawnableObjectDesc>(designs.GetByName(name)))
                records.push_back(std::move(record));
        }
        for (std::size_t i = 0; i < records.size(); ++i) {
            const float x = 4.0f * static_cast<float>(i % 16);
            const float z = 4.0f * static_cast<float>(i / 16);
            const protocol::SpawnableObjectSpawnModule spawn(
                static_cast<int32_t>(i + 1), records[i]->id, protocol::Vector3fModule(0.0f, 0.0f, 0.0f),
                protocol::Vector3fModule(x, 0.0f, z), protocol::Vector3fModule(1.0f, 1.0f, 1.0f));
            spawns.push_back(protocol::encodeModule(spawn));
        }
        return spawns;
    }();
    return frames;
}

void SpawnFarm(engine::Player& client) {
    for (const auto& frame : FarmSpawns()) Dispatch(frame);
    client.RunFrames(2);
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
