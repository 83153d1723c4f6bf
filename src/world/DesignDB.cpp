/*
 * Fills and reads the table of design records. LoadFromContent hands the content's JSON to
 * LoadRecords, which builds each record through ReadRecord and stores it with Register; GetById
 * then finds it by id. The readers throw on a malformed record and return null for an unknown
 * kind, and LoadRecords handles both per element, so one bad record doesn't stop the rest. Records
 * are held by shared pointer, so one that a caller still holds outlives its replacement in the
 * table.
 */
#include "world/DesignDB.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/app/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/TypeRegistry.h"
#include "world/SceneDesc.h"
#include "world/SceneGroupDesc.h"

namespace tolvan {

void DesignDB::Register(std::shared_ptr<ObjDesc> desc) {
    if (!desc) {
        engine::Debug::LogError("DesignDB: refusing to register an empty record");
        return;
    }
    if (!IsValidDescId(desc->id)) {
        engine::Debug::LogErrorFormat("DesignDB: refusing to register a record with invalid desc id {}", desc->id);
        return;
    }
    // The pointer is moved inside the assignment, after the id has been read for the key.
    objectMap[desc->id] = std::move(desc);
}

std::shared_ptr<ObjDesc> DesignDB::GetById(int32_t descId) const {
    const auto found = objectMap.find(descId);
    return found == objectMap.end() ? nullptr : found->second;
}

namespace {

// A whole number within int32_t. The json library would convert a fraction, a value out of
// range (wrapped: 4294967297 would become desc id 1) or a huge float (undefined) silently.
int32_t ReadInt32(const nlohmann::json& record, const char* key, std::optional<int32_t> fallback = std::nullopt) {
    // The fallback covers a missing key alone; a value that is present but of the wrong type still
    // throws.
    const auto found = record.find(key);
    if (found == record.end()) {
        if (fallback) return *fallback;
        throw std::invalid_argument(std::string("\"") + key + "\" is missing");
    }
    // Unsigned numbers are compared as unsigned, because 18446744073709551615 read as int64_t
    // would become -1 and pass. A negative number such as -5 takes the second branch, and 2.0
    // fails both because it is stored as a float.
    const bool inRange = (found->is_number_unsigned() && found->get<std::uint64_t>() <= std::uint64_t{INT32_MAX}) ||
                         (found->is_number_integer() && !found->is_number_unsigned() &&
                          found->get<std::int64_t>() >= INT32_MIN && found->get<std::int64_t>() <= INT32_MAX);
    if (!inRange) throw std::invalid_argument(std::string("\"") + key + "\" is not a whole number of 32 bits");
    return static_cast<int32_t>(found->get<std::int64_t>());
}

// Reads the fields every record has; throws nlohmann::json::exception or
// std::invalid_argument on a wrong type.
void ReadObjDesc(const nlohmann::json& record, ObjDesc& desc) {
    desc.id = ReadInt32(record, "id");
    desc.name = record.value("name", std::string());
    desc.locaName = record.value("locaName", std::string());
    desc.locaNamePlural = record.value("locaNamePlural", std::string());
}

// A record of any class registered as "Tolvan.<kind>" that is a desc: the common fields,
// then the class's own through the type registry. nullptr when no such class exists.
std::shared_ptr<ObjDesc> ReadRegisteredRecord(const std::string& kind, const nlohmann::json& record) {
    const engine::TypeInfo& descType = engine::TypeRegistry::Of<ObjDesc>();
    const engine::TypeInfo* type = engine::TypeRegistry::Find("Tolvan." + kind);
    if (type == nullptr || !type->IsSubclassOf(descType) || !type->canCreate()) return nullptr;
    void* raw = type->CreateRaw();
    // raw addresses the whole object and asDesc its ObjDesc part, which may lie at another
    // address. ReadFields therefore gets raw, and a failed cast has to give raw back to the type,
    // since no shared pointer owns it yet.
    auto* asDesc = static_cast<ObjDesc*>(type->CastTo(raw, descType));
    if (asDesc == nullptr) {
        type->DestroyRaw(raw);
        return nullptr;
    }
    // Owned from here on, so a throw while reading frees the record.
    std::shared_ptr<ObjDesc> desc(asDesc);
    ReadObjDesc(record, *desc);
    engine::ReadContext context;
    context.where = "Design/Records " + kind;
    type->ReadFields(raw, record, context);
    // Deferred work runs before the count is checked, so an error it records also rejects the
    // record.
    context.RunDeferred();
    if (context.ErrorCount() > 0)
        throw std::invalid_argument(std::to_string(context.ErrorCount()) + " field(s) unreadable");
    return desc;
}

// Two kinds are read field by field here and the others go through the type registry. A scene
// group without levelRequirement gets 0.
std::shared_ptr<ObjDesc> ReadRecord(const std::string& kind, const nlohmann::json& record) {
    if (kind == "SceneDesc") {
        auto desc = std::make_shared<SceneDesc>();
        ReadObjDesc(record, *desc);
        desc->SceneLevelName = record.value("SceneLevelName", std::string());
        desc->MusicTrackList = record.value("MusicTrackList", engine::AssetRef());
        desc->AmbienceEventName = record.value("AmbienceEventName", engine::AssetRef());
        return desc;
    }
    if (kind == "SceneGroupDesc") {
        auto desc = std::make_shared<SceneGroupDesc>();
        ReadObjDesc(record, *desc);
        desc->levelRequirement = ReadInt32(record, "levelRequirement", 0);
        desc->isExpedition = record.value("isExpedition", false);
        return desc;
    }
    return ReadRegisteredRecord(kind, record);
}

}  // namespace

int DesignDB::LoadRecords(const nlohmann::json& records) {
    if (!records.is_array()) {
        engine::Debug::LogError("DesignDB: the records are not a list; nothing loaded");
        return 0;
    }
    int loaded = 0;
    for (std::size_t index = 0; index < records.size(); ++index) {
        const nlohmann::json& record = records[index];
        // The contains test has to come before the index, because operator[] on a const json
        // object needs the key to exist.
        if (!record.is_object() || !record.contains("kind") || !record["kind"].is_string()) {
            engine::Debug::LogErrorFormat("DesignDB: record {} has no kind; skipped", index);
            continue;
        }
        const std::string kind = record["kind"].get<std::string>();
        std::shared_ptr<ObjDesc> desc;
        try {
            desc = ReadRecord(kind, record);
        } catch (const std::exception& error) {
            engine::Debug::LogErrorFormat("DesignDB: record {} ({}) is malformed: {}; skipped", index, kind,
                                          error.what());
            continue;
        }
        if (!desc) {
            engine::Debug::LogErrorFormat("DesignDB: record {} has the unknown kind \"{}\"; skipped", index, kind);
            continue;
        }
        // Register refuses such an id too but returns nothing, so without this test the record
        // would be counted as loaded.
        if (!IsValidDescId(desc->id)) {
            engine::Debug::LogErrorFormat("DesignDB: record {} ({}) has the invalid desc id {}; skipped", index, kind,
                                          desc->id);
            continue;
        }
        // A repeated id replaces the earlier record yet still counts: two valid records with id 7
        // return 2 and leave one in the map.
        Register(std::move(desc));
        ++loaded;
    }
    return loaded;
}

int DesignDB::LoadFromContent() {
    constexpr const char* asset = "Design/Records";
    // A missing asset gives 0 without a log entry, unlike one that exists but can't be read.
    if (!engine::Resources::Exists(asset)) return 0;
    auto records = engine::Resources::LoadJson(asset);
    if (!records) {
        engine::Debug::LogErrorFormat("DesignDB: \"{}\" could not be read", asset);
        return 0;
    }
    return LoadRecords(*records);
}

}  // namespace tolvan
