/*
 * Converts protocol modules to JSON and back by walking the field descriptions of their class, so
 * no class needs code of its own. Writing goes from moduleToJson to fieldToJson, which calls
 * moduleToJson again for nested modules and list elements. Reading starts in moduleFromJson, which
 * settles the class and creates an empty module; fillModule then looks up each key and
 * fieldFromJson stores the value, recursing the same way. A field is reached as an untyped address
 * whose kind alone decides the cast, so the switches in both directions must agree on the type
 * behind each kind. Bad input leaves as a std::runtime_error.
 */
#include "ModuleJson.h"

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "protocol/Catalogue.h"
#include "protocol/FieldInfo.h"
#include "protocol/List.h"

namespace tolvan::tools {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace tolvan::protocol;

namespace {

ordered_json fieldToJson(const IModule& m, const FieldInfo& f) {
    // access takes a module that can be changed, hence the cast; this function only reads through
    // the pointer.
    void* p = f.access(const_cast<IModule&>(m));
    switch (f.kind) {
        case FieldKind::Bool: return *static_cast<const bool*>(p);
        case FieldKind::Byte: return *static_cast<const uint8_t*>(p);
        case FieldKind::SByte: return *static_cast<const int8_t*>(p);
        case FieldKind::Short: return *static_cast<const int16_t*>(p);
        case FieldKind::Int: return *static_cast<const int32_t*>(p);
        case FieldKind::Long: return *static_cast<const int64_t*>(p);
        case FieldKind::Float: return *static_cast<const float*>(p);
        case FieldKind::Double: return *static_cast<const double*>(p);
        case FieldKind::String: return *static_cast<const std::string*>(p);
        case FieldKind::Enum: {
            int16_t v;
            // The enum is copied out as 16 bits rather than read through an int16_t pointer, since
            // the field's real type is the enum. This relies on enum fields being 16 bits wide, as
            // does the copy back in fieldFromJson.
            std::memcpy(&v, p, sizeof v);
            const char* name = f.enumInfo->nameOf(v);
            // A value without a name is written as its number, say 7, and fieldFromJson takes that
            // number back, so it survives the round trip.
            return name ? ordered_json(name) : ordered_json(v);
        }
        case FieldKind::Module: {
            const IModule* n = f.nested->get(p);
            return n ? moduleToJson(*n) : ordered_json(nullptr);
        }
        case FieldKind::IntList: return *static_cast<const List<int32_t>*>(p);
        case FieldKind::LongList: return *static_cast<const List<int64_t>*>(p);
        case FieldKind::ModuleList: {
            ordered_json arr = ordered_json::array();
            for (std::size_t i = 0, n = f.list->size(p); i < n; ++i) arr.push_back(moduleToJson(f.list->at(p, i)));
            return arr;
        }
    }
    // Reached only by a kind that has no case above. A new kind would come out as null until it
    // gets a case here and in fieldFromJson.
    return nullptr;
}

// Never returns, so the code after a failed check can rely on the value being good. Messages read
// like "Name.items[2]: expected an integer".
[[noreturn]] void bad(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// Range-checks against T before narrowing: for uint8_t, 300 fails in the unsigned branch (300 >
// 255) and -1 in the signed one (-1 < 0). A value such as 1.0 is refused because JSON holds it as
// a float. T may be any integer type whose limits fit in int64_t, which leaves out uint64_t.
template <class T>
T integer(const json& v, const std::string& path) {
    if (!v.is_number_integer()) bad(path, "expected an integer");
    // Unsigned values are handled apart because one above the int64_t maximum would turn negative
    // if read as int64_t and could then pass the check below.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) bad(path, "out of range");
        return static_cast<T>(u);
    }
    auto s = v.get<int64_t>();
    if (s < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        s > static_cast<int64_t>(std::numeric_limits<T>::max()))
        bad(path, "out of range");
    return static_cast<T>(s);
}

// Declared ahead because fieldFromJson and fillModule call each other.
void fillModule(IModule& m, const json& j, const std::string& path);

void fieldFromJson(IModule& m, const FieldInfo& f, const json& v, const std::string& path) {
    void* p = f.access(m);
    switch (f.kind) {
        case FieldKind::Bool:
            if (!v.is_boolean()) bad(path, "expected true or false");
            *static_cast<bool*>(p) = v.get<bool>();
            return;
        case FieldKind::Byte: *static_cast<uint8_t*>(p) = integer<uint8_t>(v, path); return;
        case FieldKind::SByte: *static_cast<int8_t*>(p) = integer<int8_t>(v, path); return;
        case FieldKind::Short: *static_cast<int16_t*>(p) = integer<int16_t>(v, path); return;
        case FieldKind::Int: *static_cast<int32_t*>(p) = integer<int32_t>(v, path); return;
        case FieldKind::Long: *static_cast<int64_t*>(p) = integer<int64_t>(v, path); return;
        case FieldKind::Float:
            // is_number also accepts integers, so 3 is as good as 3.0 here and for Double.
            if (!v.is_number()) bad(path, "expected a number");
            *static_cast<float*>(p) = v.get<float>();
            return;
        case FieldKind::Double:
            if (!v.is_number()) bad(path, "expected a number");
            *static_cast<double*>(p) = v.get<double>();
            return;
        case FieldKind::String:
            if (!v.is_string()) bad(path, "expected a string");
            *static_cast<std::string*>(p) = v.get<std::string>();
            return;
        case FieldKind::Enum: {
            int16_t value;
            // A string must be a member name; anything else has to be an integer in the int16_t
            // range, so true or null fails inside integer.
            if (v.is_string()) {
                auto parsed = f.enumInfo->parse(v.get<std::string>());
                if (!parsed) bad(path, "no member " + v.get<std::string>() + " in " + f.enumInfo->name);
                value = *parsed;
            } else {
                value = integer<int16_t>(v, path);
            }
            std::memcpy(p, &value, sizeof value);
            return;
        }
        case FieldKind::Module:
            if (v.is_null()) {
                f.nested->reset(p);
            } else if (!f.nested->setModule(p, moduleFromJson(v, f.moduleType))) {
                bad(path, std::string("not a ") + f.moduleType->name);
            }
            return;
        case FieldKind::IntList:
        case FieldKind::LongList:
        case FieldKind::ModuleList: {
            if (!v.is_array()) bad(path, "expected an array");
            if (f.kind == FieldKind::IntList) {
                auto& out = *static_cast<List<int32_t>*>(p);
                // Cleared first so that the given array replaces what the list held instead of
                // adding to it. The other two list kinds do the same.
                out.clear();
                for (std::size_t i = 0; i < v.size(); ++i)
                    out.push_back(integer<int32_t>(v[i], path + "[" + std::to_string(i) + "]"));
            } else if (f.kind == FieldKind::LongList) {
                auto& out = *static_cast<List<int64_t>*>(p);
                out.clear();
                for (std::size_t i = 0; i < v.size(); ++i)
                    out.push_back(integer<int64_t>(v[i], path + "[" + std::to_string(i) + "]"));
            } else {
                f.list->clear(p);
                for (std::size_t i = 0; i < v.size(); ++i) {
                    std::string at = path + "[" + std::to_string(i) + "]";
                    if (!v[i].is_object()) bad(at, "expected an object");
                    // append takes no class, so an element cannot choose its own: "class" may be
                    // left out or must equal the declared name, and even a derived class is
                    // refused. A nested module field is less strict and does take derived classes.
                    if (v[i].contains("class") && v[i]["class"] != f.moduleType->name)
                        bad(at, std::string("elements are ") + f.moduleType->name);
                    fillModule(f.list->append(p), v[i], at);
                }
            }
            return;
        }
    }
}

void fillModule(IModule& m, const json& j, const std::string& path) {
    const ClassInfo& cls = m.getClassInfo();
    for (auto it = j.begin(); it != j.end(); ++it) {
        // "class" has been dealt with before this call, and "id" is passed over without a lookup.
        // Any other unknown key is an error, so a misspelt field name is not silently dropped.
        if (it.key() == "class" || it.key() == "id") continue;
        const FieldInfo* f = findField(cls, it.key());
        if (!f) bad(path, std::string(cls.name) + " has no field " + it.key());
        fieldFromJson(m, *f, it.value(), path + "." + it.key());
    }
}

}  // namespace

ordered_json moduleToJson(const IModule& module) {
    ordered_json j;
    const ClassInfo& cls = module.getClassInfo();
    // ordered_json keeps insertion order, which puts "class" first and the fields in the order of
    // allFields.
    j["class"] = cls.name;
    for (const FieldInfo* f : allFields(cls)) j[f->name] = fieldToJson(module, *f);
    return j;
}

std::unique_ptr<IModule> moduleFromJson(const json& j, const ClassInfo* declared) {
    if (!j.is_object()) bad("$", "expected an object");
    const ClassInfo* cls = declared;
    // A class named in the JSON wins over the declared one, which serves as the default. With
    // neither, as for a top-level object lacking "class", there is nothing to create.
    if (j.contains("class")) {
        if (!j["class"].is_string()) bad("$.class", "expected a class name");
        cls = findClass(j["class"].get<std::string>());
        if (!cls) bad("$.class", "no class " + j["class"].get<std::string>() + " in the catalogue");
    }
    if (!cls) bad("$", "missing \"class\"");
    // Must follow the null check above, since it calls through cls. A class derived from the
    // declared one passes.
    if (declared && !cls->isA(*declared)) bad("$.class", std::string(cls->name) + " is not a " + declared->name);
    auto m = cls->create();
    fillModule(*m, j, cls->name);
    return m;
}

}  // namespace tolvan::tools
