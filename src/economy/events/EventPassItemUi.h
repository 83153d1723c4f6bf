#pragma once

// One reward cell of the event pass and of the claim window: free or pass frame, the pass
// badge or icon, the received mark, and the reward's icon shown a few frames after the cell
// so a freshly filled list does not load every icon in one frame.

#include <functional>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "ui/kernel/BaseUi.h"
#include "ui/kernel/TolvanButton.h"
#include "world/desc/DescAmount.h"

namespace tolvan {

class ObjDesc;

class EventPassItemUi : public BaseUi {
public:
    static constexpr float IconDelaySeconds = 0.02f;

    engine::Handle<TolvanButton> button;
    engine::Handle<engine::GameObject> frameNormal;
    engine::Handle<engine::GameObject> framePremium;
    engine::Handle<engine::GameObject> selected;
    engine::Handle<engine::GameObject> checkmark;
    engine::Handle<engine::GameObject> premiumBadge;
    engine::Handle<engine::Image> iconPremium;
    engine::Handle<engine::Image> iconReward;
    DescAmount Reward;
    bool itemIsPremium = false;
    bool isPremium = false;
    std::shared_ptr<ObjDesc> itemDesc;

    // Registers "Tolvan.EventPassItemUi" (once).
    static void RegisterType();

    // A pass reward counts as received only with the pass. A cell already showing the same
    // reward with the same pass flag only refreshes its mark.
    void SetReward(const DescAmount& reward, int rewardCount, bool itemIsPremium_, bool isReceived, bool isPremium_,
                   std::function<void(EventPassItemUi&)> onClick);
    void SetSelected(bool state);
    bool IsReceived() const { return received; }

private:
    void ShowIcon();

    bool hasReward = false;
    bool received = false;
};

}  // namespace tolvan
