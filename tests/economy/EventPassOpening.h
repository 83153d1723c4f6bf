#pragma once

// Opens the event pass window of a test's window manager on a listed event, as the event
// button does; the caller steps the frames its list fills across.

#include <cstdint>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "economy/Events.h"
#include "economy/events/EventPassUi.h"
#include "ui/kernel/UiManager.h"

namespace tolvan::testing {

inline EventPassUi* OpenEventPass(UiManager& manager, int32_t uniqueId) {
    EventPassUi* pass = manager.GetUiElementInstance<EventPassUi>();
    EXPECT_NE(pass, nullptr);
    if (pass == nullptr) return nullptr;
    pass->SetEvent(Game::Events().FindShared(uniqueId));
    pass->Open();
    return pass;
}

}  // namespace tolvan::testing
