#pragma once

// A catalogue holder whose element type belongs to a feature above the window manager. The
// catalogue names the holder with the type only declared; the owning feature binds how the
// element is made (BindUiHolder, in the feature's own code, where the type is complete), as
// it registers its types. Until then reading the holder is a logged error and gives nothing.
//
// A binding is kept by holder name for the whole run, so every window manager's catalogue
// finds it; the holder makes its own lazy holder from it on first read.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/app/Log.h"

namespace tolvan {

template <class T>
class BoundUiInstance {
public:
    // What a binding makes: a lazy holder of T seen through T* only.
    struct Holder {
        virtual ~Holder() = default;
        virtual T* Instance() = 0;
        virtual T* NonCreateInstance() const = 0;
        virtual bool IsCreated() const = 0;
    };
    using Factory = std::function<std::unique_ptr<Holder>()>;

    explicit BoundUiInstance(std::string holderName) : name(std::move(holderName)) {}

    // The element, created on first read; null while nothing bound the holder (logged once
    // per holder) or when it cannot be created.
    T* Instance() {
        Holder* bound = Bound();
        return bound != nullptr ? bound->Instance() : nullptr;
    }
    // The element if it exists; never creates.
    T* NonCreateInstance() const { return holder ? holder->NonCreateInstance() : nullptr; }
    bool IsCreated() const { return holder && holder->IsCreated(); }
    // Something bound the holder (it may not have been read yet).
    bool IsBound() const { return holder != nullptr || Factories().contains(name); }
    const std::string& Name() const { return name; }

    // A later binding of the same name replaces the earlier one for holders not read yet.
    static void Bind(const std::string& holderName, Factory factory) {
        Factories()[holderName] = std::move(factory);
    }
    static void Unbind(std::string_view holderName) {
        const auto found = Factories().find(holderName);
        if (found != Factories().end()) Factories().erase(found);
    }

private:
    Holder* Bound() {
        if (holder) return holder.get();
        const auto found = Factories().find(name);
        if (found == Factories().end() || !found->second) {
            if (!unboundLogged) {
                engine::Debug::LogErrorFormat("UiCatalogue: {} was read before its feature bound it", name);
                unboundLogged = true;
            }
            return nullptr;
        }
        holder = found->second();
        return holder.get();
    }
    static std::map<std::string, Factory, std::less<>>& Factories() {
        static std::map<std::string, Factory, std::less<>> factories;
        return factories;
    }

    std::string name;
    std::unique_ptr<Holder> holder;
    bool unboundLogged = false;
};

}  // namespace tolvan
