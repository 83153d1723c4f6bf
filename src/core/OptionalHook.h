#pragma once

#include <string_view>
#include <utility>

#include "engine/app/Log.h"

namespace tolvan {

// A call into a component that lives elsewhere in the client (a window, the scene's mood)
// and may not exist yet: unset, the step is skipped with a note naming its owner, never a
// failure of the caller.
template <class F, class... Args>
void CallHook(const F& hook, std::string_view owner, std::string_view what, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    } else {
        engine::Debug::LogWarningFormat("{}: nothing connected to {}; step skipped", owner, what);
    }
}

}  // namespace tolvan
