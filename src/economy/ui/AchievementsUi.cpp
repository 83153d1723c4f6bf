/*
 * Builds the window's tabs from the achievement configuration and picks the one that starts
 * selected. GroupIntoTabs resolves the configured records, keeps the current level of each chain
 * through CurrentLevels and sorts the groups by tab index. CreateTabs then instantiates one tab
 * per group, hands it its records and the shared list root, and sets the starting toggle. The tabs
 * hold a callback into the window that scrolls the list back when they switch. OnCreate runs the
 * base class first and then CreateTabs.
 */
#include "economy/ui/AchievementsUi.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Game.h"
#include "economy/Achievements.h"
#include "economy/records/AchievementConfigDesc.h"
#include "tutorial/ContextTutorialManager.h"
#include "world/desc/DesignDBConstants.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "services/audio/AudioEvent.h"
#include "engine/ui/ScrollRect.h"
#include "world/design/DesignDB.h"

namespace tolvan {

namespace {

using Descs = AchievementsUiTab::Descs;

// The level each chain shows: a collected level only when nothing follows it, an open one
// once the level before it is collected.
Descs CurrentLevels(const Descs& all) {
    // Take levels 1, 2 and 3, where 2 requires 1 and 3 requires 2. With 1 collected, 1 is dropped
    // because 2 names it, 2 is kept, and 3 is dropped because 2 is still open. With all three
    // collected, 3 alone stays.
    const Achievements& model = Game::Achievements();
    Descs kept;
    for (const auto& desc : all) {
        // Followers are searched for in the given list, so a collected level whose follower is not
        // configured stays visible.
        const bool named = std::any_of(all.begin(), all.end(),
                                       [&desc](const auto& other) { return other->prerequisite == desc->id; });
        const bool keep = model.IsCompleted(desc->id)
                              ? !named
                              : desc->prerequisite <= 0 || model.IsCompleted(desc->prerequisite);
        if (keep) kept.push_back(desc);
    }
    return kept;
}

}  // namespace

void AchievementsUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        AchievementsUiTab::RegisterType();
        engine::TypeRegistry::Register<AchievementsUi>("Tolvan.AchievementsUi")
            .Base<BaseWindow>()
            .Field<engine::Handle<PopupHeader>>("header", &AchievementsUi::header)
            .Field<engine::Handle<engine::ToggleGroup>>("toggleGroup", &AchievementsUi::toggleGroup)
            .Field("popupHeader", &AchievementsUi::popupHeader)
            .FieldWith("tabTemplate",
                       [](AchievementsUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(ui.tabTemplate, json, context);
                       })
            .Field("tabsRoot", &AchievementsUi::tabsRoot)
            .Field("achievementsRoot", &AchievementsUi::achievementsRoot)
            .Field("achievementsScrollRect", &AchievementsUi::achievementsScrollRect)
            .Field("displayAllTab", &AchievementsUi::displayAllTab);
        return true;
    }();
    (void)registered;
}

void AchievementsUi::OnCreate() {
    TabbedWindow::OnCreate();
    CreateTabs();
    if (popupHeader && popupHeader->HelpButton) {
        popupHeader->HelpButton->AddListener(Delegate<>([] {
            ContextTutorialManager::ShowContextTutorialPopup(DesignDBConstants::AchievementTutorialDataDescId);
        }));
    }
}

// preselectIndex is read as well as written: it is set only while negative, so the caller passes
// -1 to get a result. It receives the tab of the first claimable kept level in configuration
// order, before the tabs are sorted. If the entries run tab 2, then tab 0, and both are claimable,
// the result is 2. It stays negative when nothing is claimable.
std::vector<AchievementsUiTabData> AchievementsUi::GroupIntoTabs(const AchievementConfigDesc& config,
                                                                 int32_t& preselectIndex) {
    DesignDB* designDb = GetDesignDb();
    Descs all;
    std::vector<int32_t> tabOf;
    for (const DescIndex& entry : config.tabs) {
        auto desc = designDb != nullptr ? designDb->GetById<AchievementDesc>(entry.descId) : nullptr;
        // Skipping before both pushes keeps all and tabOf parallel, so one position gives a record
        // and its tab.
        if (desc == nullptr) {
            engine::Debug::LogError("Could not find achievement desc for desc Id: " + std::to_string(entry.descId));
            continue;
        }
        all.push_back(desc);
        tabOf.push_back(entry.index);
    }
    // The filter sees the records of all tabs together, so a chain spread over several tabs is
    // still judged as a whole.
    const Descs kept = CurrentLevels(all);
    std::vector<AchievementsUiTabData> tabs;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (std::find(kept.begin(), kept.end(), all[i]) == kept.end()) continue;
        // A tab comes into being with its first kept record, so an index whose records were all
        // filtered out gets no tab.
        auto tab = std::find_if(tabs.begin(), tabs.end(), [&](const auto& t) { return t.index == tabOf[i]; });
        if (tab == tabs.end()) tab = tabs.insert(tabs.end(), AchievementsUiTabData{tabOf[i], {}});
        tab->descs.push_back(all[i]);
        if (preselectIndex < 0 && Game::Achievements().IsClaimable(*all[i])) preselectIndex = tabOf[i];
    }
    std::stable_sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return tabs;
}

