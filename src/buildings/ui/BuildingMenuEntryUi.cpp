/*
 * Fills one build menu row from its BuildingDesc and keeps its labels in step with the player's
 * unlocks, stash and building counts. SetupEntry runs all the update steps in a fixed order, and
 * each step can also be called alone when just one of these values changes. The steps share
 * isLocked, currentBuildingCount and the active state of the stash label, which decides whether
 * the cost is shown. A lock overrides the stash and count steps, and a reached build limit
 * overrides the stash label and the cost.
 */
#include "buildings/ui/BuildingMenuEntryUi.h"

#include <string>

#include "buildings/BuildingStash.h"
#include "buildings/BuildingStatistics.h"
#include "buildings/records/BuildingDesc.h"
#include "core/Game.h"
#include "core/loca/LocalizableString.h"
#include "core/loca/ResolverData.h"
#include "engine/app/Log.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/kernel/IconTextContainer.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/kernel/TolvanText.h"
#include "ui/widgets/NotificationBadge.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"
#include "world/visual/DescIconGenerator.h"

namespace tolvan {

namespace {

// The tooltip's colour for a resource the player lacks (its template's default).
const engine::Color insufficientColor = engine::Color::red;

}  // namespace

void BuildingMenuEntryUi::RegisterType() {
    // The static's initialiser runs on the first call alone, so repeated calls are harmless. The
    // base and widget types are registered before the type that refers to them.
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        IconTextContainer::RegisterType();
        NotificationBadge::RegisterType();
        engine::TypeRegistry::Register<BuildingMenuEntryUi>("Tolvan.BuildingMenuEntryUi")
            .Base<BaseUi>()
            .Field("buildingIcon", &BuildingMenuEntryUi::buildingIcon)
            .Field("buildingBaseIcon", &BuildingMenuEntryUi::buildingBaseIcon)
            .Field("currencyAvailableColor", &BuildingMenuEntryUi::currencyAvailableColor)
            .Field("buildingName", &BuildingMenuEntryUi::buildingName)
            .Field("buildingCount", &BuildingMenuEntryUi::buildingCount)
            .Field("costContainerObject", &BuildingMenuEntryUi::costContainerObject)
            .Field("costContainers", &BuildingMenuEntryUi::costContainers)
            .Field("lockObject", &BuildingMenuEntryUi::lockObject)
            .Field("lockLevel", &BuildingMenuEntryUi::lockLevel)
            .Field("stashIndicator", &BuildingMenuEntryUi::stashIndicator)
            .Field("villageScoreIndicator", &BuildingMenuEntryUi::villageScoreIndicator)
            .Field("button", &BuildingMenuEntryUi::button)
            .Field("badge", &BuildingMenuEntryUi::badge);
        return true;
    }();
    (void)registered;
}

// Tests the count stored by UpdateBuildingCount, so the answer is as fresh as that method's last
// run. A limit of -1 means no limit; with a limit of 3, a count of 2 passes and a count of 3 does
// not.
bool BuildingMenuEntryUi::IsWithinBuildLimit() const {
    if (BuildingDesc == nullptr) return false;
    const int32_t limit = BuildingDesc->GetLimit();
    return limit == -1 || currentBuildingCount < limit;
}

// BuildingDesc must be set before this call; without it the variant and the village points flag
// are stored and the widgets stay as they were.
void BuildingMenuEntryUi::SetupEntry(const std::optional<UnlockInfo>& unlockInfo, int32_t buildingVariant,
                                     bool showVillagePoints) {
    BuildingVariant = buildingVariant;
    showVillagePointsInBuildMenu = showVillagePoints;
    if (BuildingDesc == nullptr) return;
    if (buildingName) buildingName->SetLocalizedText(BuildingDesc->locaName);
    if (villageScoreIndicator) villageScoreIndicator->SetActive(showVillagePointsInBuildMenu);
    ShowIcon();
    UpdateCost();
    // Sets isLocked, which the next two steps test first, so it has to come before them.
    UpdateUnlockInfo(unlockInfo);
    UpdateStashCount();
    UpdateBuildingCount();
    // Comes last because IsBuildable needs both the lock state and the building count written by
    // the steps above.
    if (button) button->SetInteractable(IsBuildable());
}

// Relies on SetupEntry having checked BuildingDesc. OverrideIcon wins; otherwise the icon is
// generated from the model of the chosen variant.
void BuildingMenuEntryUi::ShowIcon() {
    engine::Image* image = buildingIcon.Get();
    if (image == nullptr) return;
    engine::SpriteRef sprite = BuildingDesc->OverrideIcon;
    if (sprite == nullptr) {
        // The member BuildingVariant hides the type of the same name inside this class, hence the
        // full qualification.
        const ::tolvan::BuildingVariant* tierZero = BuildingDesc->GetVariant(BuildingVariant);
        if (tierZero == nullptr || tierZero->Model.empty()) {
            engine::Debug::LogError("BuildingMenuEntryUi.SetupEntry: " + BuildingDesc->name +
                                    " has no OverrideIcon and its variant's Model slot is empty");
        } else if (DescIconGenerator* icons = DescIconGenerator::Installed()) {
            // A row not laid out yet has no size; the icon is then made at the default one.
            engine::Vector2 size = image->rectTransform() != nullptr ? image->rectTransform()->rect().size()
                                                                     : engine::Vector2(0.0f, 0.0f);
            // One side below 1 replaces both, so 200x0 becomes 128x128 and the generator gets no
            // zero dimension.
            if (size.x < 1.0f || size.y < 1.0f) size = engine::Vector2(DefaultIconSize, DefaultIconSize);
            sprite = icons->CreateIconFromBuilding(*BuildingDesc, BuildingVariant, static_cast<int>(size.x),
                                                   static_cast<int>(size.y));
        }
    }
    image->SetSprite(sprite);
    // Hides the image when there is no override and no icon could be generated.
    image->gameObject()->SetActive(sprite != nullptr);
}

