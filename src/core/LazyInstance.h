#pragma once

// Holds an object that is created on first use by a given creation function.
//
// `Holder` is how the object is held and handed out: a shared pointer by default, an
// engine handle for UI elements (LazyUiInstance). An empty holder means "not created",
// so a creation function that returns an empty one is tried again on the next use.

#include <functional>
#include <memory>
#include <utility>

namespace tolvan {

template <class T>
using InstantiateDelegate = std::function<T()>;

template <class T, class Holder = std::shared_ptr<T>>
class LazyInstance {
public:
    explicit LazyInstance(InstantiateDelegate<Holder> instantiateDelegate)
        : instantiateDelegate(std::move(instantiateDelegate)) {}
    virtual ~LazyInstance() = default;

    // Creates the object if needed and returns it.
    const Holder& Instance() {
        MakeSureExists();
        return instance;
    }
    // Replaces the held object.
    void SetInstance(Holder value) { instance = std::move(value); }

    // The held object or an empty holder; never creates.
    const Holder& NonCreateInstance() const { return instance; }

    virtual bool IsCreated() const { return static_cast<bool>(instance); }

    void MakeSureExists() {
        if (!IsCreated() && instantiateDelegate) {
            instance = instantiateDelegate();
        }
    }

protected:
    InstantiateDelegate<Holder> instantiateDelegate;
    Holder instance{};
};

}  // namespace tolvan