void AchievementsUi::CreateTabs() {
    // A repeated call removes the earlier tabs at once, before new ones are added under the same
    // root.
    for (const auto& tab : tabs)
        if (AchievementsUiTab* existing = tab.Get()) engine::Object::DestroyImmediate(existing->gameObject());
    tabs.clear();
    DesignDB* designDb = GetDesignDb();
    achievementConfigDesc =
        designDb != nullptr ? designDb->GetById<AchievementConfigDesc>(AchievementConfigDesc::DescId) : nullptr;
    const std::shared_ptr<const AchievementConfigDesc> config = achievementConfigDesc;
    if (config == nullptr) {
        engine::Debug::LogError("AchievementsUi: there is no achievement configuration");
        return;
    }
    int32_t preselectIndex = -1;
    const std::vector<AchievementsUiTabData> grouped = GroupIntoTabs(*config, preselectIndex);
    // The tabs keep this callback, so it captures a handle instead of this and does nothing once
    // the window can no longer be resolved.
    const engine::Handle<AchievementsUi> self(this);
    auto onSwitch = [self] {
        if (AchievementsUi* window = self.Get()) window->OnTabSwitch();
    };
    auto make = [&](int32_t index, engine::SpriteRef icon, Descs descs) -> AchievementsUiTab* {
        engine::GameObject* object = tabTemplate.Instantiate(tabsRoot.Get());
        AchievementsUiTab* tab = object != nullptr ? object->GetComponent<AchievementsUiTab>() : nullptr;
        if (tab != nullptr) tab->Initialize(index, std::move(icon), std::move(descs), achievementsRoot.Get(), onSwitch);
        return tab;
    };
    Descs everything;
    for (const AchievementsUiTabData& data : grouped) {
        engine::SpriteRef icon;
        // An index outside the icon list is logged, and the tab is still built with a default icon
        // reference.
        if (data.Index() >= 0 && static_cast<std::size_t>(data.Index()) < config->tabIcons.size()) {
            icon = config->tabIcons[static_cast<std::size_t>(data.Index())];
        } else {
            engine::Debug::LogError("AchievementsUi: Could not find icon for tab index " + std::to_string(data.Index()));
        }
        if (AchievementsUiTab* tab = make(data.Index(), icon, data.Descs())) tabs.emplace_back(tab);
        everything.insert(everything.end(), data.Descs().begin(), data.Descs().end());
    }
    // The tab of all achievements has index -1 and goes first both in the hierarchy and in the
    // vector, which GetCurrentTabToggle searches from the front. The preselection below is skipped
    // in this case.
    if (displayAllTab) {
        if (AchievementsUiTab* all = make(-1, config->allTabIcon, everything)) {
            all->transform()->SetAsFirstSibling();
            tabs.insert(tabs.begin(), engine::Handle<AchievementsUiTab>(all));
        }
        return;
    }
    if (preselectIndex < 0) return;
    for (const auto& tab : tabs) {
        AchievementsUiTab* candidate = tab.Get();
        if (candidate == nullptr || candidate->Index() != preselectIndex || !candidate->Toggle) continue;
        // The other toggles are cleared by hand and without notification, so one tab ends up on
        // while no switch handler runs during setup.
        for (const auto& other : tabs)
            if (AchievementsUiTab* t = other.Get(); t != nullptr && t->Toggle) t->Toggle->SetIsOnWithoutNotify(false);
        candidate->Toggle->SetIsOnWithoutNotify(true);
    }
}

engine::Toggle* AchievementsUi::GetCurrentTabToggle() {
    for (const auto& tab : tabs)
        if (AchievementsUiTab* candidate = tab.Get(); candidate != nullptr && candidate->HasClaimable())
            return candidate->Toggle.Get();
    return TabbedWindow::GetCurrentTabToggle();
}

void AchievementsUi::OnTabSwitch() {
    // A normalized position of 1 is the top of the list, so a newly shown tab does not inherit the
    // last one's scroll offset.
    if (engine::ScrollRect* scroll = achievementsScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace tolvan
