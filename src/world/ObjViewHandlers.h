#pragma once

// The table of object-view message handlers: per message class, the one view method that
// handles it and how its parameters are filled from the message's fields.
//
// Each view class registers its handlers once, at start-up, naming the message class and
// the message field behind each parameter:
//
//   static void RegisterHandlers(ObjViewHandlers::Registrar<FarmerView>& r) {
//       r.Handle<protocol::PlayerLevelUpdatedResponseModule>(
//           "PlayerLevelUpdatedResponseModule", &FarmerView::PlayerLevelUpdatedResponseModule,
//           {"objId", "level"});
//   }
//
// The registration checks the binding against the message's field metadata: the parameter
// count must equal the field count, every parameter must name a field and have its type.
// Each mismatch is logged and the handler is left out, so a wrong binding shows at
// start-up instead of corrupting a call later. A second handler for one message class is
// accepted only from a class derived from the first handler's class (the first stays);
// any other second handler is a programming error ("Duplicate message handler").
//
// A view class that derives from another view class declares `using BaseView = ...;` so
// that the duplicate check can see the relationship.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "world/ModuleFields.h"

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
    // Calls the handler on `view` with the parameters taken from `message` (a pointer to
    // the registered message class). False when `view` is not of the handler's class.
    using Invoker = std::function<bool(ObjView& view, const void* message)>;

    struct Entry {
        std::string messageName;
        std::string methodName;
        std::type_index viewType;
        std::string viewTypeName;
        Invoker invoke;
    };

    template <typename View>
    class Registrar {
    public:
        Registrar(ObjViewHandlers& table, std::string_view viewTypeName)
            : table_(table), viewTypeName_(viewTypeName) {
            detail::AppendViewAncestry<View>(ancestry_);
        }

        // Binds `method` of the view class to message class M, parameter i taken from the
        // field named paramNames[i]. Returns whether the handler was registered.
        template <typename M, typename... P>
        bool Handle(std::string_view methodName, void (View::*method)(P...),
                    std::array<std::string_view, sizeof...(P)> paramNames) {
            using Fields = ModuleFields<M>;
            constexpr std::size_t fieldCount = std::tuple_size_v<std::decay_t<decltype(Fields::Fields)>>;
            bool ok = true;
            if (sizeof...(P) != fieldCount) {
                engine::Debug::LogErrorFormat(
                    "Handler '{}' of {} takes {} parameters but message {} has {} fields", methodName,
                    viewTypeName_, sizeof...(P), Fields::Name, fieldCount);
                ok = false;
            }
            std::array<std::size_t, sizeof...(P)> fieldIndex{};
            ok = BindAll<M, P...>(methodName, paramNames, fieldIndex, std::index_sequence_for<P...>{}) && ok;
            if (!ok) return false;

            Invoker invoker = [method, fieldIndex](ObjView& view, const void* message) {
                View* typed = dynamic_cast<View*>(&view);
                if (typed == nullptr) return false;
                const M& msg = *static_cast<const M*>(message);
                Call<M, P...>(*typed, method, msg, fieldIndex, std::index_sequence_for<P...>{});
                return true;
            };
            return table_.Add(std::type_index(typeid(M)), std::string(Fields::Name), std::string(methodName),
                              ancestry_, viewTypeName_, std::move(invoker));
        }

    private:
        template <typename M, typename... P, std::size_t... I>
        bool BindAll(std::string_view methodName, const std::array<std::string_view, sizeof...(P)>& names,
                     std::array<std::size_t, sizeof...(P)>& fieldIndex, std::index_sequence<I...>) {
            bool ok = true;
            ((ok = BindOne<M, std::decay_t<P>>(methodName, names[I], fieldIndex[I]) && ok), ...);
            return ok;
        }

        // Finds the field called `name` and checks its type against the parameter's.
        template <typename M, typename Param>
        bool BindOne(std::string_view methodName, std::string_view name, std::size_t& index) {
            using Fields = ModuleFields<M>;
            bool found = false;
            bool typeMatches = false;
            std::size_t i = 0;
            std::apply(
                [&](const auto&... field) {
                    (([&] {
                         if (!found && field.name == name) {
                             found = true;
                             index = i;
                             using FieldType = typename std::decay_t<decltype(field)>::Type;
                             typeMatches = std::is_same_v<FieldType, Param>;
                         }
                         ++i;
                     }()),
                     ...);
                },
                Fields::Fields);
            if (!found) {
                engine::Debug::LogErrorFormat("Handler '{}' of {}: parameter '{}' names no field of message {}",
                                              methodName, viewTypeName_, name, Fields::Name);
                return false;
            }
            if (!typeMatches) {
                engine::Debug::LogErrorFormat(
                    "Handler '{}' of {}: parameter '{}' does not have the type of that field of message {}",
                    methodName, viewTypeName_, name, Fields::Name);
                return false;
            }
            return true;
        }

        template <typename M, std::size_t N, typename Param>
        static const Param& FieldValue(const M& msg, std::size_t index) {
            const Param* result = nullptr;
            std::size_t i = 0;
            std::apply(
                [&](const auto&... field) {
                    (([&] {
                         using FieldType = typename std::decay_t<decltype(field)>::Type;
                         if constexpr (std::is_same_v<FieldType, Param>) {
                             if (i == index) result = &(msg.*(field.member));
                         }
                         ++i;
                     }()),
                     ...);
                },
                ModuleFields<M>::Fields);
            return *result;  // the binding was checked at registration
        }

        template <typename M, typename... P, std::size_t... I>
        static void Call(View& view, void (View::*method)(P...), const M& msg,
                         const std::array<std::size_t, sizeof...(P)>& fieldIndex, std::index_sequence<I...>) {
            (view.*method)(FieldValue<M, I, std::decay_t<P>>(msg, fieldIndex[I])...);
        }

        ObjViewHandlers& table_;
        std::string viewTypeName_;
        std::vector<std::type_index> ancestry_;
    };

    // The handler for that exact message class, or none.
    const Entry* Find(const std::type_info& messageType) const;

    std::size_t Count() const { return entries_.size(); }

    // The one table of the process, filled at start-up by the front end.
    static ObjViewHandlers& Table();

private:
    bool Add(std::type_index messageType, std::string messageName, std::string methodName,
             const std::vector<std::type_index>& viewAncestry, const std::string& viewTypeName, Invoker invoke);

    std::unordered_map<std::type_index, Entry> entries_;
};

}  // namespace tolvan
