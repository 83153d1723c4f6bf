#pragma once

// Typed listeners of the event bus. EventListener<E>::Of builds the bus handler that hands a
// listener of E its payload as EventPayloadOf<E> (P below), from a member function, a free
// function or a callable. A listener takes one of:
//
//   ()            any event; the payload is not read
//   (const P&)    called when the post carries a P (by value, (P), as well)
//   (const P*)    always called; nullptr when the post carries no P
//
// Typed posts always carry a P, so the difference shows only for an untyped post (tests, data
// naming an event): one without a payload skips the (const P&) listener silently, one with
// another type skips it after the payload's logged type error; the (const P*) form is for
// listeners that answer such a post themselves. Any other parameter does not compile, and
// neither does a payload-reading listener of an event without a payload.
//
// A handler built from (target, method) or from a free function equals every handler built
// anew from the same, as EventBus::Unsubscribe needs; one built from a callable is equal only
// to its copies.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "core/events/EventHandler.h"
#include "core/events/EventPayload.h"
#include "core/events/EventPayloadOf.h"
#include "core/events/TolvanEvent.h"

namespace tolvan {

namespace detail {

// The class and the one parameter (void for none) of a listener's signature.
template <class F>
struct ListenerSignature {
    static constexpr bool Valid = false;
};

#define TOLVAN_LISTENER_SIGNATURE(QUALIFIERS)             \
    template <class C>                                    \
    struct ListenerSignature<void (C::*)() QUALIFIERS> {  \
        static constexpr bool Valid = true;               \
        using Class = C;                                  \
        using Arg = void;                                 \
    };                                                    \
    template <class C, class A>                           \
    struct ListenerSignature<void (C::*)(A) QUALIFIERS> { \
        static constexpr bool Valid = true;               \
        using Class = C;                                  \
        using Arg = A;                                    \
    };
TOLVAN_LISTENER_SIGNATURE()
TOLVAN_LISTENER_SIGNATURE(const)
TOLVAN_LISTENER_SIGNATURE(noexcept)
TOLVAN_LISTENER_SIGNATURE(const noexcept)
#undef TOLVAN_LISTENER_SIGNATURE

template <>
struct ListenerSignature<void (*)()> {
    static constexpr bool Valid = true;
    using Arg = void;
};
template <class A>
struct ListenerSignature<void (*)(A)> {
    static constexpr bool Valid = true;
    using Arg = A;
};

enum class ListenerShape { Invalid, Ignoring, Value, Pointer };

template <class Payload, class Arg>
constexpr ListenerShape ShapeOf() {
    if constexpr (std::is_void_v<Arg>) {
        return ListenerShape::Ignoring;
    } else if constexpr (std::is_void_v<Payload> || std::is_same_v<Payload, UnfixedPayload>) {
        return ListenerShape::Invalid;
    } else if constexpr (std::is_same_v<Arg, const Payload&> || std::is_same_v<Arg, Payload>) {
        return ListenerShape::Value;
    } else if constexpr (std::is_same_v<Arg, const Payload*>) {
        return ListenerShape::Pointer;
    } else {
        return ListenerShape::Invalid;
    }
}

template <TolvanEvent E, class Arg>
inline constexpr bool ListensTo = ShapeOf<EventPayloadOf<E>, Arg>() != ListenerShape::Invalid;

// The bus handler calling `call` with the payload in the listener's shape.
template <TolvanEvent E, class Arg, class Call>
auto AdaptToPayload(Call call) {
    using Payload = EventPayloadOf<E>;
    constexpr ListenerShape shape = ShapeOf<Payload, Arg>();
    if constexpr (shape == ListenerShape::Ignoring) {
        return [call = std::move(call)](const EventPayload&) { call(); };
    } else if constexpr (shape == ListenerShape::Value) {
        return [call = std::move(call)](const EventPayload& data) {
            if (const Payload* payload = data.As<Payload>()) call(*payload);
        };
    } else {
        static_assert(shape == ListenerShape::Pointer);
        return [call = std::move(call)](const EventPayload& data) { call(data.As<Payload>()); };
    }
}

}  // namespace detail

// clang-format off
// A member function of T (or of a base of T) that listens to E.
template <TolvanEvent E, class T, class M>
concept EventListenerMethod = std::is_member_function_pointer_v<M> && detail::ListenerSignature<M>::Valid &&
                              std::is_convertible_v<T*, typename detail::ListenerSignature<M>::Class*> &&
                              detail::ListensTo<E, typename detail::ListenerSignature<M>::Arg>;

// A free function (or static member function) that listens to E.
template <TolvanEvent E, class F>
concept EventListenerFunction = std::is_function_v<F> && detail::ListenerSignature<F*>::Valid &&
                                detail::ListensTo<E, typename detail::ListenerSignature<F*>::Arg>;

// A callable object (a lambda) that listens to E.
template <TolvanEvent E, class F>
concept EventListenerCallable =
    requires { &std::remove_cvref_t<F>::operator(); } &&
    detail::ListenerSignature<decltype(&std::remove_cvref_t<F>::operator())>::Valid &&
    detail::ListensTo<E, typename detail::ListenerSignature<decltype(&std::remove_cvref_t<F>::operator())>::Arg>;

template <TolvanEvent E>
class EventListener {
public:
    template <class T, class M>
        requires EventListenerMethod<E, T, M>
    static EventHandler Of(T* target, M method) {
        using Arg = typename detail::ListenerSignature<M>::Arg;
        return EventHandler::Adapting(target, method,
                                      detail::AdaptToPayload<E, Arg>([target, method](auto&&... payload) {
                                          std::invoke(method, target, std::forward<decltype(payload)>(payload)...);
                                      }));
    }

    // Equal to Of(target, method), without its callable: for unsubscribing.
    template <class T, class M>
        requires EventListenerMethod<E, T, M>
    static EventHandler IdentityOf(T* target, M method) {
        return EventHandler::IdentityOf(target, method);
    }

    template <class F>
        requires EventListenerFunction<E, F>
    static EventHandler Of(F* function) {
        using Arg = typename detail::ListenerSignature<F*>::Arg;
        return EventHandler::Adapting(function, detail::AdaptToPayload<E, Arg>([function](auto&&... payload) {
                                          function(std::forward<decltype(payload)>(payload)...);
                                      }));
    }

    template <class F>
        requires EventListenerCallable<E, F>
    static EventHandler Of(F&& callable) {
        using Arg = typename detail::ListenerSignature<decltype(&std::remove_cvref_t<F>::operator())>::Arg;
        return EventHandler(detail::AdaptToPayload<E, Arg>(std::forward<F>(callable)));
    }
};
// clang-format on

}  // namespace tolvan
