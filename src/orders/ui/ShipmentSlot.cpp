/*
 * Draws one slot of the shipment window from a quest record and hands presses of its ship button
 * to the owning window. The window drives it in a fixed order: it loads the quest, sets the state
 * that it has worked out, then calls UpdateInfo, which reads both and refreshes animation,
 * rewards, amounts and buff icon. Tooltips share the item records loaded with the quest, and their
 * callbacks read them from the slot when called. The slot sends no request to the server itself.
 */
#include "orders/ui/ShipmentSlot.h"

#include "core/Game.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "orders/OrdersHelper.h"
#include "orders/ui/ShipmentsUi.h"
#include "production/FarmBuffs.h"
#include "production/records/FarmBuffDesc.h"
#include "quests/records/CounterCondition.h"
#include "quests/records/QuestDesc.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/IconTextUi.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

const int32_t TriggerCompleteInstant = engine::Animator::StringToHash("TriggerCompleteInstant");
const int32_t TriggerComplete = engine::Animator::StringToHash("TriggerComplete");
const int32_t TriggerIdle = engine::Animator::StringToHash("TriggerIdle");

// The record is read when the tooltip opens, so a redraw in between is what it shows.
void DescriptionTooltip(IconTextUi* widget, std::function<const ObjDesc*()> desc) {
    // Without a widget, or while no tooltip can be created, nothing is attached. The check runs
    // once, when the slot awakes, so no later call in this class adds the tooltip.
    if (widget == nullptr || !TooltipUi::CanCreate()) return;
    TooltipHelper::SetupAsDescriptionTooltip(TooltipUi::GetInstance(),
                                             dynamic_cast<engine::RectTransform*>(widget->transform()), std::move(desc));
}

}  // namespace

std::string ToString(ShipmentState state) {
    switch (state) {
        case ShipmentState::None: return "None";
        case ShipmentState::NotShippable: return "NotShippable";
        case ShipmentState::Shippable: return "Shippable";
        case ShipmentState::Shipped: return "Shipped";
    }
    // Reached only by a value outside the four enumerators, which is printed as its number: a
    // state cast from 7 gives "7".
    return std::to_string(static_cast<int32_t>(state));
}

void ShipmentSlot::RegisterType() {
    // The static initialiser runs the lambda on the first call only, so later calls register
    // nothing again. The base and widget types are registered before the slot that refers to them.
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<ShipmentSlot>("Tolvan.ShipmentSlot")
            .Base<BaseUi>()
            .Field("shippableIndicator", &ShipmentSlot::shippableIndicator)
            .Field("shippedIndicator", &ShipmentSlot::shippedIndicator)
            .Field("shipOrderButton", &ShipmentSlot::shipOrderButton)
            .Field("resourceCost", &ShipmentSlot::resourceCost)
            .Field("firstReward", &ShipmentSlot::firstReward)
            .Field("secondReward", &ShipmentSlot::secondReward)
            .Field("buffedIcon", &ShipmentSlot::buffedIcon);
        return true;
    }();
    (void)registered;
}

// Looks up the animator and wires the button and tooltips. The callbacks capture a handle instead
// of the bare pointer and check it on every run, because they may be called long after this method
// has returned.
void ShipmentSlot::Awake() {
    animator = engine::Handle<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    const engine::Handle<ShipmentSlot> self(this);
    if (TolvanButton* ship = shipOrderButton.Get()) ship->AddListener([self] {
        ShipmentSlot* slot = self.Get();
        if (slot != nullptr && slot->owner) slot->owner->OnShipButton(*slot);
    });
    DescriptionTooltip(resourceCost.Get(), [self]() -> const ObjDesc* {
        ShipmentSlot* slot = self.Get();
        return slot != nullptr ? slot->questItemDesc.get() : nullptr;
    });
    DescriptionTooltip(firstReward.Get(), [self]() -> const ObjDesc* {
        ShipmentSlot* slot = self.Get();
        return slot != nullptr ? slot->reward1ItemDesc.get() : nullptr;
    });
    DescriptionTooltip(secondReward.Get(), [self]() -> const ObjDesc* {
        ShipmentSlot* slot = self.Get();
        return slot != nullptr ? slot->reward2ItemDesc.get() : nullptr;
    });
}

// The tutorial name is built from slotIndex, so the index has to be set before this runs: index 2
// gives "ShipmentMenu.Slot.2".
void ShipmentSlot::OnSubscribe() {
    if (TolvanButton* ship = shipOrderButton.Get())
        Game::TutorialManager().UiRegistry.RegisterIdentifier("ShipmentMenu.Slot." + std::to_string(slotIndex),
                                                              *ship->gameObject());
}

