#pragma once

// Binds a catalogue holder of a feature's element type (BoundUiInstance) to a lazy holder made
// from the same parts as the catalogue's own: a template getter and, as the holder needs, a
// parent getter, an active state, a setup and a post-creation function. Included only by the
// feature that owns T, where T is complete.

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "ui/kernel/BoundUiInstance.h"
#include "ui/kernel/LazyUiInstance.h"

namespace tolvan {

namespace detail {

// Kept out of BindUiHolder: a class local to a function template cannot take the function's
// parameter pack in its constructor on every compiler.
template <class T>
class BoundLazyHolder final : public BoundUiInstance<T>::Holder {
public:
    template <class... Parts>
    explicit BoundLazyHolder(const Parts&... recipe) : lazy(recipe...) {}
    T* Instance() override { return lazy.Instance().Get(); }
    T* NonCreateInstance() const override { return lazy.NonCreateInstance().Get(); }
    bool IsCreated() const override { return lazy.IsCreated(); }

private:
    LazyUiInstance<T> lazy;
};

}  // namespace detail

template <class T, class... Parts>
void BindUiHolder(const std::string& holderName, Parts... parts) {
    BoundUiInstance<T>::Bind(holderName, [recipe = std::make_tuple(std::move(parts)...)] {
        return std::apply([](const Parts&... each) { return std::make_unique<detail::BoundLazyHolder<T>>(each...); },
                          recipe);
    });
}

}  // namespace tolvan
