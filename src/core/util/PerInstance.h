#pragma once

// A field that belongs to one instance of a component. Instantiate copies a component by
// assigning every field; what an instance holds only because of what it did (its
// subscriptions, the bubbles and badges it put on the canvas) must not travel with the
// copy, or the copy (a building's preview, say) would release the original's things when it
// is destroyed. A copy of this field starts at its default; assigning a value works as usual.

#include <type_traits>
#include <utility>

namespace tolvan {

template <typename T, typename = void>
class PerInstance : public T {
public:
    PerInstance() = default;
    PerInstance(const T& value) : T(value) {}  // NOLINT(google-explicit-constructor)
    PerInstance(const PerInstance& /*other*/) : T() {}
    PerInstance& operator=(const PerInstance& /*other*/) { return *this; }
    PerInstance& operator=(const T& value) {
        T::operator=(value);
        return *this;
    }
    // For what only moves (a subscription).
    PerInstance& operator=(T&& value) {
        T::operator=(std::move(value));
        return *this;
    }
    // Back to the default, as a fresh instance has it.
    void Clear() { T::operator=(T()); }
};

template <typename T>
class PerInstance<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
public:
    PerInstance() = default;
    PerInstance(T value) : value_(value) {}  // NOLINT(google-explicit-constructor)
    PerInstance(const PerInstance& /*other*/) {}
    PerInstance& operator=(const PerInstance& /*other*/) { return *this; }
    PerInstance& operator=(T value) {
        value_ = value;
        return *this;
    }
    operator T() const { return value_; }  // NOLINT(google-explicit-constructor)

private:
    T value_{};
};

}  // namespace tolvan
