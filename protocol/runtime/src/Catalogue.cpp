#include "protocol/Catalogue.h"

#include <cstring>
#include <string>

#include "protocol/BigEndianBinaryReader.h"
#include "protocol/CatalogueTables.h"
#include "protocol/FieldValue.h"
#include "protocol/ModuleFactory.h"
#include "protocol/WireFormat.h"

namespace tolvan::protocol {

namespace {

struct Index {
    std::vector<const ClassInfo*> classes;
    std::vector<const EnumInfo*> enums;
};

const Index& index() {
    static const Index idx = [] {
        Index i;
        for (const auto& t : detail::familyTables()) {
            for (std::size_t k = 0; k < t.classCount; ++k) i.classes.push_back(t.classes[k]);
            for (std::size_t k = 0; k < t.enumCount; ++k) i.enums.push_back(t.enums[k]);
        }
        return i;
    }();
    return idx;
}

}  // namespace

std::span<const ClassInfo* const> allClasses() noexcept { return index().classes; }

std::span<const EnumInfo* const> allEnums() noexcept { return index().enums; }

std::unique_ptr<IModule> createModule(int16_t id) {
    const ClassInfo* c = findClass(id);
    return c ? c->create() : nullptr;
}

const ClassInfo* findClass(std::string_view name) noexcept {
    for (const ClassInfo* c : allClasses())
        if (name == c->name) return c;
    return nullptr;
}

const EnumInfo* findEnum(std::string_view name) noexcept {
    for (const EnumInfo* e : allEnums())
        if (name == e->name) return e;
    return nullptr;
}

bool IsA(int16_t id, int16_t baseId) noexcept {
    const ClassInfo* c = findClass(id);
    const ClassInfo* b = findClass(baseId);
    return c && b && c->isA(*b);
}

const FieldInfo* findField(const ClassInfo& cls, std::string_view name) noexcept {
    for (const ClassInfo* c = &cls; c; c = c->base)
        for (const FieldInfo& f : c->ownFields())
            if (name == f.name) return &f;
    return nullptr;
}

std::vector<const FieldInfo*> allFields(const ClassInfo& cls) {
    std::vector<const ClassInfo*> chain;
    for (const ClassInfo* c = &cls; c; c = c->base) chain.push_back(c);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->ownFields()) out.push_back(&f);
    return out;
}

const ModuleFactory& ModuleFactory::get() {
    static const ModuleFactory instance;
    return instance;
}

std::unique_ptr<IModule> ModuleFactory::createInstance(int16_t id) const { return createModule(id); }

std::unique_ptr<IModule> ModuleFactory::decodeInstance(int16_t id, BigEndianBinaryReader& reader) const {
    const ClassInfo* c = findClass(id);
    return c ? c->decode(reader) : nullptr;
}

namespace detail {

void failNegativeLength(BigEndianBinaryReader& r, int16_t n) { r.fail("negative string length " + std::to_string(n)); }

void failNegativeCount(BigEndianBinaryReader& r, int16_t n) {
    r.fail("negative collection count " + std::to_string(n));
}

void failElements(BigEndianBinaryReader& r, std::size_t count, std::size_t minElementSize) {
    r.fail("collection of " + std::to_string(count) + " elements needs at least " +
           std::to_string(count * minElementSize) + " bytes, " + std::to_string(r.remaining()) + " left");
}

void failModuleId(BigEndianBinaryReader& r, uint16_t id, const ClassInfo& declared, bool element) {
    std::string idText = std::to_string(id);
    if (id == 0) r.fail("element id 0: a collection element is never empty");
    const ClassInfo* cls = findClass(static_cast<int16_t>(id));
    if (!cls) r.fail("id " + idText + " is not in the catalogue");
    r.fail(std::string(element ? "element " : "") + "id " + idText + " opens a " + cls->name + ", which is not a " +
           declared.name);
}

}  // namespace detail

FieldValue getFieldValue(const IModule& m, const FieldInfo& f) {
    void* p = f.access(const_cast<IModule&>(m));
    switch (f.kind) {
        case FieldKind::Bool: return FieldValue(std::in_place_type<bool>, *static_cast<const bool*>(p));
        case FieldKind::Byte: return FieldValue(std::in_place_type<uint8_t>, *static_cast<const uint8_t*>(p));
        case FieldKind::SByte: return FieldValue(std::in_place_type<int8_t>, *static_cast<const int8_t*>(p));
        case FieldKind::Short: return FieldValue(std::in_place_type<int16_t>, *static_cast<const int16_t*>(p));
        case FieldKind::Int: return FieldValue(std::in_place_type<int32_t>, *static_cast<const int32_t*>(p));
        case FieldKind::Long: return FieldValue(std::in_place_type<int64_t>, *static_cast<const int64_t*>(p));
        case FieldKind::Float: return FieldValue(std::in_place_type<float>, *static_cast<const float*>(p));
        case FieldKind::Double: return FieldValue(std::in_place_type<double>, *static_cast<const double*>(p));
        case FieldKind::String:
            return FieldValue(std::in_place_type<std::string_view>, *static_cast<const std::string*>(p));
        case FieldKind::Enum: {
            int16_t v;
            std::memcpy(&v, p, sizeof v);
            return FieldValue(std::in_place_type<EnumValue>, EnumValue{f.enumInfo, v});
        }
        case FieldKind::Module: return FieldValue(std::in_place_type<NestedValue>, NestedValue{f.nested->get(p)});
        case FieldKind::IntList:
            return FieldValue(std::in_place_type<std::span<const int32_t>>,
                              *static_cast<const List<int32_t>*>(p));
        case FieldKind::LongList:
            return FieldValue(std::in_place_type<std::span<const int64_t>>,
                              *static_cast<const List<int64_t>*>(p));
        case FieldKind::ModuleList: return FieldValue(std::in_place_type<ModuleListValue>, ModuleListValue{&f, p});
    }
    return FieldValue(std::in_place_type<bool>, false);
}

std::optional<FieldValue> getFieldValue(const IModule& m, std::string_view name) {
    const FieldInfo* f = findField(m.getClassInfo(), name);
    if (!f) return std::nullopt;
    return getFieldValue(m, *f);
}

}  // namespace tolvan::protocol
