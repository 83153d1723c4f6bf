#pragma once

// A countdown row of the quest log: the time left until a reset, rewritten only when its
// text changes.

#include <cstdint>

#include "engine/scene/Handle.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class TolvanText;

class QuestLogTimer : public BaseUi {
public:
    engine::Handle<TolvanText> label;
    engine::Handle<TolvanText> timeLeft;
    int64_t resetTimestamp = 0;

    // Registers "Tolvan.QuestLogTimer" (once).
    static void RegisterType();

    void Awake() override;
    void SetResetTimestamp(int64_t timestamp);
    void Update() override;
};

}  // namespace tolvan