// The label's own active state serves as the flag, so whoever shows or hides the label also
// changes what UpdateCost does next.
bool BuildingMenuEntryUi::StashShown() const { return stashIndicator && stashIndicator->gameObject()->activeSelf(); }

void BuildingMenuEntryUi::SetCostShown(bool shown) {
    if (costContainerObject) costContainerObject->SetActive(shown);
}

void BuildingMenuEntryUi::UpdateCost() {
    if (BuildingDesc == nullptr) return;
    // The stash label and the cost are alternatives: a copy in the stash is placed before a new
    // one is paid for.
    SetCostShown(!StashShown());
    const ScalingBuildingProps* props = BuildingDesc->GetProps();
    if (props == nullptr)
        engine::Debug::LogError("Scaling building props is NULL for '" + BuildingDesc->name + "'");
    // Gives the reference below an empty list to bind to when there are no props, and must live as
    // long as that reference.
    const std::vector<DescAmount> none;
    const std::vector<DescAmount>& entries = props != nullptr ? props->buildPrice.entries : none;
    for (std::size_t i = 0; i < costContainers.size(); ++i) {
        IconTextContainer* container = costContainers[i].Get();
        if (container == nullptr) continue;
        if (i < entries.size()) {
            container->gameObject()->SetActive(true);
            const DescAmount& part = entries[i];
            container->SetAmountAndIcon(part.amount, DescAmount::GetDescIcon(part));
            // Each part of the price is tested by itself, so only the parts the player lacks turn
            // red.
            const bool owned = Game::CanAfford(part);
            container->SetTextColor(owned ? currencyAvailableColor : insufficientColor);
        } else if (i == 0 && entries.empty()) {
            // An empty price uses the first container for the "free" text. With three containers,
            // two price parts fill the first two and hide the third, while no parts show "free"
            // and hide the other two.
            container->gameObject()->SetActive(true);
            container->SetTextOnly(LocalizableString::Get("building_menu.placement.free"));
            container->SetTextColor(currencyAvailableColor);
        } else {
            container->gameObject()->SetActive(false);
        }
    }
}

void BuildingMenuEntryUi::UpdateUnlockInfo(const std::optional<UnlockInfo>& unlockInfo) {
    // An UnlockInfo is present just when the building is still locked; it carries the level to
    // show.
    isLocked = unlockInfo.has_value();
    SetCostShown(!isLocked && Game::BuildingStash().GetAmount(BuildingDesc != nullptr ? BuildingDesc->id : 0) == 0);
    if (lockObject) lockObject->SetActive(isLocked);
    if (lockLevel) lockLevel->gameObject()->SetActive(isLocked);
    if (buildingCount) buildingCount->gameObject()->SetActive(!isLocked);
    // An unlocked row leaves the stash label to UpdateStashCount. Past this point unlockInfo holds
    // a value, so reading its level is valid.
    if (!isLocked) return;
    if (stashIndicator) stashIndicator->gameObject()->SetActive(false);
    if (lockLevel)
        lockLevel->SetText(LocalizableString::Get(
            "building_menu.entry.unlocked_at",
            ResolverData({StringPair("unlocklevel", std::to_string(unlockInfo->level), false)})));
}

void BuildingMenuEntryUi::UpdateStashCount() {
    // A locked row keeps the stash label hidden, as UpdateUnlockInfo left it.
    if (isLocked || BuildingDesc == nullptr || !stashIndicator) return;
    const int32_t amount = Game::BuildingStash().GetAmount(BuildingDesc->id);
    stashIndicator->gameObject()->SetActive(amount > 0);
    if (amount > 0)
        stashIndicator->SetText(LocalizableString::Get("building_menu.entry.in_storage") + " " + std::to_string(amount));
}

void BuildingMenuEntryUi::UpdateBuildingCount() {
    if (isLocked || BuildingDesc == nullptr) return;
    currentBuildingCount = Game::BuildingStatistics().GetBuildingCount(BuildingDesc->id);
    const int32_t limit = BuildingDesc->GetLimit();
    if (buildingCount && limit != -1)
        buildingCount->SetText(std::to_string(currentBuildingCount) + "/" + std::to_string(limit));
    // A price with scaling props can change with the count, so it is written again. UpdateCost may
    // also show the cost, so this has to run before the limit check hides it.
    if (!BuildingDesc->scalingProps.empty()) UpdateCost();
    if (IsWithinBuildLimit()) return;
    SetCostShown(false);
    // At the limit the stash label is reused for the "on farm" text and replaces any stash amount.
    // With a limit of 3 and 3 built, the row shows "3/3", this text and no cost.
    if (stashIndicator) {
        stashIndicator->gameObject()->SetActive(true);
        stashIndicator->SetText(LocalizableString::Get("building_menu.entry.on_farm"));
    }
}

}  // namespace tolvan
