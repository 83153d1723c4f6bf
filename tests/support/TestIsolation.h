#pragma once

// How a test leaves the process as it found it. Every executable runs its cases one after
// another in one process as well as one case a process, in a shuffled order, so whatever a
// case subscribes, registers or switches on must end with it.
//
// Subscriptions: a case never calls Game::EventBus().Subscribe itself. It keeps the
// subscription as an object that unsubscribes when it goes (a local, or a fixture member),
// so a handler capturing locals or `this` is never called after them:
//
//   EventSubscription seen = TestIsolation::Subscribe(TolvanEvent::SceneSynced,
//                                                     [&](const EventPayload&) { ++synced; });
//   EventSubscription tapped = TestIsolation::Listen<TolvanEvent::MenuButtonPressed>(
//       [&](const std::string& menu) { menus.push_back(menu); });
//
// Process-wide state: a fixture that builds the front end, adds bundles to the asset
// manager, starts analytics or asks for asset stages calls ResetProcessState() when it is
// done (TearDown, or TearDownTestSuite when it built them for the suite).

#include <utility>

#include "core/Game.h"
#include "core/events/EventHandler.h"
#include "core/events/EventSubscription.h"
#include "core/events/TolvanEvent.h"

namespace tolvan::testing {

class TestIsolation {
public:
    TestIsolation() = delete;

    // An untyped handler on the client's bus, for as long as the returned object lives.
    [[nodiscard]] static EventSubscription Subscribe(TolvanEvent event, EventHandler handler) {
        return EventSubscription::Subscribe(Game::EventBus(), event, std::move(handler));
    }

    // A typed listener (a callable or a free function) on the client's bus.
    template <TolvanEvent E, class F>
    [[nodiscard]] static EventSubscription Listen(F&& listener) {
        return EventSubscription::Listen<E>(Game::EventBus(), std::forward<F>(listener));
    }
    // A typed member listener.
    template <TolvanEvent E, class T, class M>
    [[nodiscard]] static EventSubscription Listen(T* target, M method) {
        return EventSubscription::Listen<E>(Game::EventBus(), target, method);
    }

    // Puts back what the client keeps for the whole process, as a fresh process has it:
    // no references to scene objects and no scene change remembered in the registry (its
    // readiness flags unset), every model and manager of the registry built anew
    // (Game::RebuildManagers), no front end (its databases and dispatcher go with it), no
    // bundles and no asset stages in the asset manager, an empty preference store in
    // memory, analytics stopped, the A/B flags at their defaults and no problem remembered
    // as already reported (the loading screen's, missing view classes).
    static void ResetProcessState();
};

}  // namespace tolvan::testing
