// The codec beside its peers: the same logical messages as the codec benchmark's server
// mix, encoded and decoded by protobuf (heap objects, and an arena per pass) and by
// FlatBuffers (read in place after verification, and unpacked into its object API), in the
// same run as ours and a memcpy of our bytes, so the ratios between them stay visible as
// the codec changes. Only this program uses protobuf and FlatBuffers.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <google/protobuf/arena.h>

#include "protocol/AllModules.h"
#include "protocol/BigEndianBinaryReader.h"
#include "protocol/Catalogue.h"
#include "protocol/ModuleCodec.h"
#include "support/PeerFlat.h"
#include "support/PeerProtobuf.h"
#include "support/ServerMix.h"

namespace {

using namespace tolvan::protocol;
namespace peer = tolvan::bench::peer;
namespace flat = tolvan::bench::flat;

// A field a peer leaves off the wire would make it look cheaper than it is, so the program
// refuses to measure such a mix.
void RequireEverySent(const std::vector<std::string>& missing, const char* peerName, std::size_t frame) {
    // An empty list means the peer sent every field, and the run goes on. Otherwise the missing
    // names go to stderr on one line and the program ends with status 1, before a benchmark has
    // reported a figure from this mix.
    if (missing.empty()) return;
    std::fprintf(stderr, "bench_protocol_peer: %s frame %zu leaves out:", peerName, frame);
    for (const auto& name : missing) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    std::exit(1);
}

// The same messages in every form the benchmarks need, converted once. The vectors run in
// parallel: index i is the same message in each of them, so a new form has to be filled in the
// same order.
struct Mixes {
    Mixes() : modules(tolvan::bench::ServerMix()), ours(tolvan::bench::EncodeAll(modules)) {
        flatbuffers::FlatBufferBuilder builder;
        for (const auto& m : modules) {
            frames.push_back(tolvan::bench::ToProtobuf(*m));
            theirs.push_back(frames.back().SerializeAsString());
            // The frame has just been appended, so size minus one is its index: the first message
            // is reported as frame 0.
            RequireEverySent(tolvan::bench::UnsentFields(frames.back()), "protobuf", frames.size() - 1);

            flatObjects.push_back(tolvan::bench::ToFlat(*m));
            builder.Clear();
            flat::FinishFrameBuffer(builder, flat::Frame::Pack(builder, &flatObjects.back()));
            // The finished bytes are copied out because the builder's memory is reused: the next
            // Clear would invalidate a pointer kept into it.
            flats.emplace_back(builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize());
            RequireEverySent(tolvan::bench::AbsentFields(flats.back().data()), "flatbuffers", flats.size() - 1);
        }
    }
    // The protobuf counterpart of TotalBytes, for frames held as strings: the bytes of one pass
    // over the mix.
    std::size_t TheirBytes() const {
        std::size_t n = 0;
        for (const auto& f : theirs) n += f.size();
        return n;
    }

    // Must stay declared before ours: members are initialised in declaration order, and ours is
    // encoded from this vector.
    std::vector<std::unique_ptr<IModule>> modules;
    std::vector<std::vector<std::uint8_t>> ours;
    std::vector<peer::Frame> frames;
    std::vector<std::string> theirs;
    std::vector<flat::FrameT> flatObjects;
    std::vector<std::vector<std::uint8_t>> flats;
};

// Built on the first call and shared, read-only, by all benchmarks here. Each one calls this
// before its timed loop, so the conversions never count towards a figure.
const Mixes& TheMixes() {
    static const Mixes mixes;
    return mixes;
}

// Takes the bytes of one pass over the mix and scales them by the iterations. With 10 modules, 500
// bytes and 1,000 iterations it reports 10,000 items and 500,000 bytes processed, while wire_bytes
// stays at 500, so the formats' sizes can be compared directly.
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
            // The decoded module is released at the end of each turn, so making and destroying it
            // are both part of the time.
            auto m = decodeModule(f);
            benchmark::DoNotOptimize(m.get());
        }
    }
    Report(state, tolvan::bench::TotalBytes(mixes.ours));
}

