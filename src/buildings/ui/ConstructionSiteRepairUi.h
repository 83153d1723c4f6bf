#pragma once

// The repair window: a spend confirmation for the build resources of one construction site
// whose build time is over. It walks through every site of the scene that waits for
// resources (production buildings first, then crafting, upgradable, UI buildings and
// decorations, then by the level they need), moving the camera to the one shown. What the
// player lacks can be bought with gems; the site stays until the server finishes it.

#include <vector>

#include "engine/scene/Handle.h"
#include "ui/kernel/TolvanButton.h"
#include "ui/popups/ConfirmSpendUi.h"

namespace tolvan {

class ConstructionSiteView;

class ConstructionSiteRepairUi : public ConfirmSpendUi {
public:
    using SiteHandle = engine::Handle<ConstructionSiteView>;

    static constexpr const char* UiElementPrefix = "ConstructionSiteRepair.Building.";
    static constexpr float CameraMoveSeconds = 1.0f;

    engine::Handle<TolvanButton> nextBuildingButton;
    engine::Handle<TolvanButton> previousBuildingButton;

    // Registers "Tolvan.ConstructionSiteRepairUi" (once).
    static void RegisterType();

    // Every site of the scene, kept whether or not the window exists: sites spawn long
    // before the first repair.
    static void AddBuilding(ConstructionSiteView& site);
    static void RemoveBuilding(ConstructionSiteView& site);
    static const std::vector<SiteHandle>& ConstructionSiteViews() { return constructionSiteViews(); }
    // Opens the window on the site (the site's tap when it waits for resources).
    static ConstructionSiteRepairUi* OpenFor(ConstructionSiteView& site);

    void Setup(ConstructionSiteView& site);
    void Open() override;
    void NextBuilding();
    void PreviousBuilding();

    const std::vector<SiteHandle>& FilteredAndSortedViews() const { return filteredAndSortedViews; }
    int CurrentViewIndex() const { return currentViewIndex; }
    ConstructionSiteView* CurrentSite() const;
    std::string ConfirmUiElementIdentifier() const override;

protected:
    void OnCreate() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    static std::vector<SiteHandle>& constructionSiteViews();
    static engine::Handle<ConstructionSiteRepairUi>& shownWindow();
    static void Refresh();
    void FilterAndSort();
    void ShowSiteAt(int index);
    void SendRepair(const SiteHandle& site);
    void OfferSubstitution(const SiteHandle& site);

    std::vector<SiteHandle> filteredAndSortedViews;
    int currentViewIndex = -1;
    bool confirmRegistered = false;
};

}  // namespace tolvan
