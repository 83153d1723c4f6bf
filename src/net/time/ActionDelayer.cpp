/*
 * Queues callbacks in a deque, each with a due time fixed when it is added, while a coroutine
 * started in Awake looks only at the front entry.
 */
#include "net/time/ActionDelayer.h"

#include <utility>

#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace tolvan {

void ActionDelayer::Awake() { StartCoroutine(RunActions()); }

void ActionDelayer::SetDelay(float min, float max) {
    delayMin = min;
    delayMax = max;
}

void ActionDelayer::AddAction(std::function<void()> action) {
    const float r = engine::Random::Value();
    actions.push_back(
        TimedAction{std::move(action), engine::Time::realtimeSinceStartup() + delayMin + r * (delayMax - delayMin)});
}

engine::Routine ActionDelayer::RunActions() {
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        if (!actions.empty() && engine::Time::realtimeSinceStartup() > actions.front().ExecutionTime) {
            TimedAction due = std::move(actions.front());
            // Removed before it runs, so a callback may itself call AddAction without disturbing
            // the entry in use.
            actions.pop_front();
            if (due.Action) due.Action();
        }
    }
}

}  // namespace tolvan
