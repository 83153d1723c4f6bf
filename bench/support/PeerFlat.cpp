/*
 * Turns protocol modules into FlatBuffers object-API frames and reads finished buffers back
 * without unpacking them. ToFlat tries a module against seven types and fills the frame's union;
 * ReadFlatInPlace verifies a buffer, switches on the same seven bodies and mixes their fields into
 * one Fold. AbsentFields walks the tables through their type table instead, so it needs no code
 * per message. A message added to ToFlat needs its case in Read too, or its fields go unread
 * without an error.
 */
#include "PeerFlat.h"

#include <bit>
#include <memory>

#include <flatbuffers/minireflect.h>

#include "protocol/AllModules.h"

namespace tolvan::bench {

using namespace tolvan::protocol;

namespace {

// The arguments go by position with y first: x, y, z of 1, 2, 3 is passed as 2, 1, 3. Swapping two
// of them would still compile and exchange the axes. A null vector gives a null pointer, which
// leaves the field out of the buffer.
std::unique_ptr<flat::Vector3f> ToFlat(const Nested<Vector3fModule>& v) {
    if (!v) return nullptr;
    return std::make_unique<flat::Vector3f>(v->y, v->x, v->z);
}

// A template because the plot and farmer spawns are separate generated types that merely share
// these field names.
template <class Peer>
void FillSpawn(Peer& p, const SpawnableObjectSpawnModule& m) {
    p.obj_id = m.objId;
    p.desc_id = m.descId;
    p.rotation = ToFlat(m.rotation);
    p.position = ToFlat(m.position);
    p.scale = ToFlat(m.scale);
}

flat::FarmPlotSpawnT ToFlat(const FarmPlotSpawnModule& m) {
    flat::FarmPlotSpawnT p;
    FillSpawn(p, m);
    p.variant = m.variant;
    p.owner_id = m.ownerId;
    p.start_time = m.startTime;
    p.state_desc_id = m.stateDescId;
    p.fertilized_by = m.fertilizedBy;
    return p;
}

// The selection, its mouth and its eye can each be null on their own, and a null one stays null in
// the result.
std::unique_ptr<flat::CharacterPartSelectionT> ToFlat(const Nested<CharacterPartSelectionModule>& m) {
    if (!m) return nullptr;
    auto p = std::make_unique<flat::CharacterPartSelectionT>();
    if (const auto& mouth = m->mouthConfig) {
        p->mouth_config = std::make_unique<flat::MouthConfigT>();
        p->mouth_config->mouth_x01 = mouth->mouthX01;
        p->mouth_config->mouth_size01 = mouth->mouthSize01;
        p->mouth_config->mouth_rotation01 = mouth->mouthRotation01;
        p->mouth_config->mouth_y01 = mouth->mouthY01;
    }
    if (const auto& eye = m->eyeConfig) {
        p->eye_config = std::make_unique<flat::EyeConfigT>();
        p->eye_config->eye_distance01 = eye->eyeDistance01;
        p->eye_config->eye_height01 = eye->eyeHeight01;
        p->eye_config->eye_size01 = eye->eyeSize01;
        p->eye_config->eye_rotation01 = eye->eyeRotation01;
    }
    p->hair_color = m->hairColor;
    p->skin_color = m->skinColor;
    p->part_ids.assign(m->partIds.begin(), m->partIds.end());
    return p;
}

flat::FarmerSpawnT ToFlat(const FarmerSpawnModule& m) {
    flat::FarmerSpawnT p;
    FillSpawn(p, m);
    p.name = m.name;
    p.player_level = m.playerLevel;
    p.part_selection = ToFlat(m.partSelection);
    p.active_tool_desc_id = m.activeToolDescId;
    p.player_id = m.playerId;
    return p;
}

flat::RunPathActivityT ToFlat(const RunPathActivityModule& m) {
    flat::RunPathActivityT p;
    p.obj_id = m.objId;
    p.start_time = m.startTime;
    p.speed = m.speed;
    p.duration = m.duration;
    // A null path stays null, while a path without points still becomes a PathT with an empty
    // list, so the two cases remain distinct in the object.
    if (m.path) {
        p.path = std::make_unique<flat::PathT>();
        for (const auto& point : m.path->points) p.path->points.emplace_back(point.y, point.x, point.z);
    }
    return p;
}

// Folds every value read into one, so the compiler must perform each read.
class Fold {
public:
    // Floats are mixed by their bits, since a cast to an integer would turn 0.25 and 0.5 both into
    // 0. The bit_cast accepts only a four-byte type, so a double field would fail to compile here.
    // Negative integers are sign-extended: -1 is mixed as 64 one bits.
    template <class T>
    void operator()(T value) {
        if constexpr (std::is_floating_point_v<T>) {
            mix(std::bit_cast<std::uint32_t>(value));
        } else {
            mix(static_cast<std::uint64_t>(value));
        }
    }
    // An absent vector mixes nothing and leaves the value as it was.
    void operator()(const flat::Vector3f* v) {
        if (!v) return;
        (*this)(v->y());
        (*this)(v->x());
        (*this)(v->z());
    }
    // The characters are mixed one by one, without the length, so a null string and an empty one
    // give the same value.
    void operator()(const flatbuffers::String* s) {
        if (!s) return;
        for (char c : s->string_view()) (*this)(c);
    }
    std::uint64_t value() const { return h_; }

private:
    // The multiplication follows each xor, so the order of the reads counts as well as the values.
    // It wraps modulo 2^64, which is well defined for unsigned integers.
    void mix(std::uint64_t v) { h_ = (h_ ^ v) * 1099511628211ULL; }
    std::uint64_t h_ = 14695981039346656037ULL;
};

// Works on the generated table types, which share accessor names; the pointer overloads of Fold
// take care of null vectors.
template <class Table>
void ReadSpawn(Fold& fold, const Table& m) {
    fold(m.obj_id());
    fold(m.desc_id());
    fold(m.rotation());
    fold(m.position());
    fold(m.scale());
}

void Read(Fold& fold, const flat::FarmPlotSpawn& m) {
    ReadSpawn(fold, m);
    fold(m.variant());
    fold(m.owner_id());
    fold(m.start_time());
    fold(m.state_desc_id());
    fold(m.fertilized_by());
}

void Read(Fold& fold, const flat::CharacterPartSelection& m) {
    if (const auto* mouth = m.mouth_config()) {
        fold(mouth->mouth_x01());
        fold(mouth->mouth_size01());
        fold(mouth->mouth_rotation01());
        fold(mouth->mouth_y01());
    }
    if (const auto* eye = m.eye_config()) {
        fold(eye->eye_distance01());
        fold(eye->eye_height01());
        fold(eye->eye_size01());
        fold(eye->eye_rotation01());
    }
    fold(m.hair_color());
    fold(m.skin_color());
    if (const auto* ids = m.part_ids())
        for (int32_t id : *ids) fold(id);
}

void Read(Fold& fold, const flat::FarmerSpawn& m) {
    ReadSpawn(fold, m);
    fold(m.name());
    fold(m.player_level());
    if (const auto* parts = m.part_selection()) Read(fold, *parts);
    fold(m.active_tool_desc_id());
    fold(m.player_id());
}

void Read(Fold& fold, const flat::RunPathActivity& m) {
    fold(m.obj_id());
    fold(m.start_time());
    fold(m.speed());
    fold(m.duration());
    // Both the path and its list of points may be absent from a buffer that verifies, so each is
    // tested before the loop.
    if (const auto* path = m.path(); path && path->points())
        for (const auto* point : *path->points()) fold(point);
}

// A body type without a case, the empty union included, adds nothing and leaves the fold at its
// starting value.
void Read(Fold& fold, const flat::Frame& frame) {
    switch (frame.body_type()) {
    case flat::Body_PingPong:
        fold(frame.body_as_PingPong()->type());
        break;
    case flat::Body_TimeResponse: {
        const auto* m = frame.body_as_TimeResponse();
        fold(m->client_time());
        fold(m->server_time());
        break;
    }
    case flat::Body_FarmPlotUpdateResponse: {
        const auto* m = frame.body_as_FarmPlotUpdateResponse();
        fold(m->obj_id());
        fold(m->state_desc_id());
        fold(m->start_time());
        fold(m->fertilized_by());
        break;
    }
    case flat::Body_ObjectInteractionUpdateResponse: {
        const auto* m = frame.body_as_ObjectInteractionUpdateResponse();
        fold(m->obj_id());
        fold(m->energy());
        fold(m->remaining_interactions());
        break;
    }
    case flat::Body_FarmPlotSpawn:
        Read(fold, *frame.body_as_FarmPlotSpawn());
        break;
    case flat::Body_FarmerSpawn:
        Read(fold, *frame.body_as_FarmerSpawn());
        break;
    case flat::Body_RunPathActivity:
        Read(fold, *frame.body_as_RunPathActivity());
        break;
    default:
        break;
    }
}

// Walks a buffer's tables and names each field that is not in it.
class AbsentFieldVisitor : public flatbuffers::IterationVisitor {
public:
    // The walk calls this for absent fields too, with a null val, and that is what makes them
    // visible here. Only the bare field name is kept, so an obj_id in the result does not tell
    // which table it belongs to.
    void Field(size_t, size_t, flatbuffers::ElementaryType, bool, const flatbuffers::TypeTable*,
               const char* name, const uint8_t* val) override {
        if (!val) absent.emplace_back(name ? name : "?");
    }
    std::vector<std::string> absent;
};

}  // namespace

// A module of a type not listed here gives a frame whose body is unset, with no error. The ToFlat
// calls in the last three branches pick the helpers above, because an overload for the concrete
// module is a better match than this one for IModule.
flat::FrameT ToFlat(const IModule& module) {
    flat::FrameT frame;
    if (const auto* m = moduleCast<PingPongModule>(&module)) {
        flat::PingPongT p;
        p.type = static_cast<int32_t>(m->type);
        frame.body.Set(std::move(p));
    } else if (const auto* m = moduleCast<TimeResponseModule>(&module)) {
        flat::TimeResponseT p;
        p.client_time = m->clientTime;
        p.server_time = m->serverTime;
        frame.body.Set(std::move(p));
    } else if (const auto* m = moduleCast<FarmPlotUpdateResponseModule>(&module)) {
        flat::FarmPlotUpdateResponseT p;
        p.obj_id = m->objId;
        p.state_desc_id = m->stateDescId;
        p.start_time = m->startTime;
        p.fertilized_by = m->fertilizedBy;
        frame.body.Set(std::move(p));
    } else if (const auto* m = moduleCast<ObjectInteractionUpdateResponseModule>(&module)) {
        flat::ObjectInteractionUpdateResponseT p;
        p.obj_id = m->objId;
        p.energy = m->energy;
        p.remaining_interactions = m->remainingInteractions;
        frame.body.Set(std::move(p));
    } else if (const auto* m = moduleCast<FarmPlotSpawnModule>(&module)) {
        frame.body.Set(ToFlat(*m));
    } else if (const auto* m = moduleCast<FarmerSpawnModule>(&module)) {
        frame.body.Set(ToFlat(*m));
    } else if (const auto* m = moduleCast<RunPathActivityModule>(&module)) {
        frame.body.Set(ToFlat(*m));
    }
    return frame;
}

std::optional<std::uint64_t> ReadFlatInPlace(const std::uint8_t* data, std::size_t size) {
    flatbuffers::Verifier verifier(data, size);
    // This must come before GetFrame, which merely reinterprets the bytes; the accessors then
    // follow offsets without checking them against the size.
    if (!flat::VerifyFrameBuffer(verifier)) return std::nullopt;
    Fold fold;
    Read(fold, *flat::GetFrame(data));
    return fold.value();
}

// Takes no size and verifies nothing, so data must point to a complete Frame buffer. Fields of
// nested tables are listed as well as the frame's own.
std::vector<std::string> AbsentFields(const std::uint8_t* data) {
    AbsentFieldVisitor visitor;
    flatbuffers::IterateFlatBuffer(data, flat::FrameTypeTable(), &visitor);
    return visitor.absent;
}

}  // namespace tolvan::bench
