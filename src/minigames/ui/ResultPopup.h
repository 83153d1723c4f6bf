#pragma once

// The finished dish of a cooking station, waiting to be collected: its picture and name as
// any received item shows them, what cooking it gives, and for a new dish the badge and the
// discovery rewards. Collecting tells the server, whose next state no longer holds the dish.

#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/ItemReceivedPopup.h"
#include "ui/widgets/IconTextUi.h"

namespace tolvan {

class ComboDesc;

class ResultPopup : public ItemReceivedPopup {
public:
    engine::Template discoveryRewardPrefab;
    engine::Handle<engine::RectTransform> discoveryRewardParent;
    engine::Template standardRewardPrefab;
    engine::Handle<engine::RectTransform> standardRewardParent;
    engine::Handle<engine::GameObject> newDishBadge;
    int32_t comboMinigameDescId = 0;

    // Registers "Tolvan.ComboResultPopup" (once).
    static void RegisterType();

    void SetupComboDesc(int32_t minigameDescId, const ComboDesc& comboDesc, bool isNewDiscovery);
    void OnCollectButtonPress() override;

    const std::vector<engine::Handle<IconTextUi>>& StandardRewards() const { return standardRewards; }
    const std::vector<engine::Handle<IconTextUi>>& DiscoveryRewards() const { return discoveryRewards; }

private:
    static void ClearRewards(std::vector<engine::Handle<IconTextUi>>& entries);
    void AddRewards(const std::vector<DescAmount>& rewards, const engine::Template& prefab,
                    const engine::Handle<engine::RectTransform>& parent, std::vector<engine::Handle<IconTextUi>>& entries);

    std::vector<engine::Handle<IconTextUi>> standardRewards;
    std::vector<engine::Handle<IconTextUi>> discoveryRewards;
};

}  // namespace tolvan