void BM_OursDecodeServerMixReused(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    std::vector<std::unique_ptr<IModule>> targets;
    // One target per message, made from that message's own id, so targets[i] always has the type
    // that frame i needs.
    for (const auto& m : mixes.modules) targets.push_back(createModule(m->getLibcomModuleId()));
    for (auto _ : state) {
        for (std::size_t i = 0; i < mixes.ours.size(); ++i) {
            BigEndianBinaryReader reader(mixes.ours[i]);
            // Steps over the 16-bit value at the head of the frame, so that read starts at the
            // fields. The value is dropped because the target's type is already settled.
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
    // Has to hold the largest single frame, not the whole mix, since each copy starts again at the
    // front. memcpy checks no bounds, so a message over 4,096 bytes needs a bigger buffer here.
    std::vector<std::uint8_t> out(4096);
    for (auto _ : state) {
        for (const auto& f : mixes.ours) {
            std::memcpy(out.data(), f.data(), f.size());
            // Nothing reads the copy, so without these two calls the compiler could drop the
            // memcpy as a dead store.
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
            // A new heap object per message, freed at the end of the turn, to match what our own
            // decoding does.
            auto frame = std::make_unique<peer::Frame>();
            frame->ParseFromArray(f.data(), static_cast<int>(f.size()));
            benchmark::DoNotOptimize(frame.get());
        }
    }
    Report(state, mixes.TheirBytes());
}

void BM_ProtobufDecodeServerMixArena(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    // Lent to each pass's arena as its first block. The arena does not free a block it was given,
    // so the vector is declared outside the loop and outlives every arena. A pass that outgrows
    // the 65,536 bytes makes the arena allocate further blocks.
    std::vector<char> block(64 * 1024);
    google::protobuf::ArenaOptions options;
    options.initial_block = block.data();
    options.initial_block_size = block.size();
    for (auto _ : state) {
        // One arena per pass: its destructor releases all the pass's messages together, which is
        // why the frames below are never deleted, and that release is timed too.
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

void BM_FlatbuffersReadServerMixInPlace(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    for (auto _ : state) {
        for (const auto& f : mixes.flats) {
            // The folded result goes to DoNotOptimize, so the field reads behind it cannot be
            // removed as unused.
            auto folded = tolvan::bench::ReadFlatInPlace(f.data(), f.size());
            benchmark::DoNotOptimize(folded);
        }
    }
    Report(state, tolvan::bench::TotalBytes(mixes.flats));
}

void BM_FlatbuffersUnpackServerMix(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    for (auto _ : state) {
        for (const auto& f : mixes.flats) {
            flatbuffers::Verifier verifier(f.data(), f.size());
            // Verification is inside the timed loop, as a receiver would have to do it before
            // following the buffer's offsets. SkipWithError only marks the run as failed and does
            // not leave the loop, so the return is needed.
            if (!flat::VerifyFrameBuffer(verifier)) {
                state.SkipWithError("a FlatBuffers frame fails verification");
                return;
            }
            // UnPack hands over a raw pointer that the caller owns; the unique_ptr frees it within
            // the timed turn.
            std::unique_ptr<flat::FrameT> frame(flat::GetFrame(f.data())->UnPack());
            benchmark::DoNotOptimize(frame.get());
        }
    }
    Report(state, tolvan::bench::TotalBytes(mixes.flats));
}

// The builder is kept between messages, as a sender would keep it.
void BM_FlatbuffersEncodeServerMix(benchmark::State& state) {
    const Mixes& mixes = TheMixes();
    flatbuffers::FlatBufferBuilder builder;
    for (auto _ : state) {
        for (const auto& frame : mixes.flatObjects) {
            // Clear discards the previous message but keeps the allocated memory, so once the
            // buffer has grown to the largest message it need not grow again.
            builder.Clear();
            flat::FinishFrameBuffer(builder, flat::Frame::Pack(builder, &frame));
            benchmark::DoNotOptimize(builder.GetBufferPointer());
        }
    }
    Report(state, tolvan::bench::TotalBytes(mixes.flats));
}

// Benchmarks run in the order registered, decoders first and encoders last, with the memcpy
// between them.
BENCHMARK(BM_OursDecodeServerMix);
BENCHMARK(BM_OursDecodeServerMixReused);
BENCHMARK(BM_ProtobufDecodeServerMix);
BENCHMARK(BM_ProtobufDecodeServerMixArena);
BENCHMARK(BM_FlatbuffersReadServerMixInPlace);
BENCHMARK(BM_FlatbuffersUnpackServerMix);
BENCHMARK(BM_MemcpyServerMix);
BENCHMARK(BM_OursEncodeServerMix);
BENCHMARK(BM_ProtobufEncodeServerMix);
BENCHMARK(BM_FlatbuffersEncodeServerMix);

}  // namespace
