/*
 * Presents a level-up: what the new levels unlock and the summed rewards for them. Setup only
 * stores an action with the level range, and Open runs it to build both lists, so Setup comes
 * before Open. Entries of both lists are kept in unlockedItems, through which they are later
 * dismissed or destroyed. Once the window has fully closed, the OnFullyClosed handler has the held
 * rewards released.
 */
#include "economy/ui/PlayerLevelUpReworkedUi.h"

#include <algorithm>
#include <string>

#include "buildings/records/BuildingDesc.h"
#include "core/anim/AnimHashes.h"
#include "core/events/EventBus.h"
#include "core/Game.h"
#include "core/loca/Loca.h"
#include "economy/records/ExperienceDesc.h"
#include "economy/ui/IHeldLevelUpRewards.h"
#include "economy/ui/LevelUpTooltip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/AudioManager.h"
#include "economy/ui/PlayerLevelUpUnlockedItem.h"
#include "ui/tooltips/TooltipHelper.h"
#include "ui/tooltips/TooltipUi.h"
#include "ui/kernel/UiCatalogue.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"
#include "world/records/ItemDesc.h"
#include "world/records/RecipeDesc.h"
#include "world/records/SceneDesc.h"
#include "world/records/SceneGroupDesc.h"
#include "world/records/UnlockDesc.h"

