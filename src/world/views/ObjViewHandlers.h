#pragma once

// The table of object-view message handlers: per message class, the one view method that
// handles it and which message field fills each of its parameters.
//
// Each view class registers its handlers once, at start-up, naming the message class and
// the message field behind each parameter (own and inherited fields alike):
//
//   static void RegisterHandlers(ObjViewHandlers::Registrar<FarmerView>& r) {
//       r.Handle<protocol::PlayerLevelUpdatedResponseModule>(
//           "PlayerLevelUpdatedResponseModule", &FarmerView::PlayerLevelUpdatedResponseModule,
//           {"objId", "level"});
//   }
//
// The registration checks the binding against the message's generated field metadata:
// the parameter count must equal the field count, every parameter must name a field and
// have that field's C++ type. Each mismatch is logged at start-up and the handler is kept;
// a message whose parameters cannot all be read from its fields is logged again and dropped
// at delivery, never read as the wrong type. A second
// handler for one message class is accepted only from a class derived from the first
// handler's class (the first stays); any other second handler is a programming error
// ("Duplicate message handler").
//
// A view class that derives from another view class declares `using BaseView = ...;` so
// that the duplicate check can see the relationship, and registering a class registers its
// view bases first (their own handlers, once).

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/app/Log.h"
#include "protocol/ClassInfo.h"
#include "protocol/FieldInfo.h"
#include "protocol/IModule.h"

namespace tolvan {

class ObjView;

namespace detail {

template <typename V, typename = void>
struct ViewBaseOf {
    using type = void;
};
template <typename V>
struct ViewBaseOf<V, std::void_t<typename V::BaseView>> {
    using type = typename V::BaseView;
};

// The name a view class gives itself (`static constexpr const char* ViewClassName`), else
// its C++ name.
template <typename V, typename = void>
struct HasViewClassName : std::false_type {};
template <typename V>
struct HasViewClassName<V, std::void_t<decltype(V::ViewClassName)>> : std::true_type {};
template <typename V>
std::string_view ViewNameOf();

template <typename V>
std::string_view ViewNameOf() {
    if constexpr (HasViewClassName<V>::value) {
        // A name inherited from the base names the base, not V.
        using Base = typename ViewBaseOf<V>::type;
        if constexpr (!std::is_void_v<Base> && HasViewClassName<Base>::value) {
            if (&V::ViewClassName == &Base::ViewClassName) return typeid(V).name();
        }
        return V::ViewClassName;
    } else {
        return typeid(V).name();
    }
}

template <typename V>
void AppendViewAncestry(std::vector<std::type_index>& out) {
    out.emplace_back(typeid(V));
    using Base = typename ViewBaseOf<V>::type;
    if constexpr (!std::is_void_v<Base> && !std::is_same_v<Base, V>) {
        AppendViewAncestry<Base>(out);
    }
}

}  // namespace detail

class ObjViewHandlers {
public:
    // Calls the handler on `view` with the parameters taken from `message`. False when
    // `view` is not of the handler's class.
    using Invoker = std::function<bool(ObjView& view, const protocol::IModule& message)>;

    struct Entry {
        std::string messageName;
        std::string methodName;
        std::type_index viewType;
        std::string viewTypeName;
        Invoker invoke;
    };

    // Every field of a message class, inherited ones first, each in wire order.
    static std::vector<const protocol::FieldInfo*> AllFields(const protocol::ClassInfo& messageClass);

    template <typename View>
    class Registrar {
    public:
        Registrar(ObjViewHandlers& table, std::string_view viewTypeName) : table_(table), viewTypeName_(viewTypeName) {
            detail::AppendViewAncestry<View>(ancestry_);
        }

        // Binds `method` of the view class to message class M, parameter i taken from the
        // field named paramNames[i]. Returns whether the handler was registered.
        template <typename M, typename... P>
        bool Handle(std::string_view methodName, void (View::*method)(P...),
                    std::array<std::string_view, sizeof...(P)> paramNames) {
            return HandleClass(M::kInfo, methodName, method, paramNames);
        }

