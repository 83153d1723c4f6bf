/*
 * Keeps one process-wide description per C++ type and uses it to read, redirect, cast and call
 * methods on raw instances. The first access registers the engine's own types, after which lookups
 * go by C++ type or by name. Functions that work on an instance walk from its type up through
 * base_ and move the pointer with toBase_ at each step, so a closure gets a pointer to the part
 * its own type describes. ReadContext travels along with a read, counting errors and holding the
 * reference lookups that must wait until the tree exists.
 */
#include "engine/scene/TypeRegistry.h"

#include <memory>
#include <mutex>

#include "engine/app/Log.h"
#include "engine/audio/internal/AudioTypes.h"
#include "engine/math/Transform.h"
#include "engine/navigation/internal/NavigationTypes.h"
#include "engine/physics/internal/PhysicsTypes.h"
#include "engine/render/internal/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeUnregistration.h"
#include "engine/ui/internal/UiTypes.h"

namespace tolvan::engine {

namespace {

// Entries are owned by pointer so that a TypeInfo keeps its address when the map rehashes; base_
// links depend on that. byName does not own, and std::less<> lets it be searched with a
// string_view.
struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*, std::less<>> byName;
};

Registry& RawRegistry() {
    static Registry registry;
    return registry;
}

void RegisterEngineTypes();

// The engine's own types are there before anyone looks.
Registry& TheRegistry() {
    // The flag is set before registering because registration itself comes back through
    // TheRegistry; setting it afterwards would recurse without end.
    static bool started = false;
    if (!started) {
        started = true;
        RegisterEngineTypes();
    }
    return RawRegistry();
}

void RegisterEngineTypes() {
    TypeRegistry::Register<Component>("Engine.Component");
    // Field order matters: ReadFields goes by registration order, not JSON order, so when both
    // "rotation" and "euler" are present the euler angles win. Position, rotation and scale start
    // from the current value, so {"y": 2} for the position keeps x and z.
    TypeRegistry::Register<Transform>("Engine.Transform")
        .Base<Component>()
        .FieldWith("position",
                   [](Transform& t, const nlohmann::json& j, ReadContext& c) {
                       Vector3 v = t.localPosition();
                       FieldReader<Vector3>::Read(v, j, c);
                       t.SetLocalPosition(v);
                   })
        .FieldWith("rotation",
                   [](Transform& t, const nlohmann::json& j, ReadContext& c) {
                       Quaternion q = t.localRotation();
                       FieldReader<Quaternion>::Read(q, j, c);
                       t.SetLocalRotation(q);
                   })
        .FieldWith("euler",
                   [](Transform& t, const nlohmann::json& j, ReadContext& c) {
                       Vector3 v;
                       FieldReader<Vector3>::Read(v, j, c);
                       t.SetLocalEulerAngles(v);
                   })
        .FieldWith("scale", [](Transform& t, const nlohmann::json& j, ReadContext& c) {
            Vector3 v = t.localScale();
            FieldReader<Vector3>::Read(v, j, c);
            t.SetLocalScale(v);
        });
    // The UI toolkit's types are engine types too: templates name them before any UI code runs.
    RegisterUiTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterNavigationTypes();
    RegisterPhysicsTypes();
}

}  // namespace

// An unknown type gets an entry with a placeholder name starting with "?". It stays out of byName,
// so it can be linked to as a base but not found by name until Name is called.
TypeInfo& TypeRegistry::EntryFor(std::type_index type, bool& created) {
    Registry& r = TheRegistry();
    auto it = r.byType.find(type);
    if (it != r.byType.end()) {
        created = false;
        return *it->second;
    }
    auto info = std::unique_ptr<TypeInfo>(new TypeInfo(type));
    info->fullName_ = std::string("?") + type.name();
    TypeInfo& ref = *info;
    r.byType.emplace(type, std::move(info));
    created = true;
    return ref;
}

// A renamed type gives up its old name, but only if that name still points to it, since another
// type may have taken it over. When two types are registered under one name, both stay reachable
// by C++ type and the name leads to the later one.
void TypeRegistry::Name(TypeInfo& info, std::string fullName) {
    Registry& r = TheRegistry();
    if (info.registered_) {
        auto it = r.byName.find(info.fullName_);
        if (it != r.byName.end() && it->second == &info) r.byName.erase(it);
    }
    info.fullName_ = std::move(fullName);
    info.registered_ = true;
    r.byName[info.fullName_] = &info;
}

// Takes away only the name. The TypeInfo stays in byType, so pointers to it remain valid. An
// unknown name returns before the generation is raised.
void UnregisterTypeName(std::string_view fullName) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(fullName);
    if (it == r.byName.end()) return;
    r.byName.erase(it);
    detail::RegistryChanged();
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    Registry& r = TheRegistry();
    auto it = r.byName.find(fullName);
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Registry& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second.get();
}

