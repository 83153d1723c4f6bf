/*
 * Redraws a row of icons from the active buffs after each buff update and scene sync.
 * UpdateVisibility hides the icons it has, then walks the buffs and lets IconAt supply the icon
 * for each index, made on first use and reused later. The pool in cachedIcons only grows: after
 * three buffs and then one, it still holds three icons.
 */
#include "ui/hud/FarmBuffUiHud.h"

#include "core/Game.h"
#include "core/events/EventBus.h"
#include "core/loca/LocalizableString.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "production/FarmBuffs.h"
#include "production/records/FarmBuffDesc.h"
#include "services/audio/AudioEvent.h"
#include "ui/kernel/UiManager.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void FarmBuffUiHud::RegisterType() {
    static const bool registered = [] {
        engine::TypeRegistry::Register<FarmBuffUiHud>("Tolvan.FarmBuffUiHud")
            .Base<BaseUi>()
            .Field("root", &FarmBuffUiHud::root)
            .FieldWith("iconTemplate",
                       [](FarmBuffUiHud& owner, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(owner.iconTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void FarmBuffUiHud::Awake() {
    BaseUi::Awake();
    Game::EventBus().Listen<TolvanEvent::OnFarmBuffUpdate>(this, &FarmBuffUiHud::UpdateVisibility);
    Game::EventBus().Listen<TolvanEvent::SceneSynced>(this, &FarmBuffUiHud::UpdateVisibility);
}

void FarmBuffUiHud::OnDestroy() {
    Game::EventBus().Unlisten<TolvanEvent::OnFarmBuffUpdate>(this, &FarmBuffUiHud::UpdateVisibility);
    Game::EventBus().Unlisten<TolvanEvent::SceneSynced>(this, &FarmBuffUiHud::UpdateVisibility);
}

// Expects indices that rise from 0 without gaps. A new icon is appended, so it lands at its own
// index only if the slots before it are already filled.
engine::Image* FarmBuffUiHud::IconAt(std::size_t index) {
    if (index < cachedIcons.size()) return cachedIcons[index].Get();
    // Without a root the icons hang directly under this object.
    engine::Transform* parent = root ? static_cast<engine::Transform*>(root.Get()) : transform();
    UiManager* ui = Game::UI().Get();
    engine::GameObject* made = ui != nullptr && !iconTemplate.empty() ? ui->CreateChild(iconTemplate, parent) : nullptr;
    // Without a template a plain image keeps the row's count.
    if (made == nullptr) made = engine::GameObject::Create("FarmBuffIcon", parent);
    engine::Image* image = made->GetComponent<engine::Image>();
    // A template may come without an image on its top object, and the plain fallback object has
    // none yet, so one is added here.
    if (image == nullptr) image = made->AddComponent<engine::Image>();
    cachedIcons.emplace_back(image);
    return image;
}

void FarmBuffUiHud::UpdateVisibility() {
    const std::vector<protocol::FarmBuffModule> active = Game::FarmBuffs().ActiveBuffs();
    engine::GameObject* row = root ? root->gameObject() : nullptr;
    if (active.empty()) {
        if (row != nullptr) row->SetActive(false);
        // Hiding the row is not enough: without a root there is no row, and the icons have to be
        // switched off one by one.
        for (const auto& icon : cachedIcons)
            if (engine::Image* image = icon.Get()) image->gameObject()->SetActive(false);
        return;
    }
    if (row != nullptr) row->SetActive(true);
    // Clears the surplus of the last rebuild. Going from three buffs to one, the loop below visits
    // index 0 only, and icons 1 and 2 would otherwise stay on.
    for (const auto& icon : cachedIcons)
        if (engine::Image* image = icon.Get()) image->gameObject()->SetActive(false);
    for (std::size_t index = 0; index < active.size(); ++index) {
        const auto desc = FrontEnd::IsInstantiated()
                              ? FrontEnd::Instance()->DesignDB().GetById<FarmBuffDesc>(active[index].descId)
                              : nullptr;
        // Asked for before desc is checked, so a buff without a record still fills its slot and
        // the later indices keep matching the pool.
        engine::Image* image = IconAt(index);
        // A slot whose icon has been destroyed gives null, and its buff is skipped.
        if (image == nullptr || !desc) continue;
        image->gameObject()->SetActive(true);
        image->SetSprite(desc->Icon);
        // Only the tooltip depends on the panel; the icon is already shown by now.
        if (!TooltipUi::CanCreate()) continue;
        // Both texts are captured by value, so the callback needs neither desc nor this loop's
        // variables when it runs; it fetches the panel anew.
        const std::string header = LocalizableString::Get(desc->locaName);
        const std::string body = desc->Description();
        TooltipHelper::SetupTooltip(
            TooltipUi::GetInstance(), dynamic_cast<engine::RectTransform*>(image->transform()),
            [header, body] {
                if (TooltipUi* panel = TooltipUi::GetInstance()) {
                    panel->SetHeaderText(header);
                    panel->SetBodyText(body);
                }
            },
            {}, TooltipSide::Bottom);
    }
}

}  // namespace tolvan
