/*
 * Shows the login calendar one page at a time and claims the day when the window closes. Setup
 * stores the day index and the claim action, and Open reads that index to choose the first page,
 * so Setup has to come before Open. DisplayEntries rebuilds the cards, arrows and page markers
 * from scratch for the page it is given. Today's card and the header's close button both go
 * through Close, which takes the stored action and runs it.
 */
#include "economy/ui/DailyLoginUi.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Game.h"
#include "economy/records/ChestDesc.h"
#include "economy/records/DailyLoginDesc.h"
#include "economy/ui/DailyLoginItemCardUi.h"
#include "engine/app/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "services/audio/AudioEvent.h"
#include "ui/kernel/UiManager.h"
#include "world/design/DesignDB.h"
#include "world/frontend/FrontEnd.h"

namespace tolvan {

void DailyLoginUi::RegisterType() {
    // The initialiser of a function-local static runs on the first call only, so later calls
    // register nothing again.
    static const bool registered = [] {
        BasePopup::RegisterType();
        DailyLoginItemCardUi::RegisterType();
        engine::TypeRegistry::Register<DailyLoginUi>("Tolvan.DailyLoginUi")
            .Base<BasePopup>()
            .Field("header", &DailyLoginUi::header)
            .Field("leftButton", &DailyLoginUi::leftButton)
            .Field("rightButton", &DailyLoginUi::rightButton)
            .Field("list", &DailyLoginUi::list)
            .FieldWith("itemCardPrototype",
                       [](DailyLoginUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(ui.itemCardPrototype, json, context);
                       })
            .FieldWith("itemCardSpecialPrototype",
                       [](DailyLoginUi& ui, const nlohmann::json& json, engine::ReadContext& context) {
                           ReadTemplateTree(ui.itemCardSpecialPrototype, json, context);
                       })
            .Field("breadcrumbPrototype", &DailyLoginUi::breadcrumbPrototype);
        return true;
    }();
    (void)registered;
}

void DailyLoginUi::OnCreate() {
    BasePopup::OnCreate();
    // The listeners hold a handle instead of a bare this, so a click that arrives after the window
    // is gone finds null and does nothing. The arrows may ask for a page out of range, because
    // DisplayEntries clamps it.
    const engine::Handle<DailyLoginUi> self(this);
    if (leftButton)
        leftButton->AddListener([self] {
            if (DailyLoginUi* window = self.Get()) window->DisplayEntries(window->pageIndex - 1);
        });
    if (rightButton)
        rightButton->AddListener([self] {
            if (DailyLoginUi* window = self.Get()) window->DisplayEntries(window->pageIndex + 1);
        });
    if (header && header->CloseButton)
        header->CloseButton->AddListener([self] {
            if (DailyLoginUi* window = self.Get()) window->Close();
        });
}

void DailyLoginUi::Setup(int16_t currentDayIndex_, std::function<void()> claimAction_) {
    currentDayIndex = currentDayIndex_;
    claimAction = std::move(claimAction_);
}

void DailyLoginUi::Open() {
    BasePopup::Open();
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(false);
    // Integer division picks today's page: index 7 gives 7 / 5 = 1, the page that starts at day 5.
    // An index past the end of the calendar lands on the last page.
    DisplayEntries(currentDayIndex / EntriesPerPage);
}

void DailyLoginUi::Close() {
    if (IsClosing) return;
    BasePopup::Close();
    if (UiManager* ui = Game::UI().Get()) ui->ToggleHud(true);
    // Taken first: a second way of closing during the close animation claims nothing more.
    if (std::function<void()> claim = std::exchange(claimAction, nullptr)) claim();
}

void DailyLoginUi::OnCloseAnimationFinished() {
    BasePopup::OnCloseAnimationFinished();
    engine::Object::Destroy(gameObject());
}

const DailyLoginDesc* DailyLoginUi::Calendar() const {
    DesignDB* designDb = GetDesignDb();
    return designDb != nullptr ? designDb->DailyLoginDesc().get() : nullptr;
}

// Rounds up to whole pages and gives at least one, so the clamp in DisplayEntries has a valid
// range even with no calendar. 5 rewards give 4 / 5 + 1 = 1 page, 6 give 5 / 5 + 1 = 2, and 0
// gives -1 / 5 + 1 = 1 because the division truncates toward zero.
int DailyLoginUi::PageCount() const {
    const DailyLoginDesc* calendar = Calendar();
    const int total = calendar != nullptr ? calendar->TotalRewardLength() : 0;
    return std::max(1, (total - 1) / EntriesPerPage + 1);
}

void DailyLoginUi::DisplayEntries(int page) {
    if (list) {
        while (list->childCount() > 0) {
            engine::GameObject* child = list->GetChild(0)->gameObject();
            // Detaching lowers childCount straight away, so the end of the loop does not depend on
            // when Destroy removes the object.
            child->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(child);
        }
    }
    const DailyLoginDesc* calendar = Calendar();
    const int total = calendar != nullptr ? calendar->TotalRewardLength() : 0;
    pageIndex = std::clamp(page, 0, PageCount() - 1);
    DesignDB* designDb = GetDesignDb();
    UiManager* ui = Game::UI().Get();
    // The last page may be short: with 7 rewards, page 1 runs from day 5 up to but not including
    // min(10, 7) = 7, which makes two cards.
    const int last = std::min(pageIndex * EntriesPerPage + EntriesPerPage, total);
    for (int day = pageIndex * EntriesPerPage; day < last && calendar != nullptr && ui != nullptr; ++day) {
        const DailyLoginEntry* entry = calendar->GetRewardForDay(day);
        if (entry == nullptr || entry->rewards.empty()) {
            engine::Debug::LogError("[DailyLogin] Rewards are EMPTY for daily login bonus day: " + std::to_string(day));
            continue;
        }
        // The card shows the day's first reward alone, and the record of that reward also decides
        // which template is used.
        const DescAmount& first = entry->rewards.front();
        const std::shared_ptr<ObjDesc> desc = designDb != nullptr ? designDb->GetById(first.descId) : nullptr;
        if (desc == nullptr) {
            engine::Debug::LogError("[DailyLogin] Desc is NULL for reward with descId '" + std::to_string(first.descId) +
                                    "'");
            continue;
        }
        const bool chest = dynamic_cast<const ChestDesc*>(desc.get()) != nullptr;
        auto* card = ui->CreateChild<DailyLoginItemCardUi>(chest ? itemCardSpecialPrototype : itemCardPrototype,
                                                           list.Get());
        if (card == nullptr) continue;
        card->SetDayIndex(*desc, first.amount, day, currentDayIndex);
        // The animation belongs to the card of the day before today. The flag keeps it to one play
        // per window, since paging builds that card anew. With index 5 the card is day 4 on page
        // 0, so it plays when the player first pages back.
        if (day + 1 == currentDayIndex && !cutOffAnimationPlayed) {
            card->PlayCutOffAnimation();
            cutOffAnimationPlayed = true;
        }
        // Other days get no select action. Today's card claims through Close, so it shares one
        // claim with the close button.
        if (day == currentDayIndex)
            card->SetSelectAction([self = engine::Handle<DailyLoginUi>(this)] {
                if (DailyLoginUi* window = self.Get()) window->Close();
            });
    }
    // Laid out now: a tap in the same frame must find the cards where they show.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(list.Get()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (leftButton) leftButton->gameObject()->SetActive(pageIndex > 0);
    if (rightButton) rightButton->gameObject()->SetActive(pageIndex * EntriesPerPage + EntriesPerPage < total);
    UpdateBreadcrumbs();
}

void DailyLoginUi::UpdateBreadcrumbs() {
    engine::GameObject* prototype = breadcrumbPrototype.Get();
    if (prototype == nullptr) return;
    engine::Transform* parent = prototype->transform()->parent();
    if (parent == nullptr) return;
    // Walks from the end because detaching a child moves the later ones down an index. The
    // prototype sits under the same parent and has to survive for the next rebuild.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* sibling = parent->GetChild(i)->gameObject();
        if (sibling == prototype) continue;
        sibling->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(sibling);
    }
    for (int page = 0; page < PageCount(); ++page) {
        engine::GameObject* marker = engine::Object::Instantiate(prototype, parent);
        // The prototype is switched off below, so a copy made on a later call may start switched
        // off too.
        marker->SetActive(true);
        if (marker->transform()->childCount() > 0)
            marker->transform()->GetChild(0)->gameObject()->SetActive(page == pageIndex);
    }
    prototype->SetActive(false);
}

}  // namespace tolvan
