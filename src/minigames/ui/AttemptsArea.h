#pragma once

// How many tries the cooking station has left: a line of text and one picture per attempt,
// coloured for the attempts still there.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class AttemptsArea : public BaseUi {
public:
    static constexpr const char* LabelLocaKey = "combo.minigames.attempt";
    static constexpr const char* LabelPluralLocaKey = "combo.minigames.attempts";
    static constexpr const char* LabelValueLocaKey = "amount";

    engine::Color availableAttemptColor = engine::Color::white;
    engine::Color unavailableAttemptColor = engine::Color::white;
    std::vector<engine::Handle<engine::Image>> attemptsImages;
    engine::Handle<TolvanText> tolvanText;

    // Registers "Tolvan.AttemptsArea" (once).
    static void RegisterType();

    void Setup(int availableAttempts);
};

}  // namespace tolvan