// Builds the name again instead of storing it, so slotIndex must still hold the value it had in
// OnSubscribe for the two names to match.
void ShipmentSlot::OnUnsubscribe() {
    if (TolvanButton* ship = shipOrderButton.Get())
        Game::TutorialManager().UiRegistry.UnregisterIdentifier("ShipmentMenu.Slot." + std::to_string(slotIndex),
                                                                *ship->gameObject(), true);
}

// Stores the state and switches the two indicators only; button, texts and animation wait for
// UpdateInfo. None and NotShippable both leave the two indicators hidden.
void ShipmentSlot::SetState(ShipmentState newState) {
    currentState = newState;
    if (engine::GameObject* shippable = shippableIndicator.Get()) shippable->SetActive(newState == ShipmentState::Shippable);
    if (engine::GameObject* shipped = shippedIndicator.Get()) shipped->SetActive(newState == ShipmentState::Shipped);
}

// Loads the quest and the item records behind the tooltips. An id of -1 or an absent design
// database leaves the slot as it was, while an id with no record sets questDesc to null, which
// UpdateInfo then refuses to draw.
void ShipmentSlot::SetQuestDetailsFrom(int32_t questId) {
    if (questId == -1) return;
    DesignDB* design = GetDesignDb();
    if (design == nullptr) return;
    questDesc = design->GetById<::tolvan::QuestDesc>(questId);
    if (questDesc == nullptr) return;
    // Only the first condition supplies the goods, in line with UpdateInfo, which also reads
    // condition 0 for the amounts.
    if (const Condition* goods = questDesc->ConditionAt(0)) questItemDesc = design->GetById<ObjDesc>(TargetDescIdOf(goods));
    OrdersHelper::SetRewards(*questDesc, firstReward.Get(), secondReward.Get());
    if (!questDesc->rewards.empty()) reward1ItemDesc = design->GetById<ObjDesc>(questDesc->rewards[0].descId);
    if (questDesc->rewards.size() > 1) reward2ItemDesc = design->GetById<ObjDesc>(questDesc->rewards[1].descId);
}

// Needs a quest and a state other than None; otherwise it logs a warning and changes nothing on
// screen.
void ShipmentSlot::UpdateInfo(bool instantUpdate, const engine::Color& resourceTextColor,
                              const engine::Color& insufficientResourceTextColor) {
    if (currentState == ShipmentState::None || questDesc == nullptr) {
        engine::Debug::LogWarning("ShipmentSlot has invalid shipment state: " + ToString(currentState));
        return;
    }
    TolvanButton* ship = shipOrderButton.Get();
    if (currentState == ShipmentState::Shipped) {
        if (ship != nullptr) ship->gameObject()->SetActive(false);
        // Shipped slots either jump to the finished look or play the completion, as the caller
        // asks. The other states use the idle trigger whatever instantUpdate says.
        SetTrigger(instantUpdate ? TriggerCompleteInstant : TriggerComplete);
    } else {
        if (ship != nullptr) ship->gameObject()->SetActive(true);
        OrdersHelper::SetRewards(*questDesc, firstReward.Get(), secondReward.Get());
        SetTrigger(TriggerIdle);
    }
    if (const Condition* first = questDesc->ConditionAt(0)) {
        const int32_t goodsDescId = TargetDescIdOf(first);
        const int32_t goodsCount = TargetCountOf(first);
        if (IconTextUi* cost = resourceCost.Get()) {
            const int32_t held = Game::GetOwnedAmount(goodsDescId);
            cost->SetText(std::to_string(held) + "/" + std::to_string(goodsCount));
            if (questItemDesc != nullptr) cost->SetIcon(DescAmount::GetDescIcon(DescAmount(questItemDesc->id, 1)));
            // Holding exactly the required amount counts as enough: 3 held of 5 shows "3/5" in the
            // insufficient colour, 5 of 5 shows "5/5" in the normal one.
            if (cost->textMesh)
                cost->textMesh->SetColor(held < goodsCount ? insufficientResourceTextColor : resourceTextColor);
        }
    }
    UpdateBuffedIcon(0);
}

// Hides the icon first and shows it again only while the buff is active, so one call covers both a
// started and an ended buff. The parameter is ignored.
void ShipmentSlot::UpdateBuffedIcon(int32_t /*data*/) {
    HideBuffedIcon();
    if (Game::FarmBuffs().isBuffTypeActive(FarmBuffType::ORDERBOARD_COINS)) ShowBuffedIcon();
}

void ShipmentSlot::ShowBuffedIcon() {
    if (engine::GameObject* icon = buffedIcon.Get()) icon->SetActive(true);
}

void ShipmentSlot::HideBuffedIcon() {
    if (engine::GameObject* icon = buffedIcon.Get()) icon->SetActive(false);
}

// Does nothing when the object has no animator, so the rest of the slot still updates without one.
void ShipmentSlot::SetTrigger(int32_t hash) {
    if (engine::Animator* controller = animator.Get()) controller->SetTrigger(hash);
}

}  // namespace tolvan
