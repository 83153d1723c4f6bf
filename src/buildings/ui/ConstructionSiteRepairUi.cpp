/*
 * Keeps a static list of construction sites that outlives any window, and derives from it the
 * filtered, ranked list that the repair window steps through. OpenFor has the UI manager open the
 * window and runs Setup, which finds the site's place in that list, moves the camera and gives the
 * base confirmation a price and two callbacks. One callback sends the repair request, the other
 * opens the gem offer, whose own callback sends a skip request. None of these takes the site off
 * the list; that happens through RemoveBuilding, which also refreshes a window on show.
 */
#include "buildings/ui/ConstructionSiteRepairUi.h"

#include <algorithm>
#include <array>
#include <string>

#include "buildings/BuildingRequestLog.h"
#include "buildings/records/BuildingDesc.h"
#include "buildings/sites/ConstructionSiteView.h"
#include "core/Game.h"
#include "core/ModuleSender.h"
#include "economy/PlayerExp.h"
#include "economy/Wallet.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/scene/TypeRegistry.h"
#include "protocol/BuildingRepairRequestModule.h"
#include "protocol/ConstructionSiteSkipRequestModule.h"
#include "render/CameraBehaviourManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/kernel/UiManager.h"
#include "ui/popups/ConfirmPurchaseSubstitutionPopup.h"
#include "world/scene/LevelController.h"

