/*
 * Fills one achievement row from its record and the model's present state. Setup is the entry
 * point: it decides once whether the reward can be claimed and passes that to the button, the
 * progress text and the level pips, so these agree with each other. Pips and reward entries are
 * destroyed and rebuilt, and the claim listener is replaced, which lets the same row be set up
 * again. A click sends a claim request to the server and changes nothing in the row itself. The
 * pips and the non-icon rewards share one tooltip taken from the UI catalogue.
 */
#include "economy/ui/AchievementsUiElement.h"

#include <algorithm>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/loca/Loca.h"
#include "core/ModuleSender.h"
#include "core/util/ExtensionMethods.h"
#include "economy/Achievements.h"
#include "economy/records/AchievementDesc.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioEvent.h"
#include "engine/ui/RectTransform.h"
#include "protocol/AchievementClaimRequestModule.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "ui/tooltips/TooltipArchetypes.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/widgets/IconTextUi.h"
#include "world/design/DesignDB.h"
#include "world/design/RecordExtensionMethods.h"
#include "world/desc/IconDesc.h"

namespace tolvan {

namespace {

// Null when there is no UI manager or no tooltip instance; callers then build their entries
// without a tooltip.
TooltipUi* SharedTooltip() {
    UiManager* ui = Game::UI().Get();
    return ui != nullptr ? ui->Catalogue().TooltipUi.Instance().Get() : nullptr;
}

engine::RectTransform* RectOf(engine::GameObject* object) {
    return object != nullptr ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
}

}  // namespace

void AchievementsUiElement::RegisterType() {
    static const bool registered = [] {
        BaseUi::RegisterType();
        TolvanButton::RegisterType();
        TolvanText::RegisterType();
        // Turns a member pointer into a field reader, so the template fields below share one way
        // of reading their tree.
        auto templateField = [](engine::Template AchievementsUiElement::*member) {
            return [member](AchievementsUiElement& row, const nlohmann::json& json, engine::ReadContext& context) {
                ReadTemplateTree(row.*member, json, context);
            };
        };
        engine::TypeRegistry::Register<AchievementsUiElement>("Tolvan.AchievementsUiElement")
            .Base<BaseUi>()
            .Field("header", &AchievementsUiElement::header)
            .Field("subHeader", &AchievementsUiElement::subHeader)
            .Field("progressBarText", &AchievementsUiElement::progressBarText)
            .Field("icon", &AchievementsUiElement::icon)
            .Field("progressBar", &AchievementsUiElement::progressBar)
            .FieldWith("rewardIconTextTemplate", templateField(&AchievementsUiElement::rewardIconTextTemplate))
            .FieldWith("rewardImageTemplate", templateField(&AchievementsUiElement::rewardImageTemplate))
            .Field("rewardsRoot", &AchievementsUiElement::rewardsRoot)
            .Field("completedState", &AchievementsUiElement::completedState)
            .Field("activeState", &AchievementsUiElement::activeState)
            .Field("claimButton", &AchievementsUiElement::claimButton)
            .FieldWith("levelTemplate", templateField(&AchievementsUiElement::levelTemplate))
            .FieldWith("specialRewardMarkerTemplate",
                       templateField(&AchievementsUiElement::specialRewardMarkerTemplate))
            .Field("levelsRoot", &AchievementsUiElement::levelsRoot)
            .Field("disabledLevel", &AchievementsUiElement::disabledLevel)
            .Field("enabledLevelColor", &AchievementsUiElement::enabledLevelColor)
            .Field("disabledLevelColor", &AchievementsUiElement::disabledLevelColor);
        return true;
    }();
    (void)registered;
}

void AchievementsUiElement::Setup(const AchievementDesc& desc, int32_t level, int32_t maxLevel) {
    DescId = desc.id;
    SetupBaseData(desc);
    const Achievements& model = Game::Achievements();
    const bool claimable = model.IsClaimable(desc);
    // The two states exclude each other: level 2 of 3 shows the active one, level 3 of 3 the
    // completed one.
    if (activeState) activeState->SetActive(level < maxLevel);
    if (completedState) completedState->SetActive(level >= maxLevel);
    SetupClaimButton(desc, claimable);
    SetupProgressBar(model.GetCounter(desc.id), desc.counterValue, claimable);
    // Pips and claim button take turns: the pips are visible exactly when the reward is not
    // claimable.
    SetupLevels(level, maxLevel, !claimable, desc);
    SetupRewards(desc.regularRewards);
}

void AchievementsUiElement::SetupBaseData(const AchievementDesc& desc) {
    if (header) header->SetText(Loca::GetExternal(desc.locaName));
    if (subHeader) subHeader->SetText(Loca::GetExternal(desc.LocaDescription()));
    if (icon) icon->SetSprite(desc.Icon);
}

void AchievementsUiElement::SetupClaimButton(const AchievementDesc& desc, bool claimable) {
    TolvanButton* button = claimButton.Get();
    if (button == nullptr) return;
    button->gameObject()->SetActive(claimable);
    // Without this, a second Setup would leave the earlier listener in place and one click would
    // send two requests.
    button->RemoveAllListeners();
    // The id is copied, so a later click does not depend on the record reference passed to Setup.
    button->AddListener([descId = desc.id] {
        protocol::AchievementClaimRequestModule request;
        request.descId = descId;
        ModuleSender::SendToServer(request);
    });
}

// The bar is fed from the real counter, the text from the counter or the target. Counter 12 with
// target 10 reads 10/10 while claimable and 12/10 otherwise.
void AchievementsUiElement::SetupProgressBar(int32_t counter, int32_t target, bool claimable) {
    if (engine::Slider* bar = progressBar.Get()) bar->SetValueWithoutNotify(Achievements::ProgressValue(counter, target));
    // A counter past its target reads as the target until the reward is taken.
    if (progressBarText) progressBarText->SetText(fmt::format("{0}/{1}", claimable ? target : counter, target));
}

// The first level in chain order with special rewards wins; null means the pips get no tooltip.
const AchievementDesc* AchievementsUiElement::GetSpecialRewardDesc(const std::vector<const AchievementDesc*>& chain) {
    for (const AchievementDesc* member : chain)
        if (member != nullptr && !member->specialRewards.empty()) return member;
    return nullptr;
}

void AchievementsUiElement::SetupLevels(int32_t level, int32_t maxLevel, bool visible, const AchievementDesc& desc) {
    ExtensionMethods::DestroyChildrenImmediate(levelsRoot.Get());
    // The stored images belonged to the pips just destroyed, so the list is emptied with them.
    levels.clear();
    std::vector<const AchievementDesc*> chain;
    for (const auto& member : Game::Achievements().GetAchievementChain(desc)) chain.push_back(member.get());
    const AchievementDesc* special = GetSpecialRewardDesc(chain);
    TooltipUi* tooltip = special != nullptr ? SharedTooltip() : nullptr;
    for (int32_t i = 0; i < maxLevel && levelsRoot; ++i) {
        engine::GameObject* pip = levelTemplate.Instantiate(levelsRoot.Get());
        if (pip == nullptr) break;
        pip->SetActive(visible);
        // Pip i stands for chain member i. The size check covers a maxLevel beyond the chain's
        // length, where the extra pips stay unmarked.
        const bool marked = static_cast<std::size_t>(i) < chain.size() && !chain[i]->specialRewards.empty();
        if (marked && !specialRewardMarkerTemplate.empty()) specialRewardMarkerTemplate.Instantiate(pip->transform());
        // Each pip gets the tooltip, not just the marked one, and all of them describe the same
        // special reward.
        if (tooltip != nullptr) {
            TooltipHelper::SetupTooltip(tooltip, RectOf(pip), [tooltip, special] {
                TooltipArchetypes::AsAchievementRewardTooltip(tooltip, *special);
            });
        }
        engine::Image* image = pip->GetComponent<engine::Image>();
        if (image == nullptr) continue;
        // With level 2 of 3 and nothing to claim, pips 0 and 1 take the enabled look and pip 2 the
        // disabled one. While claimable, the pips are hidden and all take the disabled look.
        const bool reached = visible && i < level;
        image->SetColor(reached ? enabledLevelColor : disabledLevelColor);
        image->material = reached ? std::string() : disabledLevel;
        levels.emplace_back(image);
    }
}

void AchievementsUiElement::SetupRewards(const std::vector<DescAmount>& rewards) {
    ExtensionMethods::DestroyChildrenImmediate(rewardsRoot.Get());
    DesignDB* designDb = GetDesignDb();
    for (const DescAmount& reward : rewards) {
        const std::shared_ptr<ObjDesc> desc = designDb != nullptr ? designDb->GetById(reward.descId) : nullptr;
        if (desc == nullptr) {
            engine::Debug::LogError("Achievement setup: Reward for this achievement is null! Skipping reward...");
            continue;
        }
        // Checked after the lookup, so missing reward records are logged even when the row has no
        // place to show rewards.
        if (!rewardsRoot) continue;
        // Icon records go through the icon-and-text template, which receives the whole reward with
        // its amount. Other records show a picture alone, with their description in the tooltip.
        if (dynamic_cast<const IconDesc*>(desc.get()) != nullptr) {
            engine::GameObject* entry = rewardIconTextTemplate.Instantiate(rewardsRoot.Get());
            if (IconTextUi* iconText = entry != nullptr ? entry->GetComponent<IconTextUi>() : nullptr)
                iconText->SetIconAndText(reward, false);
            continue;
        }
        engine::GameObject* entry = rewardImageTemplate.Instantiate(rewardsRoot.Get());
        if (entry == nullptr) continue;
        if (engine::Image* image = entry->GetComponent<engine::Image>()) {
            bool generated = false;
            image->SetSprite(RecordExtensionMethods::GetIcon(desc.get(), generated, 32, 32));
        }
        // The callback holds the shared pointer, which keeps the record alive for as long as the
        // tooltip may ask for it.
        if (TooltipUi* tooltip = SharedTooltip())
            TooltipHelper::SetupAsDescriptionTooltip(tooltip, RectOf(entry), [desc] { return desc.get(); });
    }
}

}  // namespace tolvan
