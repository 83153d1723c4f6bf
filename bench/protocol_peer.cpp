// The codec beside a peer: the same logical messages as the codec benchmark's server mix,
// encoded and decoded by protobuf (heap objects, and an arena per pass), in the same run as
// ours and a memcpy of our bytes, so the ratio between them stays visible as the codec
// changes. Only this program uses protobuf.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>

#include "PeerMix.pb.h"
#include "protocol/AllModules.h"
#include "protocol/BigEndianBinaryReader.h"
#include "protocol/Catalogue.h"
#include "protocol/ModuleCodec.h"
#include "support/ServerMix.h"

namespace {

using namespace tolvan::protocol;
namespace peer = tolvan::bench::peer;

void Fill(peer::Vector3f* out, const Nested<Vector3fModule>& v) {
    if (!v) return;
    out->set_x(v->x);
    out->set_y(v->y);
    out->set_z(v->z);
}

void FillSpawn(const SpawnableObjectSpawnModule& m, peer::Vector3f* rotation, peer::Vector3f* position,
               peer::Vector3f* scale) {
    Fill(rotation, m.rotation);
    Fill(position, m.position);
    Fill(scale, m.scale);
}

// The peer's frame carrying the same values as our module.
peer::Frame ToPeer(const IModule& module) {
    peer::Frame frame;
    if (const auto* m = moduleCast<PingPongModule>(&module)) {
        frame.mutable_ping_pong()->set_type(static_cast<int32_t>(m->type));
    } else if (const auto* m = moduleCast<TimeResponseModule>(&module)) {
        frame.mutable_time_response()->set_client_time(m->clientTime);
        frame.mutable_time_response()->set_server_time(m->serverTime);
    } else if (const auto* m = moduleCast<FarmPlotUpdateResponseModule>(&module)) {
        auto* p = frame.mutable_farm_plot_update();
        p->set_obj_id(m->objId);
        p->set_state_desc_id(m->stateDescId);
        p->set_start_time(m->startTime);
        p->set_fertilized_by(m->fertilizedBy);
    } else if (const auto* m = moduleCast<ObjectInteractionUpdateResponseModule>(&module)) {
        auto* p = frame.mutable_object_interaction_update();
        p->set_obj_id(m->objId);
        p->set_energy(m->energy);
        p->set_remaining_interactions(m->remainingInteractions);
    } else if (const auto* m = moduleCast<FarmPlotSpawnModule>(&module)) {
        auto* p = frame.mutable_farm_plot_spawn();
        p->set_obj_id(m->objId);
        p->set_desc_id(m->descId);
        FillSpawn(*m, p->mutable_rotation(), p->mutable_position(), p->mutable_scale());
        p->set_variant(m->variant);
        p->set_owner_id(m->ownerId);
        p->set_start_time(m->startTime);
        p->set_state_desc_id(m->stateDescId);
        p->set_fertilized_by(m->fertilizedBy);
    } else if (const auto* m = moduleCast<FarmerSpawnModule>(&module)) {
        auto* p = frame.mutable_farmer_spawn();
        p->set_obj_id(m->objId);
        p->set_desc_id(m->descId);
        FillSpawn(*m, p->mutable_rotation(), p->mutable_position(), p->mutable_scale());
        p->set_name(m->name);
        p->set_player_level(m->playerLevel);
        auto* parts = p->mutable_part_selection();
        parts->mutable_mouth_config()->set_mouth_x01(m->partSelection->mouthConfig->mouthX01);
        parts->mutable_eye_config()->set_eye_size01(m->partSelection->eyeConfig->eyeSize01);
        parts->set_hair_color(m->partSelection->hairColor);
        parts->set_skin_color(m->partSelection->skinColor);
        for (int32_t id : m->partSelection->partIds) parts->add_part_ids(id);
        p->set_active_tool_desc_id(m->activeToolDescId);
        p->set_player_id(m->playerId);
    } else if (const auto* m = moduleCast<RunPathActivityModule>(&module)) {
        auto* p = frame.mutable_run_path_activity();
        p->set_obj_id(m->objId);
        p->set_start_time(m->startTime);
        p->set_speed(m->speed);
        p->set_duration(m->duration);
        for (const auto& point : m->path->points) {
            auto* q = p->mutable_path()->add_points();
            q->set_x(point.x);
            q->set_y(point.y);
            q->set_z(point.z);
        }
    }
    return frame;
}

struct Mixes {
    Mixes() : modules(tolvan::bench::ServerMix()), ours(tolvan::bench::EncodeAll(modules)) {
        for (const auto& m : modules) {
            frames.push_back(ToPeer(*m));
            theirs.push_back(frames.back().SerializeAsString());
        }
    }
    std::size_t TheirBytes() const {
        std::size_t n = 0;
        for (const auto& f : theirs) n += f.size();
        return n;
    }

