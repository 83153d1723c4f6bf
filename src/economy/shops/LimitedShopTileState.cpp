/*
 * Works out what a shop tile shows for one offer by running checks in a fixed order: player level,
 * then ownership or purchase limit, then the refill wait. The first check that fails decides the
 * reason shown, and later ones don't replace it. The tooltip text is built separately from the
 * finished state, with the player's level and the offer's remaining purchases read at the time of
 * the call.
 */
#include "economy/shops/LimitedShopTileState.h"

#include "avatars/FarmerView.h"
#include "avatars/records/CustomizationDesc.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "core/loca/ResolverData.h"
#include "core/loca/StringPair.h"
#include "economy/LimitedShops.h"
#include "economy/PlayerExp.h"
#include "economy/records/LimitedShopItem.h"
#include "npc/records/CompanionDesc.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ConsumableDesc.h"

namespace tolvan {

namespace {

bool IsHairColor(const ObjDesc* desc) {
    const auto* consumable = dynamic_cast<const ConsumableDesc*>(desc);
    return consumable != nullptr && consumable->type == ConsumableType::SET_HAIR_COLOR;
}

// A consumable bought last in this window takes precedence over the farmer's own look. The result
// is -1 when neither gives a color.
int32_t CurrentHairColor(const DescAmount& lastPurchase) {
    FrontEnd* frontEnd = FrontEnd::Instance();
    if (frontEnd != nullptr && lastPurchase.descId > 0) {
        const auto bought = frontEnd->DesignDB().GetById<ConsumableDesc>(lastPurchase.descId);
        if (bought) return bought->param;
    }
    const FarmerView* farmer = Game::Me().Get();
    const auto look = farmer != nullptr ? farmer->GetCustomization() : std::nullopt;
    return look ? look->hairColor : -1;
}

}  // namespace

LimitedShopTileState LimitedShopTileState::Of(const LimitedShopItem& item, const LimitedShopOffer* offer,
                                              const ObjDesc& reward, const DescAmount& lastPurchase) {
    LimitedShopTileState state;
    state.isBuyable = Game::PlayerExp().Level() >= item.requiredLevel;
    state.locked = !state.isBuyable;
    // A locked tile keeps the defaults for the rest: no sold-out text, no package amount and no
    // refill time.
    if (!state.isBuyable) return state;
    state.showPackageAmount = item.reward.amount > 1;
    // Must follow the two assignments above, because it overwrites `isBuyable` and
    // `showPackageAmount` for some kinds of reward.
    state.CheckOwnership(reward, lastPurchase);
    const int64_t refill = LimitedShops::GetRunningRefillTimeLeftMs(offer, item);
    // An offer already owned or at its limit keeps its sold-out text and gets no refill timer.
    if (state.isBuyable && refill > 0) {
        state.isBuyable = false;
        state.refillTimeLeft = refill;
        state.showPackageAmount = false;
    }
    return state;
}

// Rewards of other kinds pass through untouched and stay buyable, as `Of` set them.
void LimitedShopTileState::CheckOwnership(const ObjDesc& reward, const DescAmount& lastPurchase) {
    if (dynamic_cast<const CustomizationDesc*>(&reward) != nullptr || dynamic_cast<const CompanionDesc*>(&reward) != nullptr) {
        isBuyable = !Game::IsUnlocked(reward.id);
        if (!isBuyable) soldOutKey = "limitedshops.owned";
        showPackageAmount = false;
    } else if (IsHairColor(&reward)) {
        // The cast needs no check of its own: `IsHairColor` has just confirmed the type.
        isBuyable = CurrentHairColor(lastPurchase) != static_cast<const ConsumableDesc&>(reward).param;
        if (!isBuyable) soldOutKey = "limitedshops.owned.haircolor";
        showPackageAmount = false;
    } else if (const auto* building = dynamic_cast<const BuildingDesc*>(&reward)) {
        // The limit is 0 below the table's first entry: with a first entry at level 5, a level 3
        // player has 0 < 0, which is false, and the maximum counts as reached. With a limit of 2,
        // one purchase leaves the offer buyable and two do not.
        const int32_t limit = building->placementLimits.GetSecondLimitForLevel(Game::PlayerExp().Level());
        isBuyable = Game::LimitedShops().GetPurchaseAmount(reward.id) < limit;
        if (!isBuyable) {
            soldOutKey = "limitedshops.maxreached";
            showPackageAmount = false;
        }
    }
}

std::string LimitedShopTileState::TooltipBody(const LimitedShopItem& item, const LimitedShopOffer* offer,
                                              const ObjDesc& reward) const {
    std::string body;
    if (Game::PlayerExp().Level() < item.requiredLevel) {
        body += LocalizableString::Get("limitedshops.tooltip.locked",
                                       ResolverData({StringPair("level", std::to_string(item.requiredLevel), false)}));
        body += "\n";
    }
    // A sold-out offer gets no remaining count, nor does one without a purchase limit.
    if (!soldOutKey && item.limitPurchases > 0) {
        const int32_t remaining = LimitedShops::RemainingPurchases(offer, item);
        body += LocalizableString::Get("limitedshops.tooltip.limited",
                                       ResolverData({StringPair("amount", std::to_string(remaining), false)}));
        body += "\n";
    }
    // Each line above ends in a newline, so this one leaves a blank line before the description.
    // Without such lines the description starts at the top.
    if (!body.empty()) body += "\n";
    return body + LocalizableString::Get(reward.LocaDescription());
}

}  // namespace tolvan