namespace {
// The constant initialiser is in place before any dynamic initialisation, so registrations made by
// static objects in other files are counted too.
std::uint64_t generation = 1;
}

std::uint64_t TypeRegistry::Generation() { return generation; }
void TypeRegistry::Changed() { ++generation; }
namespace detail {
void RegistryChanged() { ++generation; }
}  // namespace detail

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> result;
    for (const auto& [name, info] : TheRegistry().byName) result.push_back(info);
    return result;
}

// --- TypeInfo -------------------------------------------------------------------------------

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_)
        if (t == &other) return true;
    return false;
}

// The chain is gathered upwards and walked backwards, so the root base's fields come first. The
// pointers lead into the fields_ vectors and can go stale when one of these types gains a field or
// is registered again.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) chain.push_back(t);
    std::vector<const FieldInfo*> result;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields_) result.push_back(&f);
    return result;
}

// The nearest type wins, so a derived field hides a base field of the same name. ReadFields
// differs: it reads both from the same JSON value, base first.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_)
        for (const FieldInfo& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

void* TypeInfo::CastTo(void* instance, const TypeInfo& target) const {
    if (instance == nullptr) return nullptr;
    if (&target == this) return instance;
    // The stored direct cast can reach Component even when no Base chain was registered.
    if (target.cppType_ == std::type_index(typeid(Component)) && toComponent_) return toComponent_(instance);
    void* p = instance;
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        if (t == &target) return p;
        if (t->base_ == nullptr || t->toBase_ == nullptr) break;
        p = t->toBase_(p);
    }
    return nullptr;
}

std::string TypeInfo::shortName() const {
    const auto dot = fullName_.rfind('.');
    return dot == std::string::npos ? fullName_ : fullName_.substr(dot + 1);
}

void TypeInfo::ReadFields(void* instance, const nlohmann::json& json, ReadContext& context) const {
    if (!json.is_object()) {
        // With fieldType unset, Where falls back to `where`, so the message names this type and
        // not the outer field being read. The outer value is put back because this may be a nested
        // record.
        const std::string* outerType = context.fieldType;
        context.fieldType = nullptr;
        context.where = fullName_;
        context.Error("expected an object of fields");
        context.fieldType = outerType;
        return;
    }
    // Base parts first, each with a pointer to its own part of the instance.
    std::vector<std::pair<const TypeInfo*, void*>> chain;
    void* p = instance;
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        chain.emplace_back(t, p);
        if (t->base_ == nullptr || t->toBase_ == nullptr) break;
        p = t->toBase_(p);
    }
    // A field may itself be a record and call ReadFields again, which overwrites the current
    // names. Restoring them keeps later errors of the outer read on the right field.
    const std::string* outerType = context.fieldType;
    const std::string* outerName = context.fieldName;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const FieldInfo& field : it->first->fields_) {
            // JSON keys without a matching field are never looked at, and a field without a key
            // keeps its value.
            auto value = json.find(field.name);
            if (value == json.end() || !field.read) continue;
            context.fieldType = &fullName_;
            context.fieldName = &field.name;
            // One catch per field, so a throwing reader costs only that field and the rest are
            // still read.
            try {
                field.read(it->second, *value, context);
            } catch (const std::exception& error) {
                context.Error(error.what());
            }
        }
    }
    context.fieldType = outerType;
    context.fieldName = outerName;
}

void TypeInfo::RemapFields(void* instance, const ReferenceMap& map) const {
    void* p = instance;
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        for (const FieldInfo& field : t->fields_)
            if (field.remap) field.remap(p, map);
        if (t->base_ == nullptr || t->toBase_ == nullptr) break;
        p = t->toBase_(p);
    }
}

bool TypeInfo::HasMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t != nullptr; t = t->base_)
        if (t->methods_.find(name) != t->methods_.end()) return true;
    return false;
}

// The search starts at the most derived type, so its method hides one of the same name in a base.
// The closure gets a null argument, which makes a method with a parameter run on a default value.
bool TypeInfo::InvokeMethod(void* instance, std::string_view name) const {
    void* p = instance;
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        if (auto it = t->methods_.find(name); it != t->methods_.end()) {
            it->second(p, nullptr);
            return true;
        }
        if (t->base_ == nullptr || t->toBase_ == nullptr) break;
        p = t->toBase_(p);
    }
    return false;
}