    std::vector<std::unique_ptr<IModule>> modules;
    std::vector<std::vector<std::uint8_t>> ours;
    std::vector<peer::Frame> frames;
    std::vector<std::string> theirs;
};

const Mixes& TheMixes() {
    static const Mixes mixes;
    return mixes;
}

void Report(benchmark::State& state, std::size_t bytes) {
    const auto modules = static_cast<int64_t>(TheMixes().modules.size());
    state.SetItemsProcessed(state.iterations() * modules);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.counters["wire_bytes"] = static_cast<double>(bytes);
}

void BM_OursDecodeServerMix(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    for (auto _ : state) {
        for (const auto& f : mixes.ours) {
            auto m = decodeModule(f);
            benchmark::DoNotOptimize(m.get());
        }
    }
    Report(state, tolvan::bench::TotalBytes(mixes.ours));
}

void BM_OursDecodeServerMixReused(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    std::vector<std::unique_ptr<IModule>> targets;
    for (const auto& m : mixes.modules) targets.push_back(createModule(m->getLibcomModuleId()));
    for (auto _ : state) {
        for (std::size_t i = 0; i < mixes.ours.size(); ++i) {
            BigEndianBinaryReader reader(mixes.ours[i]);
            reader.ReadInt16();
            targets[i]->read(reader);
            benchmark::DoNotOptimize(targets[i].get());
        }
    }
    Report(state, tolvan::bench::TotalBytes(mixes.ours));
}

void BM_OursEncodeServerMix(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    for (auto _ : state) {
        for (const auto& m : mixes.modules) {
            auto bytes = encodeModule(*m);
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    Report(state, tolvan::bench::TotalBytes(mixes.ours));
}

void BM_MemcpyServerMix(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    std::vector<std::uint8_t> out(4096);
    for (auto _ : state) {
        for (const auto& f : mixes.ours) {
            std::memcpy(out.data(), f.data(), f.size());
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    Report(state, tolvan::bench::TotalBytes(mixes.ours));
}

void BM_ProtobufDecodeServerMix(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    for (auto _ : state) {
        for (const auto& f : mixes.theirs) {
            auto frame = std::make_unique<peer::Frame>();
            frame->ParseFromArray(f.data(), static_cast<int>(f.size()));
            benchmark::DoNotOptimize(frame.get());
        }
    }
    Report(state, mixes.TheirBytes());
}

void BM_ProtobufDecodeServerMixArena(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    std::vector<char> block(64 * 1024);
    google::protobuf::ArenaOptions options;
    options.initial_block = block.data();
    options.initial_block_size = block.size();
    for (auto _ : state) {
        google::protobuf::Arena arena(options);
        for (const auto& f : mixes.theirs) {
            auto* frame = google::protobuf::Arena::CreateMessage<peer::Frame>(&arena);
            frame->ParseFromArray(f.data(), static_cast<int>(f.size()));
            benchmark::DoNotOptimize(frame);
        }
    }
    Report(state, mixes.TheirBytes());
}

void BM_ProtobufEncodeServerMix(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    for (auto _ : state) {
        for (const auto& frame : mixes.frames) {
            std::string bytes = frame.SerializeAsString();
            benchmark::DoNotOptimize(bytes.data());
        }
    }
    Report(state, mixes.TheirBytes());
}

BENCHMARK(BM_OursDecodeServerMix);
BENCHMARK(BM_OursDecodeServerMixReused);
BENCHMARK(BM_ProtobufDecodeServerMix);
BENCHMARK(BM_ProtobufDecodeServerMixArena);
BENCHMARK(BM_MemcpyServerMix);
BENCHMARK(BM_OursEncodeServerMix);
BENCHMARK(BM_ProtobufEncodeServerMix);

}  // namespace
