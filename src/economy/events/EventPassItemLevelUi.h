#pragma once

// One level row of the event pass: its number, dimmed once owned, the trophy reached at it
// (held, it describes its reward), and the parent of its reward cells.

#include <cstdint>
#include <vector>

#include "economy/records/EventDesc.h"
#include "engine/math/Math.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class EventPassItemLevelUi : public BaseUi {
public:
    static constexpr float OwnedAlpha = 0.7f;

    engine::Handle<TolvanText> levelText;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Color normalTextColor = engine::Color::white;
    engine::Color textColor = engine::Color::white;
    // Bronze, silver, gold.
    std::vector<engine::Handle<engine::GameObject>> eventTrophies;
    engine::Handle<engine::Transform> rewardContainer;

    // Registers "Tolvan.EventPassItemLevelUi" (once).
    static void RegisterType();

    void SetLevel(int32_t level, int32_t eventLevel, const std::vector<EventLevelEndReward>& trophies);

protected:
    void Awake() override;

private:
    // Holding the trophy describes the record of the reward it stands for.
    static void AttachTrophyTooltip(engine::GameObject& trophy, int32_t rewardDescId);
};

}  // namespace tolvan
