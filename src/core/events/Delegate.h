#pragma once

// A callable with an identity, the handler type of the event bus, the local events and
// the flags. Subscribers unsubscribe by building the handler anew, so two delegates are
// equal when they call the same function on the same target object:
//
//   Delegate<int>(this, &Wallet::OnAmount) == Delegate<int>(this, &Wallet::OnAmount)
//   Delegate<int>(&FreeFunction)           == Delegate<int>(&FreeFunction)
//
// A delegate made from a lambda or another callable object is equal only to itself and its
// copies (each construction gets a fresh identity), so whoever wants to remove it later
// keeps the delegate.
//
// A member delegate holds a plain pointer to its target: the target unsubscribes before it
// goes away, as every subscriber of the client does in its close or destroy step.

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace tolvan {

namespace detail {

inline std::uint64_t NextAnonymousDelegateKey() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace detail

template <class... Args>
class Delegate {
public:
    using Function = std::function<void(Args...)>;

    // An empty delegate; calling it does nothing.
    Delegate() = default;

    // A free function (or static member function).
    Delegate(void (*function)(Args...)) : function_(function) {
        if (function != nullptr) {
            SetMethodBytes(function);
        }
    }

    // A member function of `target`. The method may also take no parameters at all, for
    // handlers that ignore the payload.
    // clang-format off
    template <class C, class M>
        requires std::is_member_function_pointer_v<M> &&
                 (std::is_invocable_v<M, C*, Args...> || std::is_invocable_v<M, C*>)
    Delegate(C* target, M method) : target_(target) {
        SetMethodBytes(method);
        if constexpr (std::is_invocable_v<M, C*, Args...>) {
            function_ = [target, method](Args... args) {
                std::invoke(method, target, std::forward<Args>(args)...);
            };
        } else {
            function_ = [target, method](Args...) { std::invoke(method, target); };
        }
    }
    // clang-format on

    // Any other callable: a delegate with an identity of its own.
    // clang-format off
    template <class F>
        requires(!std::same_as<std::remove_cvref_t<F>, Delegate> &&
                 !std::is_pointer_v<std::remove_cvref_t<F>> &&
                 std::is_invocable_v<std::remove_cvref_t<F>&, Args...>)
    Delegate(F&& callable)
        : function_(std::forward<F>(callable)), anonymousKey_(detail::NextAnonymousDelegateKey()) {}
    // clang-format on

    // A delegate from a callable with a chosen identity: equal to every delegate made with
    // the same key. A wrapper that must find itself in a list knows its key before it exists.
    template <class F>
    static Delegate WithKey(std::uint64_t key, F&& callable) {
        Delegate made;
        made.function_ = Function(std::forward<F>(callable));
        made.anonymousKey_ = key;
        return made;
    }

    // A fresh identity for WithKey.
    static std::uint64_t NewKey() { return detail::NextAnonymousDelegateKey(); }

    // A delegate that calls `callable` with the identity of the member delegate (target,
    // method): an adapter that calls the method in another shape (a typed event listener)
    // equals every delegate made for the same object and method, so one built anew
    // removes it again.
    // clang-format off
    template <class C, class M, class F>
        requires std::is_member_function_pointer_v<M>
    static Delegate Adapting(C* target, M method, F&& callable) {
        Delegate made;
        made.function_ = Function(std::forward<F>(callable));
        made.target_ = target;
        made.SetMethodBytes(method);
        return made;
    }
    // clang-format on

    // Only the identity of the member delegate (target, method), calling nothing: what an
    // unsubscription compares with, built without the callable (and its heap block) that
    // a delegate of a member function wraps.
    template <class C, class M>
        requires std::is_member_function_pointer_v<M>
    static Delegate IdentityOf(C* target, M method) {
        Delegate made;
        made.target_ = target;
        made.SetMethodBytes(method);
        return made;
    }

    // The same for a free function (or static member function) of any signature.
    template <class R, class... P, class F>
    static Delegate Adapting(R (*function)(P...), F&& callable) {
        Delegate made;
        made.function_ = Function(std::forward<F>(callable));
        made.SetMethodBytes(function);
        return made;
    }

    // Calls the function; an empty delegate does nothing.
    void operator()(Args... args) const {
        if (function_) {
            function_(std::forward<Args>(args)...);
        }
    }

    explicit operator bool() const { return static_cast<bool>(function_); }

    // The target object of a member delegate, else nullptr.
    const void* Target() const { return target_; }

    // Non-zero for delegates made from a lambda or other callable object (or by WithKey).
    std::uint64_t AnonymousKey() const { return anonymousKey_; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.anonymousKey_ != 0 || b.anonymousKey_ != 0) {
            return a.anonymousKey_ == b.anonymousKey_;
        }
        if (a.methodType_ == nullptr || b.methodType_ == nullptr) {
            // Two empty delegates are equal; an empty one equals nothing else.
            return a.methodType_ == b.methodType_ && !a.function_ && !b.function_;
        }
        return a.target_ == b.target_ && *a.methodType_ == *b.methodType_ && a.methodBytes_ == b.methodBytes_;
    }

private:
    // Room for a member function pointer of any class (two words in the common ABIs).
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*) + sizeof(void*)>;

    template <class M>
    void SetMethodBytes(const M& method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes), "member function pointer too large");
        static_assert(std::is_trivially_copyable_v<M>);
        methodBytes_.fill(0);
        std::memcpy(methodBytes_.data(), &method, sizeof(M));
        methodType_ = &typeid(M);
    }

    Function function_;
    const void* target_ = nullptr;
    const std::type_info* methodType_ = nullptr;
    MethodBytes methodBytes_{};
    std::uint64_t anonymousKey_ = 0;
};

}  // namespace tolvan
