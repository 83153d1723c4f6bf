#pragma once

// One trader's slot of the shipment window: the goods asked for with held and required
// amounts, one or two rewards, and a ship button while the slot is not shipped. A buff that
// raises order coins marks every slot.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/math/Math.h"
#include "ui/kernel/BaseUi.h"

namespace tolvan {

class IconTextUi;
class ObjDesc;
class QuestDesc;
class ShipmentsUi;
class TolvanButton;

enum class ShipmentState : int32_t { None = 0, NotShippable = 1, Shippable = 2, Shipped = 3 };

std::string ToString(ShipmentState state);

class ShipmentSlot : public BaseUi {
public:
    engine::Handle<engine::GameObject> shippableIndicator;
    engine::Handle<engine::GameObject> shippedIndicator;
    engine::Handle<TolvanButton> shipOrderButton;
    engine::Handle<IconTextUi> resourceCost;
    engine::Handle<IconTextUi> firstReward;
    engine::Handle<IconTextUi> secondReward;
    engine::Handle<engine::GameObject> buffedIcon;

    engine::Handle<engine::Animator> animator;
    std::shared_ptr<ObjDesc> questItemDesc;
    std::shared_ptr<ObjDesc> reward1ItemDesc;
    std::shared_ptr<ObjDesc> reward2ItemDesc;
    ShipmentState currentState = ShipmentState::None;
    engine::Handle<::tolvan::ShipmentsUi> owner;
    std::shared_ptr<::tolvan::QuestDesc> questDesc;
    int32_t slotIndex = -1;

    // Registers "Tolvan.ShipmentSlot" (once).
    static void RegisterType();

    ShipmentState State() const { return currentState; }
    ::tolvan::ShipmentsUi* ShipmentsUi() const { return owner.Get(); }
    const std::shared_ptr<::tolvan::QuestDesc>& QuestDesc() const { return questDesc; }
    void SetState(ShipmentState newState);
    void SetQuestDetailsFrom(int32_t questId);
    void UpdateInfo(bool instantUpdate, const engine::Color& resourceTextColor,
                    const engine::Color& insufficientResourceTextColor);
    void SetSlotIndex(int32_t newIndex) { slotIndex = newIndex; }
    void ShowBuffedIcon();
    void HideBuffedIcon();
    void UpdateBuffedIcon(int32_t data);

    void Awake() override;

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void SetTrigger(int32_t hash);
};

}  // namespace tolvan
