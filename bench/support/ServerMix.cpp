/*
 * Builds lists of server modules filled with fixed values and turns them into encoded frames whose
 * sizes can be summed. The larger mix starts from the smaller one's 256 modules and appends 48
 * more. Encoding keeps the order of the list, one frame per module, so a frame and its module
 * share an index. Nothing here reads a clock or a random source, so two calls build equal lists.
 */
#include "ServerMix.h"

#include "protocol/AllModules.h"
#include "protocol/ModuleCodec.h"

namespace tolvan::bench {

using namespace tolvan::protocol;

std::vector<std::unique_ptr<IModule>> SmallMix() {
    std::vector<std::unique_ptr<IModule>> mix;
    // 64 rounds of four modules make 256 entries, the kinds interleaved rather than grouped.
    for (int i = 0; i < 64; ++i) {
        mix.push_back(std::make_unique<PingPongModule>(PingPongModule::Type::PONG));
        mix.push_back(std::make_unique<TimeResponseModule>(1700000000000 + i, 1700000000500 + i));
        mix.push_back(std::make_unique<FarmPlotUpdateResponseModule>(1000 + i, 70000 + i, 1700000000000 + i, -1));
        mix.push_back(std::make_unique<ObjectInteractionUpdateResponseModule>(2000 + i, 5, 3));
    }
    return mix;
}

// Every field holds a value other than its default: a peer format that leaves defaults off
// the wire would otherwise be measured on less data than ours carries.
std::vector<std::unique_ptr<IModule>> ServerMix() {
    auto mix = SmallMix();
    for (int i = 0; i < 16; ++i) {
        // The halves added below keep coordinates off zero for whole f: the farmer's z, f - 2.5,
        // passes from -0.5 at i = 2 to 0.5 at i = 3.
        const float f = float(i);
        auto plot = std::make_unique<FarmPlotSpawnModule>();
        plot->objId = 3000 + i;
        plot->descId = 230001;
        plot->rotation = Vector3fModule(0.5f, 90.0f, -0.5f);
        plot->position = Vector3fModule(f + 0.5f, 0.25f, -f - 0.5f);
        plot->scale = Vector3fModule(1.0f, 1.0f, 1.0f);
        plot->variant = 2;
        plot->ownerId = 123456789;
        plot->startTime = 1700000000000 + i;
        plot->stateDescId = 71000 + i;
        plot->fertilizedBy = 987654321012;
        mix.push_back(std::move(plot));

        auto farmer = std::make_unique<FarmerSpawnModule>();
        farmer->objId = 4000 + i;
        farmer->descId = 110001;
        farmer->rotation = Vector3fModule(0.25f, 180.0f, -0.25f);
        farmer->position = Vector3fModule(f + 1.5f, 0.25f, f - 2.5f);
        farmer->scale = Vector3fModule(1.0f, 1.0f, 1.0f);
        farmer->name = "Farmer name";
        farmer->playerLevel = 17;
        // Relies on a new FarmerSpawnModule already having its partSelection, as none is assigned
        // here.
        farmer->partSelection->mouthConfig = MouthConfigModule(0.4f, 0.6f, 0.45f, 0.55f);
        farmer->partSelection->eyeConfig = EyeConfigModule(0.3f, 0.7f, 0.5f, 0.35f);
        farmer->partSelection->hairColor = 3;
        farmer->partSelection->skinColor = 2;
        farmer->partSelection->partIds = {1, 2, 3, 4, 5, 6, 7, 8};
        farmer->activeToolDescId = 120003;
        farmer->playerId = 987654321012;
        mix.push_back(std::move(farmer));

        auto walk = std::make_unique<RunPathActivityModule>();
        // The same id as the farmer added just before, so each walk belongs to a farmer spawned
        // earlier in the list.
        walk->objId = 4000 + i;
        walk->startTime = 1700000000000;
        walk->speed = 2.5f;
        walk->duration = 1200;
        walk->path->points = {Vector3fModule(0.5f, 0.25f, 1.0f), Vector3fModule(1.5f, 0.25f, 2.0f),
                              Vector3fModule(2.5f, 0.25f, 3.5f)};
        mix.push_back(std::move(walk));
    }
    return mix;
}

std::vector<std::vector<std::uint8_t>> EncodeAll(const std::vector<std::unique_ptr<IModule>>& mix) {
    std::vector<std::vector<std::uint8_t>> frames;
    for (const auto& m : mix) frames.push_back(encodeModule(*m));
    return frames;
}

std::size_t TotalBytes(const std::vector<std::vector<std::uint8_t>>& frames) {
    std::size_t n = 0;
    // Counts the encoded bytes alone, not the vectors' own overhead; no frames give 0.
    for (const auto& f : frames) n += f.size();
    return n;
}

}  // namespace tolvan::bench