namespace tolvan {

const int PlayerLevelUpReworkedUi::ResetStateHash = engine::Animator::StringToHash("ResetState");

namespace {

DesignDB* Designs() {
    FrontEnd* frontEnd = FrontEnd::Instance();
    return frontEnd != nullptr ? &frontEnd->DesignDB() : nullptr;
}

// Goes through NonCreateInstance because there is nothing to close if the tooltip does not exist
// yet.
void CloseSharedTooltip() {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return;
    if (TooltipUi* tooltip = ui->Catalogue().TooltipUi.NonCreateInstance().Get()) tooltip->Close();
}

}  // namespace

void PlayerLevelUpReworkedUi::RegisterType() {
    static const bool registered = [] {
        BaseWindow::RegisterType();
        PlayerLevelUpUnlockedItem::RegisterType();
        engine::TypeRegistry::Register<PlayerLevelUpReworkedUi>("Tolvan.PlayerLevelUpReworkedUi")
            .Base<BaseWindow>()
            .Field("newLevelLabel", &PlayerLevelUpReworkedUi::newLevelLabel)
            .Field("continueButton", &PlayerLevelUpReworkedUi::continueButton)
            .Field("scrollView", &PlayerLevelUpReworkedUi::scrollView)
            .Field("rewardsContainer", &PlayerLevelUpReworkedUi::rewardsContainer)
            .FieldWith("unlockedItemTemplate",
                       [](PlayerLevelUpReworkedUi& self, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(self.unlockedItemTemplate, json, context);
                       })
            .FieldWith("rewardItemTemplate",
                       [](PlayerLevelUpReworkedUi& self, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(self.rewardItemTemplate, json, context);
                       });
        return true;
    }();
    (void)registered;
}

void PlayerLevelUpReworkedUi::OnCreate() {
    BaseWindow::OnCreate();
    showParameterBoolNameHash = AnimHashes::Show;
    const engine::Handle<PlayerLevelUpReworkedUi> self(this);
    if (TolvanButton* button = continueButton.Get()) {
        button->AddListener([self] {
            if (PlayerLevelUpReworkedUi* window = self.Get()) window->OnContinue();
        });
    }
    // Subscribed here, once per created window, and not in Open, where each showing would add
    // another handler and release the rewards again.
    OnFullyClosed.Subscribe([self](BaseUiElement*) {
        if (PlayerLevelUpReworkedUi* window = self.Get()) window->OnFullyClosedHandler();
    });
}

// A lower score comes earlier in the list: zones and scenes, then buildings, then recipes and
// items. Any other kind goes last, together with null.
int PlayerLevelUpReworkedUi::SortingScore(const ObjDesc* desc) {
    if (desc == nullptr) return 5;
    if (dynamic_cast<const SceneGroupDesc*>(desc) != nullptr || dynamic_cast<const SceneDesc*>(desc) != nullptr)
        return 1;
    if (dynamic_cast<const BuildingDesc*>(desc) != nullptr) return 2;
    if (dynamic_cast<const RecipeDesc*>(desc) != nullptr || dynamic_cast<const ItemDesc*>(desc) != nullptr) return 3;
    return 5;
}

// Ids without a record are dropped, so the comparison can read the id of both sides without a null
// check. Entries go by score and then by id: a building with id 40 precedes a recipe with id 3,
// and of two buildings ids 12 and 40 keep that order.
std::vector<std::shared_ptr<ObjDesc>> PlayerLevelUpReworkedUi::SortedUnlocks(int level) {
    std::vector<std::shared_ptr<ObjDesc>> unlocks;
    DesignDB* designs = Designs();
    if (designs == nullptr) return unlocks;
    const std::shared_ptr<UnlockDesc> table = designs->UnlockDesc();
    if (table == nullptr) return unlocks;
    for (int32_t id : table->GetUnlocksForLevel(level)) {
        if (std::shared_ptr<ObjDesc> desc = designs->GetById(id)) unlocks.push_back(std::move(desc));
    }
    std::stable_sort(unlocks.begin(), unlocks.end(), [](const auto& a, const auto& b) {
        const int scoreA = SortingScore(a.get()), scoreB = SortingScore(b.get());
        return scoreA != scoreB ? scoreA < scoreB : a->id < b->id;
    });
    return unlocks;
}

// Adds up the rewards of the levels after previousLevel up to and including newLevel, one element
// per descId in order of first appearance. Going from 4 to 6 reads levels 5 and 6, so 100 and 150
// of the same kind become a single 250. Without a curve the result is empty.
std::vector<DescAmount> PlayerLevelUpReworkedUi::SummedRewards(int previousLevel, int newLevel) {
    std::vector<DescAmount> sum;
    DesignDB* designs = Designs();
    const std::shared_ptr<ExperienceDesc> curve = designs != nullptr ? designs->PlayerExpDesc() : nullptr;
    if (curve == nullptr) return sum;
    for (int level = previousLevel + 1; level <= newLevel; ++level) {
        // Entry i of the curve describes level i + 1.
        const std::size_t entry = static_cast<std::size_t>(level - 1);
        // Levels outside the curve add nothing. For level 0 the cast above wraps round to a huge
        // index, which must not reach the lookup.
        if (level < 1 || entry >= curve->levels.size()) continue;
        for (const DescAmount& reward : curve->levels[entry].rewards) {
            auto found =
                std::find_if(sum.begin(), sum.end(), [&](const DescAmount& s) { return s.descId == reward.descId; });
            if (found != sum.end()) found->amount += reward.amount;
            else sum.emplace_back(reward.descId, reward.amount);
        }
    }
    return sum;
}

// Removes the entries of an earlier showing and stores the range for Open. BuildLists only
// appends, so without this call before a new showing the old entries would stay beside the new
// ones. A second call before Open replaces the pending range.
void PlayerLevelUpReworkedUi::Setup(int previousLevel, int newLevel) {
    if (engine::Text* label = newLevelLabel.Get()) label->SetText(std::to_string(newLevel));
    for (const engine::Handle<ObjDescIconText>& item : unlockedItems) {
        if (ObjDescIconText* entry = item.Get()) engine::Object::Destroy(entry->gameObject());
    }
    unlockedItems.clear();
    const engine::Handle<PlayerLevelUpReworkedUi> self(this);
    enqueueRewardWindowsAction = [self, previousLevel, newLevel] {
        if (PlayerLevelUpReworkedUi* window = self.Get()) window->BuildLists(previousLevel, newLevel);
    };
}

// Unlocks are sorted within a level, not across levels: going from 4 to 6, the recipes of level 5
// come before the zones of level 6. Rewards are merged over the whole range instead.
void PlayerLevelUpReworkedUi::BuildLists(int previousLevel, int newLevel) {
    engine::Transform* unlockContainer = nullptr;
    if (engine::ScrollRect* scroll = scrollView.Get()) unlockContainer = scroll->content.Get();
    const std::string newText = Loca::GetExternal("popup.itemreceived.new");
    for (int level = previousLevel + 1; level <= newLevel; ++level) {
        for (const std::shared_ptr<ObjDesc>& desc : SortedUnlocks(level))
            AddItem(desc.get(), newText, unlockedItemTemplate, unlockContainer);
    }
    DesignDB* designs = Designs();
    for (const DescAmount& reward : SummedRewards(previousLevel, newLevel)) {
        const std::shared_ptr<ObjDesc> desc = designs != nullptr ? designs->GetById(reward.descId) : nullptr;
        // An unknown reward still gets an entry with its amount, since AddItem accepts a null
        // record and only leaves out the tooltip.
        AddItem(desc.get(), std::to_string(reward.amount), rewardItemTemplate, rewardsContainer.Get());
    }
}

void PlayerLevelUpReworkedUi::AddItem(const ObjDesc* desc, const std::string& text,
                                      const engine::Template& itemTemplate, engine::Transform* container) {
    // A missing scroll view or rewards container puts the entry directly under the window instead
    // of losing it.
    if (container == nullptr) container = transform();
    engine::GameObject* made = itemTemplate.Instantiate(container);
    ObjDescIconText* entry = made != nullptr ? made->GetComponent<ObjDescIconText>() : nullptr;
    if (entry == nullptr) {
        engine::Debug::LogError("PlayerLevelUpReworkedUi: an entry template without ObjDescIconText");
        // The copy already hangs in the container, so it is destroyed here; it is not yet in
        // unlockedItems, and Setup would not find it later.
        if (made != nullptr) engine::Object::Destroy(made);
        return;
    }
    made->SetActive(true);
    for (const engine::Handle<ObjDescIconText>& item : unlockedItems) {
        if (ObjDescIconText* other = item.Get()) other->gameObject()->SetActive(true);
    }
    entry->Setup(desc, text);
    unlockedItems.emplace_back(entry);
    auto* rect = made->GetComponent<engine::RectTransform>();
    if (desc == nullptr || rect == nullptr || !TooltipUi::CanCreate()) return;
    DesignDB* designDb = GetDesignDb();
    // The callback keeps the id and not the desc pointer, which is good only for this call. The
    // record is looked up again when the tooltip is filled, and the shared_ptr there holds it for
    // that time.
    const int32_t descId = desc->id;
    TooltipUi* tooltip = TooltipUi::GetInstance();
    // The tooltip is shared and may go away before this entry does, so the callback checks a
    // handle before it writes to it.
    const engine::Handle<TooltipUi> shared(tooltip);
    TooltipHelper::SetupTooltip(
        tooltip, rect,
        [shared, designDb, descId] {
            const std::shared_ptr<ObjDesc> shown = designDb != nullptr ? designDb->GetById(descId) : nullptr;
            if (TooltipUi* panel = shared.Get(); panel != nullptr && shown != nullptr)
                LevelUpTooltip::SetupLevelUpTooltip(*panel, *shown);
        },
        {}, TooltipSide::Top);
}

void PlayerLevelUpReworkedUi::Open() {
    const engine::Handle<PlayerLevelUpReworkedUi> self(this);
    BaseWindow::Open();
    // The handle is checked again because the base Open may end with this window destroyed, and
    // the lines below read its members.
    if (!self) return;
    if (AudioManager* audio = Game::AUDIO(); audio != nullptr && audio->AudioLinker) {
        if (audio->AudioLinker->Ui.PlayerLevelUpJingle) audio->Play(audio->AudioLinker->Ui.PlayerLevelUpJingle);
    }
    // Runs after the sound block and outside its condition, so the lists are built even without
    // audio.
    if (enqueueRewardWindowsAction) enqueueRewardWindowsAction();
}

// Dismissing the entries belongs to the continue button; a direct call of Close skips it.
void PlayerLevelUpReworkedUi::OnContinue() {
    for (const engine::Handle<ObjDescIconText>& item : unlockedItems) {
        if (ObjDescIconText* entry = item.Get()) entry->Dismiss();
    }
    Close();
}

void PlayerLevelUpReworkedUi::Close() {
    BaseWindow::Close();
    CloseSharedTooltip();
    // Posted for any call of Close, not just for a press of the continue button.
    Game::EventBus().Post<TolvanEvent::MenuButtonPressed>(std::string("LevelUpCloseBtn"));
}

void PlayerLevelUpReworkedUi::OnCloseAnimationFinished() {
    if (engine::Animator* anim = animator.Get()) {
        // Play only selects the reset state from its start. The zero-length Update then applies it
        // at once, so the window does not keep the last pose of the close animation until the next
        // animator tick.
        anim->Play(ResetStateHash, -1, 0.0f);
        anim->Update(0.0f);
    }
    BaseWindow::OnCloseAnimationFinished();
    // Closed a second time because an entry can bring the tooltip up again while the close
    // animation is still running.
    CloseSharedTooltip();
}

void PlayerLevelUpReworkedUi::OnFullyClosedHandler() {
    // If Reach gives no implementation, nothing is released and the window still closes normally.
    if (IHeldLevelUpRewards* held = IHeldLevelUpRewards::Reach("PlayerLevelUpReworkedUi"))
        held->ReleaseHeldLevelUpRewards();
}

}  // namespace tolvan
