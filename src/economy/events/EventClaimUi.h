#pragma once

// Presents rewards just gained, from an event level-up or from the pass just bought; its claim
// button leads back into the event pass, first telling the player when the bonus tiers were
// reached.

#include <cstdint>
#include <memory>
#include <vector>

#include "economy/EventPassItemReward.h"
#include "economy/events/EventRewardPreview.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/Transform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BasePopup.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"

namespace tolvan {

class EventPassItemUi;
class PanelRotation;
class RenderToTextureUi;
class RunningEvent;

class EventClaimUi : public BasePopup {
public:
    engine::Handle<TolvanButton> claimButton;
    engine::Handle<engine::GameObject> previewContainer;
    engine::Handle<TolvanText> textTier;
    engine::Handle<TolvanText> textItems;
    engine::Handle<TolvanText> textItemPreview;
    engine::Handle<engine::Image> imageItemPreview;
    engine::Template rewardItemTemplate;
    engine::Template bonusRewardItemTemplate;
    engine::Handle<engine::Transform> itemsContainer;
    engine::Handle<PanelRotation> rotator;
    engine::Template characterTemplate;
    std::shared_ptr<engine::RuntimeAnimatorController> characterAnimatorController;
    engine::Handle<RenderToTextureUi> renderToTextureUi;
    // The preview character and its part swapper, as the pass window sets them up.
    EventRewardPreview preview;
    engine::Handle<EventPassItemUi> selectedItem;
    std::shared_ptr<RunningEvent> runningEvent;

    // Registers "Tolvan.EventClaimUi" (once).
    static void RegisterType();

    void Setup(std::shared_ptr<RunningEvent> runningEvent_, const std::vector<EventPassItemReward>& rewards,
               bool isPremium, bool premiumJustBought, int32_t level);
    void OnSelectReward(EventPassItemUi& itemUi);
    void CloseAndShowEventPassUi(bool premiumJustBought);

private:
    void SetRewards(const std::vector<EventPassItemReward>& rewards, bool isPremium, bool isBonus);
    void ShowEventPass();
};

}  // namespace tolvan
