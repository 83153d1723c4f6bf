/*
 * Shows one decoration as a toggle tile and keeps its price and badge in step with ownership.
 * Setup binds the record, tooltip and toggle, then RefreshLockedState draws the owned or locked
 * look and remembers it in wasUnlocked. Turning the toggle on leads to OnSelected, which clears
 * the notification and passes the record to the click action. While subscribed, the tile also
 * hears of inventory changes and compares them with wasUnlocked, so it redraws only when its own
 * ownership has changed.
 */
#include "buildings/ui/RoomDecorationUiTabItem.h"

#include <utility>

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/Loca.h"
#include "economy/UnlockInventory.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "quests/DescProgression.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

// The progression value of a decoration the player has looked at in the window.
constexpr int32_t kCleared = 2;

}  // namespace

// Runs its body once, however many callers there are; the tab's registration calls it too.
void RoomDecorationUiTabItem::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        IconTextContainer::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<RoomDecorationUiTabItem>("Tolvan.RoomDecorationUi.TabItem")
            .Base<BaseUi>()
            .Field("price", &RoomDecorationUiTabItem::price)
            .Field("icon", &RoomDecorationUiTabItem::icon)
            .Field("notificationBadge", &RoomDecorationUiTabItem::notificationBadge)
            .Field("toggle", &RoomDecorationUiTabItem::toggle);
        return true;
    }();
    (void)registered;
}

bool RoomDecorationUiTabItem::HasNotification(const RoomDecoDesc& desc) {
    return Game::UnlockInventory().Has(desc.id) && !Game::DescProgression().IsCleared(desc.id);
}

// Can be called again on the same tile. A null record leaves the tile without picture, tooltip or
// listener.
void RoomDecorationUiTabItem::Setup(std::shared_ptr<RoomDecoDesc> desc, ClickAction click,
                                    engine::ToggleGroup* toggleGroup) {
    Desc = std::move(desc);
    onClick = std::move(click);
    if (Desc == nullptr) return;
    if (engine::Image* shown = icon.Get()) shown->SetSprite(Desc->Icon);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()); rect != nullptr && TooltipUi::CanCreate()) {
        TooltipHelper::SetupAsSimpleTooltip(TooltipUi::GetInstance(), rect, Loca::GetExternal(Desc->locaName),
                                            Loca::GetExternal(Desc->locaDescription));
    }
    if (engine::Toggle* own = toggle.Get()) {
        own->SetGroup(toggleGroup);
        // -1 means no listener was added yet. Without the removal, a second Setup would make one
        // switch-on call the click action twice.
        if (toggleListener != -1) own->onValueChanged.RemoveListener(toggleListener);
        toggleListener = own->onValueChanged.AddListener(
            [self = engine::Handle<RoomDecorationUiTabItem>(this)](bool isOn) {
                if (RoomDecorationUiTabItem* item = self.Get()) item->OnToggleChanged(isOn);
            });
    }
    // Comes last, as it reads the record and fills the price and badge for it.
    RefreshLockedState();
}

void RoomDecorationUiTabItem::RefreshLockedState() {
    if (Desc == nullptr) return;
    const bool unlocked = Game::IsUnlocked(Desc->id);
    const bool free = Desc->cost.entries.empty();
    IconTextContainer* shownPrice = price.Get();
    // The price shows only for a decoration that is neither owned nor free; an owned one hides it
    // even if its cost has entries.
    if (shownPrice != nullptr) shownPrice->gameObject()->SetActive(!unlocked && !free);
    NotificationBadge* badge = notificationBadge.Get();
    if (unlocked) {
        if (badge != nullptr) badge->SetValue(Game::DescProgression().IsCleared(Desc->id) ? 0 : 1);
    } else {
        if (badge != nullptr) badge->SetValue(0);
        if (free) {
            engine::Debug::LogError(
                "RoomDecoration error while setup. This item is part of the RoomDecoConfig Shop but it has no price! " +
                Desc->name);
            // Leaves before the price is read, because front() on an empty list is undefined.
            return;
        }
        // Only the first cost entry is displayed, even if the cost has more.
        const DescAmount& first = Desc->cost.entries.front();
        if (shownPrice != nullptr) {
            DesignDB* designDb = GetDesignDb();
            const auto currency = designDb != nullptr ? designDb->GetById<IconDesc>(first.descId) : nullptr;
            // If the currency's record cannot be found, the amount still appears, with an empty
            // icon.
            shownPrice->SetAmountAndIcon(first.amount, currency != nullptr ? currency->Icon : engine::SpriteRef());
        }
    }
    // The state just drawn, which OnInventoryUnlockUpdated compares against to tell whether this
    // tile is affected.
    wasUnlocked = unlocked;
}

// Switching off is ignored: when the choice moves from one tile to another, only the newly chosen
// one has something to apply.
void RoomDecorationUiTabItem::OnToggleChanged(bool isOn) {
    if (isOn) OnSelected();
}

void RoomDecorationUiTabItem::OnSelected() {
    if (Desc == nullptr) return;
    // A locked decoration is not marked as looked at, so previewing it before buying does not use
    // up its notification.
    if (Game::IsUnlocked(Desc->id) && !Game::DescProgression().IsCleared(Desc->id)) {
        Game::DescProgression().SetDesc(Desc->id, kCleared);
        if (NotificationBadge* badge = notificationBadge.Get()) badge->SetValue(0);
    }
    if (onClick) onClick(Desc);
}

// For a tile bought while it is on, wasUnlocked is false and IsUnlocked is now true. The refresh
// hides the price and sets the badge to 1, then OnSelected marks the decoration as seen, sets the
// badge back to 0 and hands it to the window again. A tile that is off keeps its badge at 1.
void RoomDecorationUiTabItem::OnInventoryUnlockUpdated() {
    if (Desc == nullptr || Game::IsUnlocked(Desc->id) == wasUnlocked) return;
    RefreshLockedState();
    // Only the tile on show is applied again: a bought decoration turns from price to
    // confirm, while other tiles whose ownership changed stay off the room.
    if (engine::Toggle* own = toggle.Get(); own != nullptr && own->isOn()) OnSelected();
}

void RoomDecorationUiTabItem::OnSubscribe() {
    Game::EventBus().Listen<TolvanEvent::InventoryUnlockUpdated>(this, &RoomDecorationUiTabItem::OnInventoryUnlockUpdated);
}

// Must name the same event, object and method as OnSubscribe for the two to pair up.
void RoomDecorationUiTabItem::OnUnsubscribe() {
    Game::EventBus().Unlisten<TolvanEvent::InventoryUnlockUpdated>(this,
                                                                   &RoomDecorationUiTabItem::OnInventoryUnlockUpdated);
}

}  // namespace tolvan