bool TypeInfo::InvokeMethod(void* instance, std::string_view name, const nlohmann::json& argument) const {
    void* p = instance;
    for (const TypeInfo* t = this; t != nullptr; t = t->base_) {
        if (auto it = t->methods_.find(name); it != t->methods_.end()) {
            it->second(p, &argument);
            return true;
        }
        if (t->base_ == nullptr || t->toBase_ == nullptr) break;
        p = t->toBase_(p);
    }
    return false;
}

// --- ReadContext and readers -----------------------------------------------------------------

void ReadContext::RunDeferred() {
    // Resolving may defer more (nested records); run until none are left.
    while (!deferred_.empty()) {
        // The batch is moved out first because a resolver may add to deferred_, which could
        // invalidate a loop over it. The clear is there since a moved-from container has no
        // guaranteed contents.
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& resolve : batch) resolve();
    }
}

std::string ReadContext::Where() const {
    if (fieldType != nullptr && fieldName != nullptr) return *fieldType + "." + *fieldName;
    return where.empty() ? std::string("data") : where;
}

// Compares addresses, not contents: only the very node that sharedValue points to can be shared.
// The result points to that node but shares ownership of the whole tree, so the node lives as long
// as the result does.
std::shared_ptr<const nlohmann::json> ReadContext::Share(const nlohmann::json& value) const {
    if (!sharedTree || &value != sharedValue) return nullptr;
    return std::shared_ptr<const nlohmann::json>(sharedTree, &value);
}

void ReadContext::Error(std::string_view message) const {
    ++errorCount_;
    Debug::LogErrorFormat("Reading {}: {}", Where(), message);
}

// A leading '/' starts at the scene roots, anything else at `from`. "/Level/Door" looks for a root
// called Level and then for Door below it, "/Level" gives the root itself, and an empty path gives
// `from`. Failures are logged and return null.
GameObject* ReadContext::ResolvePath(std::string_view path, GameObject* from) const {
    if (!path.empty() && path.front() == '/') {
        if (sceneRoots.empty()) {
            Error("\"" + std::string(path) + "\" names a scene root, but no scene is being built");
            return nullptr;
        }
        const std::string_view rest = path.substr(1);
        const std::size_t slash = rest.find('/');
        const std::string_view rootName = rest.substr(0, slash);
        for (GameObject* candidate : sceneRoots) {
            if (candidate == nullptr || candidate->name() != rootName) continue;
            if (slash == std::string_view::npos) return candidate;
            if (Transform* t = candidate->transform()->Find(rest.substr(slash + 1))) return t->gameObject();
            // Only the first root with a matching name is searched; a later one with the same name
            // is not tried.
            break;
        }
        Error("no object at \"" + std::string(path) + "\" in the scene");
        return nullptr;
    }
    if (from == nullptr) {
        Error("a reference needs a template root");
        return nullptr;
    }
    if (path.empty()) return from;
    Transform* t = from->transform()->Find(path);
    if (t == nullptr) {
        Error("no object at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return t->gameObject();
}

namespace detail {

// Either form is checked in full before anything is written, so a failure leaves `out` untouched:
// [1, "a", 3] changes nothing. Arrays must match the count, while objects may leave members out,
// so {"y": 2} read over (1, 1, 1) gives (1, 2, 1).
bool ReadFloats(const nlohmann::json& j, float* out, int count, const char* const* names, ReadContext& context) {
    if (j.is_array()) {
        if (static_cast<int>(j.size()) != count) {
            context.Error("expected " + std::to_string(count) + " numbers");
            return false;
        }
        for (int i = 0; i < count; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number()) {
                context.Error("expected numbers");
                return false;
            }
        }
        for (int i = 0; i < count; ++i) out[i] = j[static_cast<std::size_t>(i)].get<float>();
        return true;
    }
    if (j.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            if (it == j.end()) continue;
            if (!it->is_number()) {
                context.Error(std::string("expected a number for ") + names[i]);
                return false;
            }
        }
        for (int i = 0; i < count; ++i) {
            auto it = j.find(names[i]);
            if (it != j.end()) out[i] = it->get<float>();
        }
        return true;
    }
    context.Error("expected an array or an object of numbers");
    return false;
}

// A given type name is final: if the component found for it does not fit the field, the result is
// null and no other component is tried.
Object* FindReferenceTarget(GameObject* object, const std::string& typeName, bool (*accepts)(Object*)) {
    if (!typeName.empty()) {
        Component* c = object->GetComponent(typeName);
        return (c != nullptr && accepts(c)) ? c : nullptr;
    }
    for (const auto& c : object->components())
        if (accepts(c.get())) return c.get();
    return nullptr;
}

void ReportUnregistered(const std::type_info& type, ReadContext& context) {
    context.Error(std::string("no reader for field type ") + type.name());
}

}  // namespace detail

}  // namespace tolvan::engine
