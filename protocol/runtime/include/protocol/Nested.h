#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "protocol/IModule.h"

namespace tolvan::protocol {

namespace detail {
// Makes a module that a read fills at once (the decoder's new modules): its plain
// numbers are left unset rather than zeroed, as the read sets every one of them. Such a
// module is read before anything else sees it, or dropped when the read fails.
struct ForReading {
    explicit ForReading() = default;
};
inline constexpr ForReading kForReading{};
}  // namespace detail

// A nested-module field: either a module of class T (or, when T has subclasses, of
// a class derived from T) or empty, which travels as the id 0. A default-constructed
// field holds a new empty T; assign nullptr or call reset() to make it empty.
// Copies are deep.
template <class T>
class Nested {
    // A class without subclasses is stored in place; otherwise the field owns a
    // module of whichever derived class arrived.
    static constexpr bool kInline = std::is_final_v<T>;
    using Storage = std::conditional_t<kInline, std::optional<T>, std::unique_ptr<T>>;

public:
    using element_type = T;

    Nested() { emplace(); }
    Nested(std::nullptr_t) noexcept {}
    // For a module made to be read: a class without subclasses is held made alike; any
    // other starts empty, and the read makes the module of the class that arrives.
    explicit Nested(detail::ForReading tag) {
        if constexpr (kInline) v_.emplace(tag);
    }
    Nested(const T& value) { set(value); }
    Nested(T&& value) { set(std::move(value)); }
    // clang-format off
    template <class D>
        requires(!kInline && std::is_base_of_v<T, D>)
    Nested(std::unique_ptr<D> value) noexcept : v_(std::move(value)) {}
    // clang-format on

    Nested(const Nested& other) { *this = other; }
    Nested(Nested&&) noexcept = default;
    Nested& operator=(Nested&&) noexcept = default;
    Nested& operator=(const Nested& other) {
        if (this == &other) return *this;
        if constexpr (kInline) {
            v_ = other.v_;
        } else {
            if (other.v_) {
                auto copy = other.v_->clone();
                v_.reset(static_cast<T*>(copy.release()));
            } else {
                v_.reset();
            }
        }
        return *this;
    }
    Nested& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    bool empty() const noexcept { return !static_cast<bool>(v_); }
    explicit operator bool() const noexcept { return !empty(); }

    T* get() noexcept {
        if constexpr (kInline) return v_ ? &*v_ : nullptr;
        else return v_.get();
    }
    const T* get() const noexcept {
        if constexpr (kInline) return v_ ? &*v_ : nullptr;
        else return v_.get();
    }
    // Only on a field that is not empty.
    T& operator*() noexcept { return *get(); }
    const T& operator*() const noexcept { return *get(); }
    T* operator->() noexcept { return get(); }
    const T* operator->() const noexcept { return get(); }

    void reset() noexcept { v_.reset(); }

    // Replaces the content with a new empty T.
    T& emplace() {
        if constexpr (kInline) return v_.emplace();
        else {
            v_ = std::make_unique<T>();
            return *v_;
        }
    }

    void set(const T& value) {
        if constexpr (kInline) v_ = value;
        else v_ = std::make_unique<T>(value);
    }
    void set(T&& value) {
        if constexpr (kInline) v_ = std::move(value);
        else v_ = std::make_unique<T>(std::move(value));
    }
    // Takes a module of class T or of a class derived from it; false (field unchanged)
    // for a module of any other class.
    bool setModule(std::unique_ptr<IModule> m) {
        if (!m) {
            reset();
            return true;
        }
        if constexpr (kInline) {
            if (m->getLibcomModuleId() != T::kId) return false;
            v_ = std::move(static_cast<T&>(*m));
        } else {
            if (!m->getClassInfo().isA(T::kInfo)) return false;
            v_.reset(static_cast<T*>(m.release()));
        }
        return true;
    }

    bool operator==(const Nested& other) const {
        if (empty() || other.empty()) return empty() == other.empty();
        if constexpr (kInline) return *v_ == *other.v_;
        else return v_->equals(*other.v_);
    }
    bool operator==(std::nullptr_t) const noexcept { return empty(); }

private:
    Storage v_;
};

}  // namespace tolvan::protocol
