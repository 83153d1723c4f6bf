/*
 * Fills the popup of a finished combo with reward entries and claims the combo when the player
 * collects. SetupComboDesc must run before the popup can be collected, because
 * OnCollectButtonPress sends the minigame id stored there, which is 0 until then. The reward
 * entries are scene objects made by AddRewards; the two lists keep handles to them so that the
 * next setup can destroy them before it builds its own.
 */
#include "minigames/ui/ResultPopup.h"

#include <string>

#include "core/Game.h"
#include "core/ModuleSender.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/ClaimComboRequestModule.h"
#include "services/audio/AudioEvent.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/desc/IconDesc.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ComboDesc.h"

namespace tolvan {

void ResultPopup::RegisterType() {
    static const bool registered = [] {
        ItemReceivedPopup::RegisterType();
        IconTextUi::RegisterType();
        engine::TypeRegistry::Register<ResultPopup>("Tolvan.ComboResultPopup")
            .Base<ItemReceivedPopup>()
            .FieldWith("discoveryRewardPrefab",
                       [](ResultPopup& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.discoveryRewardPrefab, json, context);
                       })
            .Field("discoveryRewardParent", &ResultPopup::discoveryRewardParent)
            .FieldWith("standardRewardPrefab",
                       [](ResultPopup& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.standardRewardPrefab, json, context);
                       })
            .Field("standardRewardParent", &ResultPopup::standardRewardParent)
            .Field("newDishBadge", &ResultPopup::newDishBadge);
        return true;
    }();
    (void)registered;
}

void ResultPopup::SetupComboDesc(int32_t minigameDescId, const ComboDesc& comboDesc, bool isNewDiscovery) {
    comboMinigameDescId = minigameDescId;
    // Both lists are emptied even when the dish is not new. Otherwise a popup set up first for a
    // new dish and then for a known one would still show the first dish's discovery rewards.
    ClearRewards(standardRewards);
    ClearRewards(discoveryRewards);
    if (engine::GameObject* badge = newDishBadge.Get()) badge->SetActive(isNewDiscovery);
    AddRewards(comboDesc.standardRewards, standardRewardPrefab, standardRewardParent, standardRewards);
    if (isNewDiscovery)
        AddRewards(comboDesc.discoveryRewards, discoveryRewardPrefab, discoveryRewardParent, discoveryRewards);
}

void ResultPopup::OnCollectButtonPress() {
    ItemReceivedPopup::OnCollectButtonPress();
    ModuleSender::SendToServer(protocol::ClaimComboRequestModule(comboMinigameDescId));
}

void ResultPopup::ClearRewards(std::vector<engine::Handle<IconTextUi>>& entries) {
    // An entry that is already gone yields null from its handle and is skipped. Destroying the
    // entry's game object, not just its component, takes its picture and text along.
    for (const auto& made : entries)
        if (IconTextUi* entry = made.Get()) engine::Object::Destroy(entry->gameObject());
    entries.clear();
}

void ResultPopup::AddRewards(const std::vector<DescAmount>& rewards, const engine::Template& prefab,
                             const engine::Handle<engine::RectTransform>& parent,
                             std::vector<engine::Handle<IconTextUi>>& entries) {
    UiManager* ui = Game::UI().Get();
    // Without a parent in the template the entries go directly under the popup.
    engine::Transform* under = parent ? parent.Get() : transform();
    for (const DescAmount& reward : rewards) {
        IconTextUi* entry = ui != nullptr && !prefab.empty() ? ui->CreateChild<IconTextUi>(prefab, under) : nullptr;
        // Without the entry's template a bare entry keeps the reward.
        if (entry == nullptr)
            entry = engine::GameObject::Create("Reward " + std::to_string(reward.descId), under)->AddComponent<IconTextUi>();
        // A reward without an icon record, or one set up before the front end exists, still gets
        // its entry and amount: 5 of an unknown id shows "5" with no picture.
        const auto desc = FrontEnd::IsInstantiated() ? FrontEnd::Instance()->DesignDB().GetById<IconDesc>(reward.descId)
                                                     : nullptr;
        if (desc != nullptr && entry->HasImageComponent()) {
            entry->SetIcon(desc->Icon);
            entry->SetupTooltip(desc.get());
        }
        // A bare entry made above may have no text component, hence the test.
        if (entry->HasTextComponent()) entry->SetText(std::to_string(reward.amount));
        // Listed even if neither icon nor text could be set, since ClearRewards destroys just what
        // the list holds.
        entries.emplace_back(entry);
    }
}

}  // namespace tolvan