        // The same with the message class given by its metadata.
        template <typename... P>
        bool HandleClass(const protocol::ClassInfo& messageClass, std::string_view methodName,
                         void (View::*method)(P...), std::array<std::string_view, sizeof...(P)> paramNames) {
            const std::vector<const protocol::FieldInfo*> fields = AllFields(messageClass);
            if (sizeof...(P) != fields.size()) {
                engine::Debug::LogErrorFormat(
                    "Amount of parameters for network message {} and corresponding handler method do not match!",
                    messageClass.name);
            }
            std::array<const protocol::FieldInfo*, sizeof...(P)> bound{};
            BindAll<P...>(messageClass, fields, paramNames, bound, std::index_sequence_for<P...>{});

            Invoker invoker = [method, bound, paramNames, viewName = viewTypeName_](ObjView& view,
                                                                                   const protocol::IModule& message) {
                View* typed = dynamic_cast<View*>(&view);
                if (typed == nullptr) return false;
                if (ArgumentsReadable<P...>(message, bound, paramNames, viewName, std::index_sequence_for<P...>{}))
                    Call<P...>(*typed, method, message, bound, std::index_sequence_for<P...>{});
                return true;
            };
            return table_.Add(messageClass, std::string(methodName), ancestry_, viewTypeName_, std::move(invoker));
        }

    private:
        template <typename... P, std::size_t... I>
        void BindAll(const protocol::ClassInfo& messageClass, const std::vector<const protocol::FieldInfo*>& fields,
                     const std::array<std::string_view, sizeof...(P)>& names,
                     std::array<const protocol::FieldInfo*, sizeof...(P)>& bound, std::index_sequence<I...>) {
            (BindOne(messageClass, fields, names[I], &protocol::kTypeTag<std::decay_t<P>>, bound[I]), ...);
        }

        // Finds the field called `name`; a missing field or one of another type is logged and
        // the handler is registered all the same, so the message shows up again at delivery.
        static void BindOne(const protocol::ClassInfo& messageClass,
                            const std::vector<const protocol::FieldInfo*>& fields, std::string_view name,
                            const protocol::TypeTag* paramType, const protocol::FieldInfo*& bound) {
            for (const protocol::FieldInfo* field : fields) {
                if (name != field->name) continue;
                bound = field;
                if (field->cppType != paramType) {
                    engine::Debug::LogErrorFormat(
                        "Parameter types for network message {} and corresponding handler method do not match!",
                        messageClass.name);
                }
                return;
            }
            engine::Debug::LogErrorFormat("Parameter {} not found in handler method for network message {}!", name,
                                          messageClass.name);
        }

        // Whether every parameter has a field of its own type in the message. A missing field
        // drops the message; a field of another type drops it too, since its bytes cannot be
        // handed over as the parameter's type.
        template <typename... P, std::size_t... I>
        static bool ArgumentsReadable(const protocol::IModule& message,
                                      const std::array<const protocol::FieldInfo*, sizeof...(P)>& bound,
                                      const std::array<std::string_view, sizeof...(P)>& names,
                                      const std::string& viewName, std::index_sequence<I...>) {
            bool readable = true;
            ((readable = readable && ArgumentReadable(message, bound[I], names[I],
                                                      &protocol::kTypeTag<std::decay_t<P>>, viewName)),
             ...);
            return readable;
        }

        static bool ArgumentReadable(const protocol::IModule& message, const protocol::FieldInfo* field,
                                     std::string_view name, const protocol::TypeTag* paramType,
                                     const std::string& viewName) {
            if (field == nullptr) {
                engine::Debug::LogErrorFormat("Field Info is NULL for message: {} for parameter: {} in ObjView: {}",
                                              message.getClassInfo().name, name, viewName);
                return false;
            }
            if (field->cppType != paramType) {
                engine::Debug::LogErrorFormat("Parameter type does not match for parameter: {}", name);
                return false;
            }
            return true;
        }

        template <typename... P, std::size_t... I>
        static void Call(View& view, void (View::*method)(P...), const protocol::IModule& message,
                         const std::array<const protocol::FieldInfo*, sizeof...(P)>& bound, std::index_sequence<I...>) {
            (view.*method)(*bound[I]->template pointer<std::decay_t<P>>(message)...);
        }

        ObjViewHandlers& table_;
        std::string viewTypeName_;
        std::vector<std::type_index> ancestry_;
    };

    // The handler for that exact message class, or none.
    const Entry* Find(const protocol::ClassInfo& messageClass) const;

    std::size_t Count() const { return entries_.size(); }

    // The one table of the process, filled at start-up by the front end.
    static ObjViewHandlers& Table();

private:
    bool Add(const protocol::ClassInfo& messageClass, std::string methodName,
             const std::vector<std::type_index>& viewAncestry, const std::string& viewTypeName, Invoker invoke);

    std::unordered_map<const protocol::ClassInfo*, Entry> entries_;
};

}  // namespace tolvan
