#pragma once

// A lazy holder for a window, popup or head-up-display part: the element is created from
// its template under the window manager (Game::UI) on first use, and again once the engine
// object has been destroyed (a scene change disposes every window).
//
// The getters are called at each creation, not at construction, so a holder can be built
// before the templates and parents it reads exist. Creation:
//   1. read the template and the parent (a parent getter may create another element, such
//      as a corner menu whose container it returns);
//   2. with a post-creation function, install BaseUi::OnPostAwake so that it reaches the new
//      element before the element subscribes to anything, and before setup;
//   3. UiManager::CreateChild<T>(template, parent), the dynamic parent when there is none;
//   4. with an active state, set it (a window created inactive stays hidden until opened);
//   5. with a setup function, call it with the new element.
// A holder and the window manager's type cache share one instance per element type: a
// holder whose type the cache made already takes that instance as it is, and what a
// holder creates becomes the cache's instance (it keeps the holder's parent).

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/Game.h"
#include "core/LazyInstance.h"
#include "engine/app/Log.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan {

// Several holders keep their own instance of a kind that declares
// `static constexpr bool HeldByManyHolders = true;` (the corner menus, say), so such a kind
// takes no part in the type cache.
template <class T>
concept SharedWithTypeCache = std::is_base_of_v<BaseUi, T> && !requires {
    requires T::HeldByManyHolders;
};

template <class T>
class LazyUiInstance : public LazyInstance<T, engine::Handle<T>> {
public:
    using TemplateGetter = std::function<engine::Template()>;
    using ParentGetter = std::function<engine::Transform*()>;
    using SetupDelegate = std::function<void(T&)>;
    // Called with the element that ran the hook, or null when that element is not a T.
    using PostCreationDelegate = std::function<void(T*)>;

    explicit LazyUiInstance(TemplateGetter templateGetter)
        : LazyUiInstance(Recipe{std::move(templateGetter), {}, std::nullopt, {}, {}}) {}
    // The active state is a bool and nothing that merely converts to one, so that a getter
    // or a setup function can never be taken for it.
    template <std::same_as<bool> Active>
    LazyUiInstance(TemplateGetter templateGetter, Active active)
        : LazyUiInstance(Recipe{std::move(templateGetter), {}, active, {}, {}}) {}
    LazyUiInstance(TemplateGetter templateGetter, ParentGetter parentGetter)
        : LazyUiInstance(Recipe{std::move(templateGetter), std::move(parentGetter), std::nullopt, {}, {}}) {}
    template <std::same_as<bool> Active>
    LazyUiInstance(TemplateGetter templateGetter, ParentGetter parentGetter, Active active)
        : LazyUiInstance(Recipe{std::move(templateGetter), std::move(parentGetter), active, {}, {}}) {}
    LazyUiInstance(TemplateGetter templateGetter, ParentGetter parentGetter, SetupDelegate setup)
        : LazyUiInstance(
              Recipe{std::move(templateGetter), std::move(parentGetter), std::nullopt, std::move(setup), {}}) {}
    LazyUiInstance(TemplateGetter templateGetter, ParentGetter parentGetter, SetupDelegate setup,
                   PostCreationDelegate postCreation)
        : LazyUiInstance(Recipe{std::move(templateGetter), std::move(parentGetter), std::nullopt, std::move(setup),
                                std::move(postCreation)}) {}

    // The held element exists and has not been destroyed.
    bool IsCreated() const override { return this->instance.Exists(); }

private:
    struct Recipe {
        TemplateGetter templateGetter;
        ParentGetter parentGetter;
        std::optional<bool> active;
        SetupDelegate setup;
        PostCreationDelegate postCreation;
    };

    explicit LazyUiInstance(Recipe recipe)
        : LazyInstance<T, engine::Handle<T>>(
              [recipe = std::move(recipe)]() -> engine::Handle<T> { return Create(recipe); }) {}

    static engine::Handle<T> Create(const Recipe& recipe) {
        UiManager* ui = Game::UI().Get();
        if (ui == nullptr) {
            engine::Debug::LogError("LazyUiInstance: there is no window manager to create the element under");
            return {};
        }
        if constexpr (SharedWithTypeCache<T>) {
            if (T* cached = ui->template FindCachedUiElement<T>()) return engine::Handle<T>(cached);
        }
        const engine::Template prototype = recipe.templateGetter ? recipe.templateGetter() : engine::Template();
        engine::Transform* parent = recipe.parentGetter ? recipe.parentGetter() : nullptr;

        // Installed only now, after the getters, so that an element they create cannot take it.
        std::shared_ptr<bool> hookRan;
        if (recipe.postCreation) {
            hookRan = std::make_shared<bool>(false);
            BaseUi::OnPostAwake = [postCreation = recipe.postCreation, hookRan](BaseUi* element) {
                *hookRan = true;
                postCreation(dynamic_cast<T*>(element));
            };
        }

        const engine::Handle<T> created(ui->template CreateChild<T>(prototype, parent));

        if (hookRan && !*hookRan) {
            // Nothing took the hook; left pending, it would reach an unrelated element later.
            BaseUi::OnPostAwake = nullptr;
            if (created) {
                engine::Debug::LogWarningFormat("LazyUiInstance: {} did not run its post-creation hook",
                                                created->name());
            }
        }
        if (!created) return {};
        if constexpr (SharedWithTypeCache<T>) ui->template CacheHeldUiElement<T>(created.Get());
        if (recipe.active) created->gameObject()->SetActive(*recipe.active);
        // Setting the state runs the element's enable or disable steps, which may destroy it.
        if (created && recipe.setup) recipe.setup(*created);
        return created;
    }
};

}  // namespace tolvan