namespace tolvan {

namespace {

// Registering, unregistering and ConfirmUiElementIdentifier share this one string, so they can't
// drift apart.
constexpr const char* ConfirmButtonIdentifier = "ConstructionSiteRepair.Building.ConfirmButton";

// The kinds that come first, in this order; every other building follows them.
constexpr std::array<const char*, 5> KindOrder{"Tolvan.ProductionBuildingView", "Tolvan.CraftingBuildingView",
                                                "Tolvan.UpgradableBuildingView", "Tolvan.UiBuildingView",
                                                "Tolvan.DecorationBuildingView"};

// The rank is the position in KindOrder, so a crafting building gets 1. A missing description and
// a kind that isn't listed both get 5, the array's size, which puts them behind the listed kinds.
std::size_t KindRank(const BuildingDesc* desc) {
    if (desc == nullptr) return KindOrder.size();
    const std::string kind = desc->ViewType();
    const auto found = std::find(KindOrder.begin(), KindOrder.end(), kind);
    return static_cast<std::size_t>(found - KindOrder.begin());
}

}  // namespace

void ConstructionSiteRepairUi::RegisterType() {
    // The initialiser of a local static runs once, so repeated calls register nothing twice. The
    // base type goes first because the registration below refers to it.
    static const bool registered = [] {
        ConfirmSpendUi::RegisterType();
        engine::TypeRegistry::Register<ConstructionSiteRepairUi>("Tolvan.ConstructionSiteRepairUi")
            .Base<ConfirmSpendUi>()
            .Field("nextBuildingButton", &ConstructionSiteRepairUi::nextBuildingButton)
            .Field("previousBuildingButton", &ConstructionSiteRepairUi::previousBuildingButton);
        return true;
    }();
    (void)registered;
}

// Built on first use, so a site can be added at any moment without depending on the order in which
// statics are initialised.
std::vector<ConstructionSiteRepairUi::SiteHandle>& ConstructionSiteRepairUi::constructionSiteViews() {
    static std::vector<SiteHandle> sites;
    return sites;
}

void ConstructionSiteRepairUi::AddBuilding(ConstructionSiteView& site) {
    auto& sites = constructionSiteViews();
    // Handles of destroyed sites are swept on each add and remove, which keeps the list from
    // growing. The search below then keeps a site from being listed twice.
    std::erase_if(sites, [](const SiteHandle& listed) { return !listed; });
    if (std::find(sites.begin(), sites.end(), SiteHandle(&site)) == sites.end()) sites.emplace_back(&site);
    Refresh();
}

void ConstructionSiteRepairUi::RemoveBuilding(ConstructionSiteView& site) {
    auto& sites = constructionSiteViews();
    std::erase_if(sites, [&](const SiteHandle& listed) { return !listed || listed.Get() == &site; });
    Refresh();
}

engine::Handle<ConstructionSiteRepairUi>& ConstructionSiteRepairUi::shownWindow() {
    static engine::Handle<ConstructionSiteRepairUi> window;
    return window;
}

// Only the list, the index and the arrows are renewed here. The price and text on show stay as
// Setup left them, even when the shown site has dropped out.
void ConstructionSiteRepairUi::Refresh() {
    ConstructionSiteRepairUi* window = shownWindow().Get();
    if (window != nullptr && window->IsShown && !window->IsClosing) window->FilterAndSort();
}

ConstructionSiteRepairUi* ConstructionSiteRepairUi::OpenFor(ConstructionSiteView& site) {
    UiManager* ui = Game::UI().Get();
    if (ui == nullptr) return nullptr;
    // The callback holds the site by reference, so it relies on being run before OpenElement
    // returns.
    return ui->OpenElement<ConstructionSiteRepairUi>([&](ConstructionSiteRepairUi& window) { window.Setup(site); });
}

void ConstructionSiteRepairUi::OnCreate() {
    ConfirmSpendUi::OnCreate();
    const engine::Handle<ConstructionSiteRepairUi> self(this);
    if (nextBuildingButton)
        nextBuildingButton->AddListener([self] {
            if (ConstructionSiteRepairUi* window = self.Get()) window->NextBuilding();
        });
    if (previousBuildingButton)
        previousBuildingButton->AddListener([self] {
            if (ConstructionSiteRepairUi* window = self.Get()) window->PreviousBuilding();
        });
}

void ConstructionSiteRepairUi::Open() {
    ConfirmSpendUi::Open();
    // Nothing resets this handle on closing; Refresh therefore checks IsShown and IsClosing as
    // well as null.
    shownWindow() = engine::Handle<ConstructionSiteRepairUi>(this);
    FilterAndSort();
}

void ConstructionSiteRepairUi::FilterAndSort() {
    const int32_t level = Game::PlayerExp().Level();
    // Must be read before the list is cleared, because CurrentSite looks the site up in that same
    // list.
    const SiteHandle shown = CurrentSite();
    filteredAndSortedViews.clear();
    for (const SiteHandle& site : constructionSiteViews()) {
        const ConstructionSiteView* view = site.Get();
        if (view == nullptr || !view->IsAcceptingBuildResources()) continue;
        const BuildingDesc* desc = view->Building();
        // The player's level has to reach the requirement: at level 7 a building that needs 7
        // stays and one that needs 8 is left out. A site without a description passes and later
        // sorts with level 0.
        if (desc != nullptr && desc->levelRequirement > level) continue;
        filteredAndSortedViews.push_back(site);
    }
    // The sort is stable, so sites equal in kind and level keep the order in which they were
    // added. Production at level 8, crafting at 3 and production at 5 come out as production 5,
    // production 8, crafting 3. The comparison can dereference the handles because the loop above
    // dropped the dead ones.
    std::stable_sort(filteredAndSortedViews.begin(), filteredAndSortedViews.end(),
                     [](const SiteHandle& a, const SiteHandle& b) {
                         const BuildingDesc* left = a->Building();
                         const BuildingDesc* right = b->Building();
                         const std::size_t leftRank = KindRank(left);
                         const std::size_t rightRank = KindRank(right);
                         if (leftRank != rightRank) return leftRank < rightRank;
                         return (left != nullptr ? left->levelRequirement : 0) <
                                (right != nullptr ? right->levelRequirement : 0);
                     });
    // The index follows the shown site through the re-sort.
    const auto found = std::find(filteredAndSortedViews.begin(), filteredAndSortedViews.end(), shown);
    // With -1, when the shown site is no longer listed, the next button starts at the first site
    // and the previous button at the last.
    currentViewIndex = found != filteredAndSortedViews.end()
                           ? static_cast<int>(found - filteredAndSortedViews.begin())
                           : -1;
    const bool several = filteredAndSortedViews.size() > 1;
    if (nextBuildingButton) nextBuildingButton->gameObject()->SetActive(several);
    if (previousBuildingButton) previousBuildingButton->gameObject()->SetActive(several);
}

// Null stands for an index outside the list as well as for a site destroyed since the last
// filtering.
ConstructionSiteView* ConstructionSiteRepairUi::CurrentSite() const {
    if (currentViewIndex < 0 || currentViewIndex >= static_cast<int>(filteredAndSortedViews.size())) return nullptr;
    return filteredAndSortedViews[static_cast<std::size_t>(currentViewIndex)].Get();
}

void ConstructionSiteRepairUi::Setup(ConstructionSiteView& site) {
    // The index is only meaningful against a fresh list. A site that the filter rejects is still
    // shown, with index -1.
    FilterAndSort();
    const auto found = std::find(filteredAndSortedViews.begin(), filteredAndSortedViews.end(), SiteHandle(&site));
    currentViewIndex = found != filteredAndSortedViews.end()
                           ? static_cast<int>(found - filteredAndSortedViews.begin())
                           : -1;
    if (CameraBehaviourManager* camera = LevelController::CurrentCameraManager())
        camera->ApproachPosition(site.Position(), camera->GetCurrentZoomLevel(), CameraMoveSeconds, true);
    const ScalingBuildingProps* props = site.Props();
    const BuildingDesc* desc = site.Building();
    const SiteHandle target(&site);
    const engine::Handle<ConstructionSiteRepairUi> self(this);
    // The qualifier is needed because this class's own Setup hides the base one. A site without
    // props gives an empty Price, and one without a description an empty name and no building for
    // hard currency. The callbacks hold handles, so they do nothing once the window is gone.
    ConfirmSpendUi::Setup(
        props != nullptr ? props->buildResources : Price(), desc != nullptr ? desc->locaName : std::string(),
        "popup.confirmpurchase.repair_building.text", "popup.confirmpurchase.repair_building.ok", "",
        [self, target] {
            if (ConstructionSiteRepairUi* window = self.Get()) window->SendRepair(target);
        },
        [self, target] {
            if (ConstructionSiteRepairUi* window = self.Get()) window->OfferSubstitution(target);
        },
        desc != nullptr && desc->mayBuildForHc);
}

void ConstructionSiteRepairUi::ShowSiteAt(int index) {
    if (index < 0 || index >= static_cast<int>(filteredAndSortedViews.size())) return;
    // The index isn't stored here: Setup filters again and looks the site up, so the index stays
    // right if the list shifts. A dead handle leaves the window as it is.
    if (ConstructionSiteView* site = filteredAndSortedViews[static_cast<std::size_t>(index)].Get()) Setup(*site);
}

void ConstructionSiteRepairUi::NextBuilding() {
    if (filteredAndSortedViews.empty()) return;
    const int last = static_cast<int>(filteredAndSortedViews.size()) - 1;
    // Wraps around: with three sites the index goes 0, 1, 2 and back to 0.
    ShowSiteAt(currentViewIndex >= last ? 0 : currentViewIndex + 1);
}

void ConstructionSiteRepairUi::PreviousBuilding() {
    if (filteredAndSortedViews.empty()) return;
    const int last = static_cast<int>(filteredAndSortedViews.size()) - 1;
    // Wraps the other way: with three sites, 0 leads to 2 and 2 leads to 1.
    ShowSiteAt(currentViewIndex <= 0 ? last : std::min(currentViewIndex - 1, last));
}

// The target is the site fixed in Setup, not the one at the current index, so a re-sort in between
// can't send the request for another building.
void ConstructionSiteRepairUi::SendRepair(const SiteHandle& target) {
    ConstructionSiteView* site = target.Get();
    if (site == nullptr) return;
    ModuleSender::SendToServer(protocol::BuildingRepairRequestModule(site->ObjectId));
    BuildingRequestLog::Instance().RecordRequest(site->RequestType(), site->BuildingDescId);
    site->UpdateRepairRequestTime();
}

void ConstructionSiteRepairUi::OfferSubstitution(const SiteHandle& target) {
    ConstructionSiteView* site = target.Get();
    UiManager* ui = Game::UI().Get();
    if (site == nullptr || ui == nullptr) return;
    // The missing part and its gem value are worked out once, when the offer opens, and the popup
    // keeps those amounts.
    const Price missing = Game::SubtractAffordedPrice(price);
    const int gems = Wallet::GetValueInHardCurrency(missing);
    const engine::Handle<ConstructionSiteRepairUi> self(this);
    ui->OpenElement<ConfirmPurchaseSubstitutionPopup>([&](ConfirmPurchaseSubstitutionPopup& popup) {
        popup.Setup(missing, gems, "popup.confirmpurchasesubstitution.repair_building.header",
                    "popup.confirmpurchasesubstitution.repair_building.message",
                    "popup.confirmpurchasesubstitution.repair_building.cancel",
                    [self, target] {
                        // The window may have been closed or destroyed while the popup was up, so
                        // it is closed only if it still shows.
                        if (ConstructionSiteRepairUi* window = self.Get(); window != nullptr && window->IsShown)
                            window->Close();
                        // The site is reached through its own handle, so the request goes out even
                        // when the window no longer exists.
                        ConstructionSiteView* chosen = target.Get();
                        if (chosen == nullptr) return;
                        ModuleSender::SendToServer(protocol::ConstructionSiteSkipRequestModule(chosen->ObjectId, false));
                        BuildingRequestLog::Instance().RecordRequest(chosen->RequestType(), chosen->BuildingDescId);
                        // The same log entry and time stamp as in SendRepair, so both ways of
                        // finishing a site leave the same trace.
                        chosen->UpdateRepairRequestTime();
                    },
                    this, true);
    });
}

std::string ConstructionSiteRepairUi::ConfirmUiElementIdentifier() const { return ConfirmButtonIdentifier; }

void ConstructionSiteRepairUi::OnSubscribe() {
    ConfirmSpendUi::OnSubscribe();
    // The flag keeps a repeated subscription from registering the button again, and records that
    // there is something to unregister.
    if (okButton && !confirmRegistered) {
        Game::TutorialManager().UiRegistry.RegisterIdentifier(ConfirmButtonIdentifier, *okButton->gameObject());
        confirmRegistered = true;
    }
}

void ConstructionSiteRepairUi::OnUnsubscribe() {
    // Undone before the base unsubscribes, the reverse of OnSubscribe. The flag is lowered even
    // without a button, so the next subscription can register again.
    if (okButton && confirmRegistered)
        Game::TutorialManager().UiRegistry.UnregisterIdentifier(ConfirmButtonIdentifier, *okButton->gameObject(), true);
    confirmRegistered = false;
    ConfirmSpendUi::OnUnsubscribe();
}

}  // namespace tolvan
