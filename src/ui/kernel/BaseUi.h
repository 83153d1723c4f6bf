#pragma once

// BaseUi: the base of the client's own UI components.
//
// Every enable runs TryRunOnPostAwake, then OnSubscribe, then OnEnableUi; every disable
// OnDisableUi, then OnUnsubscribe. Subclasses subscribe to events in OnSubscribe and drop
// them in OnUnsubscribe, so an inactive element listens to nothing; they override the *Ui
// steps rather than OnEnable / OnDisable, which are sealed here so the hook cannot be
// skipped.
//
// OnPostAwake is a one-shot hook: whoever is about to create an element installs it, and
// the first BaseUi that is enabled, or that UiManager::CreateChild<T> hands it to, runs it
// with itself before its own subscriptions and clears it. Creation is pre-order, so the
// root element of a new tree takes it when the root is active; an inactive root gets it
// from CreateChild<T> right after the instantiation.

#include <functional>

#include "engine/scene/Component.h"

namespace tolvan {

class DesignDB;
class VisualDB;

class BaseUi : public engine::Component {
public:
    using PostAwakeHook = std::function<void(BaseUi*)>;

    // The pending one-shot hook; usually empty.
    static inline PostAwakeHook OnPostAwake;

    // Registers "Tolvan.BaseUi" (once), so element types can name it as their base.
    static void RegisterType();

    // Runs the pending hook with this element and clears it. The hook is taken out before
    // it runs, so it runs once even when it enables or creates another element, and a hook
    // it installs itself stays pending for the next element.
    void TryRunOnPostAwake();

    // The front end's databases; null before the front end exists.
    static DesignDB* GetDesignDb();
    static VisualDB* GetVisualDb();
    // Called by a few components when they start; nothing to check in a full client.
    void CheckStandaloneScene() {}

    void OnEnable() final;
    void OnDisable() final;

protected:
    virtual void OnSubscribe() {}
    virtual void OnEnableUi() {}
    virtual void OnDisableUi() {}
    virtual void OnUnsubscribe() {}
};

}  // namespace tolvan
