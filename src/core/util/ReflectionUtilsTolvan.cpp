/*
 * Resolves dotted paths such as "a.items[2].b" to fields, values and methods, using a static table
 * of class descriptions. The path functions drop the ".Array.data" part of list steps, split at
 * the dots and pass the items through GetArrayInfo and OwnField. The field lookup walks types
 * alone and caches its answers, while the value and method lookups follow addresses through
 * GetFieldValue.
 */
#include "core/util/ReflectionUtilsTolvan.h"

#include <charconv>
#include <stdexcept>
#include <vector>

namespace tolvan {

namespace {

// Searches only the original text, so inserted text is not matched again. The searched text must
// not be empty, as an empty match would never move the position on.
std::string Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        result.append(text.substr(from, at - from)).append(with);
        from = at + what.size();
    }
    return result.append(text.substr(from));
}

// Empty items are kept, and an empty text gives one empty item, so the result has a last item for
// GetMethodFromPath to read unchecked.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', from)) {
        items.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    items.push_back(text.substr(from));
    return items;
}

// The field of that name declared by the class itself (not its bases).
const ReflectedField* OwnField(std::type_index type, std::string_view name) {
    const ReflectedType* info = ReflectionUtilsTolvan::Find(type);
    return info != nullptr ? info->OwnField(name) : nullptr;
}

// A field's value type, or its element type when it is a vector.
std::type_index WalkedType(const ReflectedField& field) { return field.elementType ? *field.elementType : field.valueType; }

}  // namespace

const ReflectedField* ReflectedType::OwnField(std::string_view name) const {
    for (const ReflectedField& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}

// Creates the entry on first request. Nodes of a std::map do not move, so references and base
// pointers to entries stay valid as more types are added.
ReflectedType& ReflectionUtilsTolvan::Entry(std::type_index type) {
    static std::map<std::type_index, ReflectedType> types;
    auto [it, created] = types.try_emplace(type);
    if (created) it->second.type = type;
    return it->second;
}

// Entry inserts a blank description for an unknown type, so one without fields, methods and base
// counts as not found.
const ReflectedType* ReflectionUtilsTolvan::Find(std::type_index type) {
    const ReflectedType& entry = Entry(type);
    return entry.fields.empty() && entry.methods.empty() && entry.base == nullptr ? nullptr : &entry;
}

std::map<std::pair<const void*, std::string>, const ReflectedField*>& ReflectionUtilsTolvan::s_FieldInfoFromPaths() {
    static std::map<std::pair<const void*, std::string>, const ReflectedField*> cache;
    return cache;
}

// Splits "items[3]" into "items" and 3; a plain "items" gives index -1 and returns false.
bool ReflectionUtilsTolvan::GetArrayInfo(std::string_view item, std::string& elementString, int& arrayIndex) {
    const std::size_t open = item.find('[');
    if (open == std::string_view::npos) {
        elementString = std::string(item);
        arrayIndex = -1;
        return false;
    }
    elementString = std::string(item.substr(0, open));
    const std::string digits = Replace(item.substr(open + 1), "]", "");
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole remainder must be a number: "items[]", "items[1][2]" and an index too large for
    // int all throw.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("Not an array index: '" + std::string(item) + "'");
    arrayIndex = index;
    return true;
}

std::optional<ReflectedValue> ReflectionUtilsTolvan::GetFieldValue(const ReflectedValue& source, std::string_view name,
                                                                   int arrayIndex) {
    const ReflectedType* type = Find(source.type);
    void* part = source.address;
    // Climbs from the class to its bases, so a derived field hides a base field of the same name.
    // The address is converted along with the type, because a base part may start at a different
    // place in the object.
    for (; type != nullptr && part != nullptr; type = type->base) {
        if (const ReflectedField* field = type->OwnField(name)) {
            const ReflectedValue value{field->address(part), field->valueType};
            // An index of -1 asks for the field itself, so a list comes back whole.
            if (arrayIndex == -1) return value;
            if (!field->element) throw std::logic_error("Field '" + field->name + "' is not a list");
            return ReflectedValue{field->element(value.address, static_cast<std::size_t>(arrayIndex)),
                                  *field->elementType};
        }
        part = type->toBase != nullptr ? type->toBase(part) : nullptr;
    }
    return std::nullopt;
}

const ReflectedField* ReflectionUtilsTolvan::GetFieldInfoFromPath(const ReflectedValue& source,
                                                                     const std::string& path) {
    auto& cache = s_FieldInfoFromPaths();
    const std::pair<const void*, std::string> key{source.address, path};
    // A failed lookup is cached as null, so asking again for the same address and path ends here.
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    std::type_index type = source.type;
    const ReflectedField* found = nullptr;
    // "items.Array.data[2].name" becomes "items[2].name" and then the items "items[2]" and "name".
    for (const std::string& item : Split(Replace(path, ".Array.data", ""))) {
        std::string element;
        int index = -1;
        GetArrayInfo(item, element, index);
        found = OwnField(type, element);
        if (found == nullptr) break;
        // The index plays no part here, since the elements of a list share one declared type.
        type = WalkedType(*found);
    }
    cache.emplace(key, found);
    return found;
}

std::optional<ReflectedValue> ReflectionUtilsTolvan::GetFieldValueFromPath(const ReflectedValue& source,
                                                                           std::string_view path) {
    ReflectedValue value = source;
    for (const std::string& item : Split(Replace(path, ".Array.data", ""))) {
        std::string element;
        int index = -1;
        GetArrayInfo(item, element, index);
        // Each step must be a field declared by the current class itself; an inherited one ends
        // the walk without a value.
        if (OwnField(value.type, element) == nullptr) return std::nullopt;
        const std::optional<ReflectedValue> next = GetFieldValue(value, element, index);
        if (!next) return std::nullopt;
        value = *next;
    }
    return value;
}

// Walks all items but the last to find the object, then looks up the last as a method name:
// "a.items[2].Run" leaves methodTarget at items[2] and searches its type for "Run". When a step
// fails, methodTarget stays at the last object reached.
std::optional<ReflectedMethod> ReflectionUtilsTolvan::GetMethodFromPath(const ReflectedValue& target,
                                                                        ReflectedValue& methodTarget,
                                                                        std::string_view methodNameFullPath) {
    const std::vector<std::string> items = Split(Replace(methodNameFullPath, ".Array.data[", "["));
    methodTarget = target;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        std::string element;
        int index = -1;
        GetArrayInfo(items[i], element, index);
        if (OwnField(methodTarget.type, element) == nullptr) return std::nullopt;
        const std::optional<ReflectedValue> next = GetFieldValue(methodTarget, element, index);
        if (!next) return std::nullopt;
        methodTarget = *next;
    }
    // Inherited methods are found too, nearest class first, and the result names the class whose
    // table holds the method.
    for (const ReflectedType* type = Find(methodTarget.type); type != nullptr; type = type->base) {
        if (type->methods.contains(items.back())) return ReflectedMethod{type, items.back()};
    }
    return std::nullopt;
}

}  // namespace tolvan
