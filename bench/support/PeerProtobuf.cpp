/*
 * Copies protocol modules into Protobuf frames and lists the fields of a message that would not be
 * sent. ToProtobuf picks the frame's member by the module's type and lets the Fill overloads write
 * straight into it, so no message is built apart and copied in. UnsentFields works by reflection
 * on any message, so it also notices a field that was added to the schema but is not filled here.
 */
#include "PeerProtobuf.h"

#include "protocol/AllModules.h"

namespace tolvan::bench {

using namespace tolvan::protocol;

namespace {

void Fill(peer::Vector3f* out, const Vector3fModule& v) {
    out->set_y(v.y);
    out->set_x(v.x);
    out->set_z(v.z);
}

// A null vector leaves the target untouched, but the target itself exists by then, so callers that
// want the field absent must test before they ask for it.
void Fill(peer::Vector3f* out, const Nested<Vector3fModule>& v) {
    if (v) Fill(out, *v);
}

template <class Peer>
void FillSpawn(Peer* p, const SpawnableObjectSpawnModule& m) {
    p->set_obj_id(m.objId);
    p->set_desc_id(m.descId);
    // The test has to stand outside Fill: mutable_rotation() alone creates the submessage and
    // marks it present, so a null rotation would otherwise travel as an empty vector.
    if (m.rotation) Fill(p->mutable_rotation(), m.rotation);
    if (m.position) Fill(p->mutable_position(), m.position);
    if (m.scale) Fill(p->mutable_scale(), m.scale);
}

void Fill(peer::CharacterPartSelection* p, const CharacterPartSelectionModule& m) {
    // As with the vectors, the submessage is created only when there is something to put in it.
    if (const auto& mouth = m.mouthConfig) {
        auto* q = p->mutable_mouth_config();
        q->set_mouth_x01(mouth->mouthX01);
        q->set_mouth_size01(mouth->mouthSize01);
        q->set_mouth_rotation01(mouth->mouthRotation01);
        q->set_mouth_y01(mouth->mouthY01);
    }
    if (const auto& eye = m.eyeConfig) {
        auto* q = p->mutable_eye_config();
        q->set_eye_distance01(eye->eyeDistance01);
        q->set_eye_height01(eye->eyeHeight01);
        q->set_eye_size01(eye->eyeSize01);
        q->set_eye_rotation01(eye->eyeRotation01);
    }
    p->set_hair_color(m.hairColor);
    p->set_skin_color(m.skinColor);
    for (int32_t id : m.partIds) p->add_part_ids(id);
}

void Fill(peer::FarmerSpawn* p, const FarmerSpawnModule& m) {
    FillSpawn(p, m);
    p->set_name(m.name);
    p->set_player_level(m.playerLevel);
    if (m.partSelection) Fill(p->mutable_part_selection(), *m.partSelection);
    p->set_active_tool_desc_id(m.activeToolDescId);
    p->set_player_id(m.playerId);
}

void Fill(peer::FarmPlotSpawn* p, const FarmPlotSpawnModule& m) {
    FillSpawn(p, m);
    p->set_variant(m.variant);
    p->set_owner_id(m.ownerId);
    p->set_start_time(m.startTime);
    p->set_state_desc_id(m.stateDescId);
    p->set_fertilized_by(m.fertilizedBy);
}

void Fill(peer::RunPathActivity* p, const RunPathActivityModule& m) {
    p->set_obj_id(m.objId);
    p->set_start_time(m.startTime);
    p->set_speed(m.speed);
    p->set_duration(m.duration);
    if (m.path) {
        // Created even when the path has no points, so an empty path is still sent as a present
        // submessage.
        auto* path = p->mutable_path();
        for (const auto& point : m.path->points) Fill(path->add_points(), point);
    }
}

// Goes down the message depth first, with prefix holding the dotted way to the current level. A
// farmer spawn without a scale is reported as "farmer_spawn.scale", a path without points as
// "run_path_activity.path.points".
void CollectUnsent(const google::protobuf::Message& message, const std::string& prefix,
                   std::vector<std::string>& unsent) {
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    // A oneof with no member chosen is reported once under its own name, in place of all its
    // members.
    for (int i = 0; i < descriptor->oneof_decl_count(); ++i) {
        if (!reflection->HasOneof(message, descriptor->oneof_decl(i)))
            unsent.push_back(prefix + descriptor->oneof_decl(i)->name());
    }
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const auto* field = descriptor->field(i);
        const std::string name = prefix + field->name();
        const bool isMessage = field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE;
        if (field->is_repeated()) {
            // A repeated field has no presence of its own, so it counts as unsent when it is
            // empty.
            const int n = reflection->FieldSize(message, field);
            if (n == 0) unsent.push_back(name);
            // isMessage stops the loop at once for scalar lists, on which GetRepeatedMessage may
            // not be called. Elements are told apart by index, as in "points[2].".
            for (int k = 0; isMessage && k < n; ++k)
                CollectUnsent(reflection->GetRepeatedMessage(message, field, k),
                              name + "[" + std::to_string(k) + "].", unsent);
        } else if (!reflection->HasField(message, field)) {
            // Of a oneof only the chosen member travels; the oneof itself is checked above.
            if (!field->containing_oneof()) unsent.push_back(name);
        } else if (isMessage) {
            CollectUnsent(reflection->GetMessage(message, field), name + ".", unsent);
        }
    }
}

}  // namespace

// A module of a type not listed here returns an empty frame rather than an error.
peer::Frame ToProtobuf(const IModule& module) {
    peer::Frame frame;
    if (const auto* m = moduleCast<PingPongModule>(&module)) {
        frame.mutable_ping_pong()->set_type(static_cast<int32_t>(m->type));
    } else if (const auto* m = moduleCast<TimeResponseModule>(&module)) {
        frame.mutable_time_response()->set_client_time(m->clientTime);
        // The second mutable call returns the submessage that the first one created, so
        // client_time is kept.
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
        Fill(frame.mutable_farm_plot_spawn(), *m);
    } else if (const auto* m = moduleCast<FarmerSpawnModule>(&module)) {
        Fill(frame.mutable_farmer_spawn(), *m);
    } else if (const auto* m = moduleCast<RunPathActivityModule>(&module)) {
        Fill(frame.mutable_run_path_activity(), *m);
    }
    return frame;
}

// Starts with an empty prefix, so names begin at the message's own fields. An empty result means
// that everything travels.
std::vector<std::string> UnsentFields(const google::protobuf::Message& message) {
    std::vector<std::string> unsent;
    CollectUnsent(message, "", unsent);
    return unsent;
}

}  // namespace tolvan::bench
