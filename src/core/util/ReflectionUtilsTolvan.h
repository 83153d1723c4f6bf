#pragma once

// Field paths in the authoring tool's serialized-property notation ("items.Array.data[2].name")
// walked over the classes that the authoring and build tools expose to it. C++ has no
// reflection of its own: a tool exposes a class's fields (and method names) once, with
// Expose<T>(), and the paths walk those. A value is its address and its C++ type.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace tolvan {

// A value reached by reflection: where it lives and what it is.
struct ReflectedValue {
    void* address = nullptr;
    std::type_index type = typeid(void);

    // The most derived object of `object` (its runtime type for a polymorphic class).
    template <typename T>
    static ReflectedValue Of(T& object) {
        if constexpr (std::is_polymorphic_v<T>) return {dynamic_cast<void*>(&object), typeid(object)};
        else return {&object, typeid(T)};
    }
    // The value as a T, or nullptr when it is of another type.
    template <typename T>
    T* As() const {
        return type == std::type_index(typeid(T)) ? static_cast<T*>(address) : nullptr;
    }
};

// An exposed field: its name and type, its address in an instance of its class, and for
// a vector the element type and an element's address.
struct ReflectedField {
    std::string name;
    std::type_index valueType = typeid(void);
    std::function<void*(void* instance)> address;
    std::optional<std::type_index> elementType;
    std::function<void*(void* vector, std::size_t index)> element;
};

// An exposed class: its own fields and method names, and its exposed base.
struct ReflectedType {
    std::type_index type = typeid(void);
    const ReflectedType* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<ReflectedField> fields;
    std::set<std::string, std::less<>> methods;

    // The field of that name declared by this class itself, or none.
    const ReflectedField* OwnField(std::string_view name) const;
};

// A method reached by a path: the class that has it and its name.
struct ReflectedMethod {
    const ReflectedType* type = nullptr;
    std::string name;
};

class ReflectionUtilsTolvan {
public:
    template <typename T>
    class Exposer {
    public:
        explicit Exposer(ReflectedType& type) : type_(type) {}
        template <typename M>
        Exposer& Field(std::string name, M T::*member) {
            ReflectedField field;
            field.name = std::move(name);
            field.valueType = typeid(M);
            field.address = [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); };
            if constexpr (IsVector<M>::value) {
                if constexpr (!std::is_same_v<typename M::value_type, bool>) {
                    field.elementType = std::type_index(typeid(typename M::value_type));
                    field.element = [](void* vector, std::size_t index) -> void* {
                        return &static_cast<M*>(vector)->at(index);
                    };
                }
            }
            type_.fields.push_back(std::move(field));
            return *this;
        }
        template <typename B>
        Exposer& Base() {
            type_.base = &Entry(typeid(B));
            type_.toBase = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
            return *this;
        }
        Exposer& Method(std::string name) {
            type_.methods.insert(std::move(name));
            return *this;
        }

    private:
        ReflectedType& type_;
    };

    // Exposes T (again: the same entry, its fields added once more by the caller's care).
    template <typename T>
    static Exposer<T> Expose() {
        return Exposer<T>(Entry(typeid(T)));
    }
    static const ReflectedType* Find(std::type_index type);

    // "name[3]" gives ("name", 3) and true; an item without "[" gives (item, -1) and false.
    // A non-numeric index is a programming error (std::invalid_argument).
    static bool GetArrayInfo(std::string_view item, std::string& elementString, int& arrayIndex);

    // The field `name` of the source's class or, failing that, of a base in turn; with an
    // index the field must be a vector (else std::logic_error) and the element is the value.
    static std::optional<ReflectedValue> GetFieldValue(const ReflectedValue& source, std::string_view name,
                                                       int arrayIndex);

    // The field the path ends on, or none; cached by (source, path) for good.
    static const ReflectedField* GetFieldInfoFromPath(const ReflectedValue& source, const std::string& path);
    // The value the path ends on, or none.
    static std::optional<ReflectedValue> GetFieldValueFromPath(const ReflectedValue& source, std::string_view path);
    // The method named by the path's last item on the object its other items reach
    // (`methodTarget`), or none.
    static std::optional<ReflectedMethod> GetMethodFromPath(const ReflectedValue& target, ReflectedValue& methodTarget,
                                                            std::string_view methodNameFullPath);

    // The cache of GetFieldInfoFromPath: (source address, path as passed) to the field found.
    static std::map<std::pair<const void*, std::string>, const ReflectedField*>& s_FieldInfoFromPaths();

private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename E, typename A>
    struct IsVector<std::vector<E, A>> : std::true_type {};

    static ReflectedType& Entry(std::type_index type);
};

}  // namespace tolvan
