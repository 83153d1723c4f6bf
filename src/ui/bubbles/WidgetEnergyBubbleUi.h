#pragma once

// The energy-cost widget of a harvestable's bubble: the cost in whole units ("free" for none)
// and, over a cooperative object, one icon per required player with the joined ones filled.
// At most one is alive: a new one ends the one before it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tolvan {

class WidgetEnergyBubbleUi : public engine::Component {
public:
    // Registers "Tolvan.WidgetEnergyBubbleUi" (once).
    static void RegisterType();

    // The energy widgets alive: at most one, the newest. Kept here rather than on the window
    // manager, whose header every window includes.
    static std::vector<engine::Handle<WidgetEnergyBubbleUi>>& ActiveEnergyBubbles();

    // Ends every energy widget still listed and becomes the only one.
    void Init();
    // The cost, or the localized "popup.confirmpurchase.free" for 0 or less.
    void SetEnergyCostText(int32_t cost);
    // Shows the cooperative part: a single player's harvest one filled icon first, then
    // one empty icon per required player.
    void SetupCoopVisuals(int32_t requiredPlayers);
    // The first `filled` slot icons take the filled-slot colour.
    void FillSlots(int32_t filled);

    int32_t Cost() const { return cost; }
    const std::string& CostText() const { return costText; }
    int32_t SlotCount() const { return static_cast<int32_t>(coopParticipationIcons.size()); }
    int32_t FilledSlots() const { return filledSlots; }
    bool SlotFilled(std::size_t slot) const;

    engine::Handle<engine::Text> energyCostText;
    engine::Handle<engine::GameObject> coopContent;
    engine::Template coopInteractionIcon;
    std::vector<engine::Handle<engine::Image>> coopParticipationIcons;
    engine::Color filledSlotColor{0.35f, 0.8f, 0.35f, 1.0f};
    engine::Color emptySlotColor{1.0f, 1.0f, 1.0f, 0.5f};

    void OnDestroy() override;

private:
    void AddSlotIcon(const engine::Color& tint);

    int32_t cost = 0;
    std::string costText;
    int32_t filledSlots = 0;
};

}  // namespace tolvan
