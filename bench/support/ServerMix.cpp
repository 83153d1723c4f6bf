#include "ServerMix.h"

#include "protocol/AllModules.h"
#include "protocol/ModuleCodec.h"

namespace tolvan::bench {

using namespace tolvan::protocol;

std::vector<std::unique_ptr<IModule>> SmallMix() {
    std::vector<std::unique_ptr<IModule>> mix;
    for (int i = 0; i < 64; ++i) {
        mix.push_back(std::make_unique<PingPongModule>(PingPongModule::Type::PONG));
        mix.push_back(std::make_unique<TimeResponseModule>(1700000000000 + i, 1700000000500 + i));
        mix.push_back(std::make_unique<FarmPlotUpdateResponseModule>(1000 + i, 70000 + i, 1700000000000 + i, -1));
        mix.push_back(std::make_unique<ObjectInteractionUpdateResponseModule>(2000 + i, 5, 3));
    }
    return mix;
}

std::vector<std::unique_ptr<IModule>> ServerMix() {
    auto mix = SmallMix();
    for (int i = 0; i < 16; ++i) {
        auto plot = std::make_unique<FarmPlotSpawnModule>();
        plot->objId = 3000 + i;
        plot->descId = 230001;
        plot->position = Vector3fModule(float(i), 0.0f, float(-i));
        plot->ownerId = 123456789;
        plot->stateDescId = 71000 + i;
        mix.push_back(std::move(plot));

        auto farmer = std::make_unique<FarmerSpawnModule>();
        farmer->objId = 4000 + i;
        farmer->name = "Farmer name";
        farmer->playerLevel = 17;
        farmer->partSelection->partIds = {1, 2, 3, 4, 5, 6, 7, 8};
        farmer->playerId = 987654321012;
        mix.push_back(std::move(farmer));

        auto walk = std::make_unique<RunPathActivityModule>();
        walk->objId = 4000 + i;
        walk->startTime = 1700000000000;
        walk->speed = 2.5f;
        walk->path->points = {Vector3fModule(0, 0, 0), Vector3fModule(1, 0, 1), Vector3fModule(2, 0, 3)};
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
    for (const auto& f : frames) n += f.size();
    return n;
}

}  // namespace tolvan::bench
